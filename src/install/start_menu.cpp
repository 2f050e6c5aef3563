#include "driver/product_identity.h"
#include "install/message_window.h"
#include "install/messages.h"
#include "install/shell_integration.h"
#include "install/windows_version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/shell_folders.h"

namespace install {
namespace {

using driver::ProductIdentity;

void ReportFailure(const char* detail) {
  PendingMessage() = "Der Link im Startmenü konnte\r";
  PendingMessage() += detail;
  ShowAbortMessage(1);
}

void ShowSuccess(const ProgressWindow& progress) {
  SetOverallBar(progress, 35);
  SetStatus(progress, "Startmenüeinträge erstellt ...");
  SetTitlePercent(35);
  platform::PauseMilliseconds(200);
}

// The folder without its trailing separators, as the folder call wants it.
std::string WithoutTrailingSeparators(std::string folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  return folder;
}

}  // namespace

std::string ProductMenuFolder(const std::string& programsFolder) {
  if (programsFolder.empty()) return {};
  return programsFolder + ProductIdentity::name + "\\";
}

void RemoveProductMenuFolder(const std::string& programsFolder) {
  const std::string folder = ProductMenuFolder(programsFolder);
  if (!folder.empty()) platform::RemoveFolderTree(folder);
}

bool CreateStartMenuEntries(const ShellPlaces& places, const ProgressWindow& progress) {
  if (places.commonMenuFolder.empty()) {
    ReportFailure("nicht erstellt werden.");
    return false;
  }
  const std::string program = places.targetFolder + ProductIdentity::mainProgramFile;
  if (IsWindowsXpOrLater()) {
    if (toolkit::CreateShortcut(program, places.programsBase + ProductIdentity::name, "",
                                places.targetFolder, program) != 1) {
      ReportFailure("nicht erstellt werden (3).");
      return false;
    }
    ShowSuccess(progress);
    return true;
  }

  // An old folder that could not be removed before serves as well as a new one.
  const std::string menuFolder = WithoutTrailingSeparators(places.commonMenuFolder);
  if (!platform::MakeFolder(menuFolder).Ok() &&
      platform::QueryPath(menuFolder) != platform::PathKind::Folder) {
    ReportFailure("nicht erstellt werden.");
    return false;
  }
  const std::string help = places.targetFolder + ProductIdentity::helpFile;
  toolkit::CreateShortcut(program, places.commonMenuFolder + ProductIdentity::name, "",
                          places.targetFolder, program);
  toolkit::CreateShortcut(program, places.commonMenuFolder + "UnInstall", "UnInstall",
                          places.targetFolder,
                          places.temporaryFolder + ProductIdentity::uninstallerFile);
  toolkit::CreateShortcut(help, places.commonMenuFolder + "Hilfe (F1)", "", places.targetFolder,
                          help);
  ShowSuccess(progress);
  return true;
}

}  // namespace install
