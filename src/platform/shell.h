// Shell services: special folders and shell links (.lnk files).
#pragma once

#include <optional>
#include <string>

#include "platform/windows_names.h"

namespace platform {

// The file-system path of a shell special folder (a CSIDL) as the shell gives it
// (SHGetSpecialFolderLocation, SHGetPathFromIDListA); empty when the shell cannot locate the
// folder or it has no file-system path.
std::string SpecialFolderLocation(int csidl);

// The fields of a shell link, in UTF-8; the link stores UTF-16.
struct ShellLink {
  std::string target;
  std::string arguments;
  std::string workingFolder;
  std::string description;
  std::string iconPath;
  int iconIndex = 0;
  int showCommand = SW_SHOWNORMAL;
  int hotkey = 0;
  friend bool operator==(const ShellLink&, const ShellLink&) = default;
};

// Writes a link file through the ShellLink object (IShellLinkW and IPersistFile), inside a COM
// apartment of its own. True when the file was saved; the folder must exist.
bool SaveShellLink(const std::string& linkPath, const ShellLink& link);
// Reads a link file back; nothing when it cannot be loaded.
std::optional<ShellLink> LoadShellLink(const std::string& linkPath);

}  // namespace platform
