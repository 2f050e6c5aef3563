// The stand-in's folder tree: the computer's entry, the drives of the stand-in's file system and
// their folders. Its selection is a folder path spelt as the file system keeps its names, as the
// entries of a real tree would show them.
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/headless/control.h"
#include "platform/headless/gui_store.h"
#include "platform/headless/internal.h"

namespace headless {
namespace {

std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path + "\\") {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

// The entries of the tree down a path: the drive, then each folder as the file system spells
// it. Stops where the path leaves the tree (a missing folder, a file); complete tells whether
// the whole path was found.
std::string WalkTree(const std::string& path, bool& complete) {
  complete = false;
  const std::vector<std::string> parts = PartsOf(path);
  if (parts.empty() || parts[0].size() != 2 || parts[0][1] != ':') return {};
  std::string reached = internal::UpperCaseText(parts[0]) + "\\";
  if (platform::QueryPath(reached) != platform::PathKind::Folder) return {};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string wanted = internal::UpperCaseText(parts[i]);
    std::string found;
    for (const std::string& name : platform::ListFolder(reached)) {
      if (internal::UpperCaseText(name) == wanted &&
          platform::QueryPath(reached + name) == platform::PathKind::Folder) {
        found = name;
      }
    }
    if (found.empty()) return reached;
    reached += found + "\\";
  }
  complete = true;
  return reached;
}

ControlRecord* ReachableTree(platform::ControlId tree) {
  ControlRecord* record = internal::LiveControl(tree);
  if (record == nullptr || record->layout.kind != platform::ControlKind::FolderTree ||
      !internal::ReachableByUser(*record)) {
    return nullptr;
  }
  return record;
}

// Selects the entry of a folder ("" = the computer's entry) as the user would; false when the
// tree shows no such entry.
bool SelectByUser(ControlRecord& tree, const std::string& folder) {
  if (folder.empty()) {
    tree.text.clear();
    return true;
  }
  bool complete = false;
  const std::string entry = WalkTree(folder, complete);
  if (!complete) return false;
  tree.text = entry;
  return true;
}

}  // namespace

std::string internal::FolderTreeOpenedAt(const std::string& folder) {
  bool complete = false;
  return WalkTree(folder, complete);
}

platform::Event ClickFolderTree(platform::ControlId tree, const std::string& folder) {
  ControlRecord* record = ReachableTree(tree);
  if (record == nullptr || !SelectByUser(*record, folder)) {
    return OtherEventIn(record == nullptr ? platform::kNoWindow : record->window);
  }
  return {platform::EventKind::Control, record->window, tree, 0};
}

platform::Event SelectInFolderTreeByKeyboard(platform::ControlId tree, const std::string& folder) {
  ControlRecord* record = ReachableTree(tree);
  if (record == nullptr) return OtherEventIn(platform::kNoWindow);
  SelectByUser(*record, folder);
  return OtherEventIn(record->window);
}

}  // namespace headless
