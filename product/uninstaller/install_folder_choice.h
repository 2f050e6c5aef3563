// Which folder the program's files are removed from. Files are deleted there by their names, so
// neither a damaged installation record nor a hand-made command line may point the uninstaller
// at a drive, the system, a user's profile or a share.
#pragma once

#include <string>
#include <vector>

namespace uninstaller {

// Folders of the system and of the users, each ending with a backslash.
struct ProtectedFolders {
  std::vector<std::string> system;  // neither these, nor anything inside them, nor above them
  std::vector<std::string> shared;  // neither these nor anything above them
  // Neither these, nor anything above them, nor any folder directly in them (the profiles of
  // all users, not only the running one's).
  std::vector<std::string> profileRoots;
};

// Case-insensitive comparison of two paths by the system's rules.
using SameNameRule = bool (*)(const std::string&, const std::string&);

// Why the files may not be removed from the folder (a German reason for the report); empty
// when they may.
std::string FolderRefusal(const std::string& folder, const ProtectedFolders& protectedFolders,
                          SameNameRule sameName);

struct InstallFolderChoice {
  std::string folder;   // where the program's files are removed from; empty: nowhere
  std::string problem;  // why they cannot be removed (German); empty when nothing stands in the way
};

// recorded: the folder of the installation record, empty when it names none; handedOver: the
// folder the main program handed over, empty when the uninstaller was started without one;
// recordExists: an installation is recorded at all. Where both name a folder, they must agree.
InstallFolderChoice ChooseInstallFolder(const std::string& recorded, const std::string& handedOver,
                                        bool recordExists, const ProtectedFolders& protectedFolders,
                                        SameNameRule sameName);

}  // namespace uninstaller
