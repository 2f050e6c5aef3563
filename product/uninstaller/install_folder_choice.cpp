/*
 * Decides whether, and from where, the program's files may be deleted. FolderRefusal rejects a
 * folder that is not a plain absolute drive path, a drive root, anything overlapping a system
 * folder, a profile root or a profile directly in it, and anything at or above a shared folder.
 * ChooseInstallFolder runs that check on the recorded and the handed-over folder, then trusts the
 * handed-over one unless a usable record disagrees with it.
 */
#include "install_folder_choice.h"

#include "folder_argument.h"
#include "way_check.h"

namespace uninstaller {
namespace {

// The part of the path as long as the other, compared by the system's rules.
bool BeginsWith(const std::string& path, const std::string& start, SameNameRule sameName) {
  // A shorter path never begins with a longer one. Example: "C:\Windows\System32\" begins with
  // "C:\WINDOWS\" because its first 11 characters match under the case-insensitive rule.
  return path.size() >= start.size() && sameName(path.substr(0, start.size()), start);
}

bool IsDriveRoot(const std::string& folder) {
  // A root is a drive path of exactly three characters, such as "D:\".
  return IsOnDrive(folder) && folder.size() == 3;
}

}  // namespace

std::string FolderRefusal(const std::string& folder, const ProtectedFolders& protectedFolders,
                          SameNameRule sameName) {
  if (!IsOnDrive(folder) || !IsPlainAbsoluteFolder(folder)) {
    return "kein Ordner auf einem Laufwerk dieses Computers";
  }
  if (IsDriveRoot(folder)) return "ein ganzes Laufwerk";
  for (const std::string& system : protectedFolders.system) {
    // The check runs both ways, so a folder inside a system folder and a folder that contains one
    // are both refused.
    if (!system.empty() &&
        (BeginsWith(folder, system, sameName) || BeginsWith(system, folder, sameName))) {
      return "ein Ordner des Systems";
    }
  }
  for (const std::string& root : protectedFolders.profileRoots) {
    if (root.empty()) continue;
    // The first separator after the root must be the folder's last character. Example: root
    // "C:\Users\" (9 characters) and folder "C:\Users\x\" (11 characters): the separator is found
    // at 10, which is size−1, so the folder is refused. "C:\Users\x\y\" finds it at 10, not 12,
    // and passes.
    const bool oneBelow = BeginsWith(folder, root, sameName) &&
                          folder.find_first_of("\\/", root.size()) == folder.size() - 1;
    if (BeginsWith(root, folder, sameName) || oneBelow) return "ein Ordner eines Benutzers";
  }
  for (const std::string& shared : protectedFolders.shared) {
    // Only the shared folder itself and folders above it are refused, so a folder inside one, such
    // as a program folder, passes.
    if (!shared.empty() && BeginsWith(shared, folder, sameName)) {
      return "ein Ordner des Systems oder eines Benutzers";
    }
  }
  return {};
}

InstallFolderChoice ChooseInstallFolder(const std::string& recorded, const std::string& handedOver,
                                        bool recordExists, const ProtectedFolders& protectedFolders,
                                        SameNameRule sameName) {
  // Both refusals are worked out first. An empty candidate gets no refusal text.
  const std::string recordedRefusal =
      recorded.empty() ? std::string() : FolderRefusal(recorded, protectedFolders, sameName);
  const std::string handedOverRefusal =
      handedOver.empty() ? std::string() : FolderRefusal(handedOver, protectedFolders, sameName);
  if (!handedOver.empty()) {
    if (!handedOverRefusal.empty()) {
      return {{}, "Der Ordner " + handedOver + " ist " + handedOverRefusal};
    }
    // A record that names no usable folder is damaged: the program's own folder stands.
    if (recorded.empty() || !recordedRefusal.empty() || sameName(recorded, handedOver)) {
      return {handedOver, {}};
    }
    // A usable record that names a different folder blocks the removal rather than choosing
    // between the two folders.
    return {{},
            "Die Installationsdaten nennen den Ordner " + recorded +
                ", das Programm liegt aber in " + handedOver};
  }
  if (!recorded.empty()) {
    if (!recordedRefusal.empty()) {
      return {{}, "Die Installationsdaten nennen den Ordner " + recorded + ", " + recordedRefusal};
    }
    return {recorded, {}};
  }
  // A record that exists but names no folder is a problem. With neither a record nor an argument,
  // both fields stay empty: nothing is removed and nothing is reported.
  if (recordExists) return {{}, "Die Installationsdaten nennen keinen Installationsordner"};
  return {};
}

}  // namespace uninstaller
