/*
 * Creates the program's Start-menu entries and deletes the product's menu folder. On XP and later
 * one link goes straight into the programs base; on older systems a product folder gets links to
 * the program, its removal and its help. Failures reach the user in a topmost abort box.
 */
#include "core/product_identity.h"
#include "install/message_window.h"
#include "install/messages.h"
#include "install/shell_integration.h"
#include "install/windows_version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/shell_folders.h"

namespace install {
namespace {

using core::ProductIdentity;

void ReportFailure(const char* detail) {
  // A fixed first line; the detail finishes the sentence, so failures differ only in their ending.
  PendingMessage() = "Der Link im Startmenü konnte\r";
  PendingMessage() += detail;
  ShowAbortMessage(1);
}

// The folder without its trailing separators, as the folder call wants it.
std::string WithoutTrailingSeparators(std::string folder) {
  // E.g. "C:\Menu\QVDLumorak\" loses its last backslash; any run of trailing slashes or
  // backslashes goes.
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  return folder;
}

// A link in a folder of the Start menu, described by the installation folder.
bool MakeLink(const ShellPlaces& places, const std::string& target, const std::string& folder,
              const char* name, const char* arguments, const std::string& icon) {
  // The link is named folder + name, starts in the installation folder and counts as made only
  // when the call returns 1.
  return toolkit::CreateShortcut(target, folder + name, arguments, places.targetFolder, icon) == 1;
}

}  // namespace

std::string ProductMenuFolder(const std::string& programsFolder) {
  // An unfound programs folder stays empty, so RemoveProductMenuFolder never gets a relative path.
  if (programsFolder.empty()) return {};
  return programsFolder + product::kMenuFolder + "\\";
}

void RemoveProductMenuFolder(const std::string& programsFolder) {
  const std::string folder = ProductMenuFolder(programsFolder);
  if (!folder.empty()) platform::RemoveFolderTree(folder);
}

bool CreateStartMenuEntries(const ShellPlaces& places, const ProgressWindow& progress) {
  // This fails even on XP, where the product folder is not used.
  if (places.commonMenuFolder.empty()) {
    ReportFailure("nicht erstellt werden.");
    return false;
  }
  const std::string program = places.targetFolder + ProductIdentity::mainProgramFile;
  if (IsWindowsXpOrLater()) {
    if (!MakeLink(places, program, places.programsBase, product::kMainLink, "", program)) {
      ReportFailure("nicht erstellt werden (3).");
      return false;
    }
    ShowProgress(progress, ProgressStep::MenuEntriesCreated);
    return true;
  }

  // An old folder that could not be removed before serves as well as a new one.
  const std::string menuFolder = WithoutTrailingSeparators(places.commonMenuFolder);
  // A failed MakeFolder is acceptable when a folder is already there.
  if (!platform::MakeFolder(menuFolder).Ok() &&
      platform::QueryPath(menuFolder) != platform::PathKind::Folder) {
    ReportFailure("nicht erstellt werden.");
    return false;
  }
  const std::string help = places.targetFolder + ProductIdentity::helpFile;
  const std::string& folder = places.commonMenuFolder;
  // The three link results go unchecked: once the folder exists, the step reports success.
  MakeLink(places, program, folder, product::kMainLink, "", program);
  MakeLink(places, program, folder, product::kUninstallLink, product::kWordUninstall,
           places.temporaryFolder + ProductIdentity::uninstallerFile);
  MakeLink(places, help, folder, product::kHelpLink, "", help);
  ShowProgress(progress, ProgressStep::MenuEntriesCreated);
  return true;
}

}  // namespace install
