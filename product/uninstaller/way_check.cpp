#include "way_check.h"

namespace uninstaller {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

bool IsOnDrive(const std::string& path) {
  return path.size() >= 3 &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
         path[1] == ':' && IsSeparator(path[2]);
}

std::vector<std::string> FoldersOnTheWay(const std::string& path) {
  std::vector<std::string> folders;
  if (!IsOnDrive(path)) return folders;
  // Spelt as the system reads it: forward slashes are separators, doubled ones are one.
  std::string folder = path.substr(0, 2);
  std::string part;
  for (std::size_t at = 3; at < path.size(); ++at) {
    if (!IsSeparator(path[at])) {
      part += path[at];
    } else if (!part.empty()) {
      folder += "\\" + part;
      part.clear();
      folders.push_back(folder);
    }
  }
  return folders;
}

}  // namespace uninstaller
