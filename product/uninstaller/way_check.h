// Whether a path is reached without passing a link. The uninstaller runs with administrator
// rights: a junction or a symbolic link that anyone put on the way (the temporary folder is the
// user's own) would let its deletions reach files that are not the product's.
#pragma once

#include <string>
#include <vector>

namespace uninstaller {

// A path that begins with a drive letter, ":" and a separator.
bool IsOnDrive(const std::string& path);
// The folders a path on a drive passes through, outermost first, without the drive's root and
// without a trailing separator, with backslashes alone: "C:\a\b\c.txt" and "C:/a//b/" both
// give "C:\a", "C:\a\b".
std::vector<std::string> FoldersOnTheWay(const std::string& path);

enum class Way {
  Plain,     // every folder on the way is a folder of its own
  Missing,   // a folder on the way does not exist: nothing lies behind it
  Linked,    // a folder on the way is a link, a junction or no folder: nothing behind it is ours
  NotLocal,  // no path on a drive of this computer
};

// As GetFileAttributes answers.
inline constexpr unsigned long kNoAttributes = 0xFFFFFFFFUL;
inline constexpr unsigned long kFolderAttribute = 0x10;
inline constexpr unsigned long kReparsePointAttribute = 0x400;

// attributesOf(name) gives the attributes of the name itself, as GetFileAttributes does for a
// name without a trailing backslash.
template <typename AttributesOf>
Way CheckWay(const std::string& path, const AttributesOf& attributesOf) {
  if (!IsOnDrive(path)) return Way::NotLocal;
  for (const std::string& folder : FoldersOnTheWay(path)) {
    const unsigned long attributes = attributesOf(folder);
    if (attributes == kNoAttributes) return Way::Missing;
    if ((attributes & kFolderAttribute) == 0 || (attributes & kReparsePointAttribute) != 0) {
      return Way::Linked;
    }
  }
  return Way::Plain;
}

}  // namespace uninstaller
