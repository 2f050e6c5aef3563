#include "install/installation_engine.h"

#include "core/intro_pictures.h"
#include "core/leave_setup.h"
#include "core/payload.h"
#include "core/product_identity.h"
#include "core/setup_state.h"
#include "install/copying.h"
#include "install/installation_record.h"
#include "install/message_window.h"
#include "install/messages.h"
#include "install/progress_window.h"
#include "install/shell_integration.h"
#include "install/uninstall_entry.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/pictures.h"
#include "platform/system.h"
#include "toolkit/resource_numbers.h"
#include "toolkit/shell_folders.h"
#include "wizard/wizard_choice.h"

namespace install {
namespace {

using core::ProductIdentity;

constexpr const char* kUnpackingFailed =
    "Programm wurde nicht entpackt:\r\r"
    "- läuft die entsprechende Instanz?\r"
    "- beenden Sie diese vor dem Setup\r"
    "- prüfen Sie, ob Sie Administrations-\r"
    "  berechtigt sind.";
constexpr const char* kRightsMissing =
    "Sie benötigen Administratorrechte\r"
    "um das Programm zu installieren\r"
    "oder zu Updaten.";
constexpr const char* kHelpOpenTitle = "Achtung die Hilfe ist geöffnet";
constexpr const char* kHelpOpenText =
    "Das Hilfefile konnte nicht kopiert werden, da das\r"
    "im Ordner befindliche File geöffnet ist.\r\r"
    "Schließen Sie das File und installieren Sie erneut\r"
    "um auch die Hilfe auf den aktuellen Stand zu bringen.";
constexpr const char* kStartQuestion =
    "Version\t: V001.001.018\r"
    "Datum\t: 31.12.2012\r\r"
    "ist auf Ihrem System installiert.\r\r"
    "Soll jetzt gestartet werden? Der Start erfolgt\r"
    "bei Neuinstallation mit dem Standardvorgaben\r"
    "für die Einstellungen, ansonsten mit den ge-\r"
    "sicherten Daten des letzten Laufs (Update).";

struct InstallationRun {
  std::string targetFolder;
  int createDesktopLink = 0;
  std::int32_t installChoice = 0;
  int registerFileType = 0;

  ProgressWindow progress;
  platform::Point progressPosition;
  std::string commonProgramsFolder;
  std::string userProgramsFolder;
  std::string programsBase;
  std::string commonMenuFolder;
  std::string userMenuFolder;
  std::string temporaryFolder;
  bool questionPictureReady = false;
  std::string mainProgramDigest;
  std::string mainProgramTimeStamp;
};

[[noreturn]] void Leave() {
  core::RemoveIntroPictures();
  core::LeaveSetup();
}

[[noreturn]] void Abort(const char* message) {
  PendingMessage() = message;
  ShowAbortMessage(1);
  Leave();
}

// Writes an item under a name in the target folder so that a write that fails (a full disk)
// leaves what had the name as it was: the file is first opened as it stands, which a running
// program or a file held open refuses, then the item goes into a fresh file beside it that takes
// the name once it is whole. False when it could not be opened or written; nothing new is left.
bool WriteItem(const std::string& path, core::PayloadItem item, const InstallationRun& run,
               std::uint64_t& bytesWritten) {
  const bool existed = platform::QueryPath(path) != platform::PathKind::Missing;
  if (!platform::OpenFileForWriting(path).IsOpen()) return false;
  platform::FreshFile fresh = platform::CreateFreshFile(path);
  bool placed = false;
  if (fresh.file.IsOpen()) {
    const CopyResult copied = CopyWithProgress(fresh.file, core::PayloadBytes(item), run.progress);
    bytesWritten = copied.bytesWritten;
    if (copied.Complete()) {
      placed = platform::PlaceFreshFile(fresh).Ok();
    } else {
      platform::DiscardFreshFile(fresh);
    }
  }
  // The opening made an empty file where there was none.
  if (!placed && !existed) platform::RemoveFile(path);
  return placed;
}

void WorkOutFolders(InstallationRun& run) {
  run.commonProgramsFolder = toolkit::CommonProgramsFolder();
  if (run.commonProgramsFolder.empty()) run.commonProgramsFolder = toolkit::UserProgramsFolder();
  run.userProgramsFolder = toolkit::UserProgramsFolder();
  run.programsBase = run.commonProgramsFolder;
  run.commonMenuFolder = ProductMenuFolder(run.commonProgramsFolder);
  run.userMenuFolder = ProductMenuFolder(run.userProgramsFolder);
  run.temporaryFolder = platform::TemporaryFolder();
}

// A small copy of intro picture 1 for the start question.
bool PrepareQuestionPicture() {
  const platform::Image* picture = platform::FindPicture(numbers::kIntroPicture1);
  if (picture == nullptr) return false;
  // Scaling makes a new picture and leaves picture 1 as the wizard may still show it.
  std::optional<platform::Image> small = platform::ScaleSmooth(*picture, 40, 100);
  if (!small) return false;
  platform::StorePicture(numbers::kQuestionPicture, std::move(*small));
  return true;
}

void CopyMainProgram(InstallationRun& run) {
  const std::string path = run.targetFolder + ProductIdentity::mainProgramFile;
  std::uint64_t written = 0;
  if (!WriteItem(path, core::PayloadItem::MainProgram, run, written)) Abort(kUnpackingFailed);
  run.mainProgramDigest = MainProgramDigest(written);
  platform::PauseMilliseconds(200);
  ShowProgress(run.progress, ProgressStep::ProgramCopied);
  run.mainProgramTimeStamp = LinkTimeStampText(path);
}

void CopyHelpFile(const InstallationRun& run) {
  ShowProgress(run.progress, ProgressStep::CopyingHelp);
  const std::string path = run.targetFolder + ProductIdentity::helpFile;
  std::uint64_t written = 0;
  if (!WriteItem(path, core::PayloadItem::HelpFile, run, written)) {
    platform::ShowMessageBox(kHelpOpenText, kHelpOpenTitle, platform::MB_OK | platform::MB_TOPMOST);
    return;
  }
  ShowProgress(run.progress, ProgressStep::HelpCopied);
}

void CopyUninstaller(const InstallationRun& run) {
  ShowProgress(run.progress, ProgressStep::CopyingUninstaller);
  // Without a temporary folder the name alone would land in whatever folder is current.
  if (run.temporaryFolder.empty()) return;
  const std::string path = run.temporaryFolder + ProductIdentity::uninstallerFile;
  if (platform::RemoveFile(path).Ok()) {
    platform::PauseMilliseconds(50);
  } else if (platform::QueryPath(path) != platform::PathKind::Missing) {
    // An old one that stays (running, read-only) could not be opened for writing either.
    return;
  }
  // The temporary folder is the user's: the uninstaller, run later with administrator rights,
  // is written as a new file of its own and then takes the name, so that nothing is written
  // into whatever a name put there meanwhile (a link, a second name of another file) leads to.
  platform::FreshFile fresh = platform::CreateFreshFile(path);
  if (!fresh.file.IsOpen()) return;
  const CopyResult copied = CopyWithProgress(
      fresh.file, core::PayloadBytes(core::PayloadItem::Uninstaller), run.progress);
  if (!copied.Complete()) {
    platform::DiscardFreshFile(fresh);
    return;
  }
  if (!platform::PlaceFreshFile(fresh).Ok()) return;
  ShowProgress(run.progress, ProgressStep::UninstallerCopied);
}

[[noreturn]] void OfferProgramStart(const InstallationRun& run) {
  const std::string program = run.targetFolder + ProductIdentity::mainProgramFile;
  PendingMessage() = kStartQuestion;
  core::RemoveIntroPictures();
  if (core::Setup().autoUpdateMode == 1) {
    platform::StartProgram(program, product::kWordUpdateSucceeded, run.targetFolder);
    core::LeaveSetup();
  }
  const int answer = ShowMessageWindow(
      numbers::kStartQuestionWindow, 300, 160, run.progressPosition.x, run.progressPosition.y + 80,
      1, "QVDLumorak ...", kYesNoQuestion, numbers::kWizardMainWindow,
      run.questionPictureReady ? numbers::kQuestionPicture : kNoPicture, 1);
  if (answer == kAnswerYes) {
    const std::int32_t choice = run.installChoice;
    const bool newInstallation =
        choice == wizard::Install || choice == wizard::InstallWithDesktopLink ||
        choice == wizard::InstallWithFileType || choice == wizard::InstallWithBoth;
    platform::StartProgram(program, newInstallation ? product::kWordNewInstall : "",
                           run.targetFolder);
  }
  core::LeaveSetup();
}

}  // namespace

[[noreturn]] void RunInstallation(const std::string& targetFolder, int createDesktopLink,
                                  std::int32_t installChoice, int registerFileType) {
  InstallationRun run;
  run.targetFolder = targetFolder;
  run.createDesktopLink = createDesktopLink;
  run.installChoice = installChoice;
  run.registerFileType = registerFileType;

  if (!OpenProgressWindow(run.progress)) Leave();
  ShowProgress(run.progress, ProgressStep::Opened);
  run.progressPosition = platform::WindowFramePosition(numbers::kProgressWindow);

  WorkOutFolders(run);
  ShowProgress(run.progress, ProgressStep::CopyingProgram);
  run.questionPictureReady = PrepareQuestionPicture();

  CopyMainProgram(run);
  ShowProgress(run.progress, ProgressStep::RegisteringProgram);
  if (!WriteInstallationRecord(
          {run.targetFolder, run.mainProgramTimeStamp, run.mainProgramDigest})) {
    Abort(kRightsMissing);
  }

  RemoveProductMenuFolder(run.commonProgramsFolder);
  RemoveProductMenuFolder(run.userProgramsFolder);
  ShowProgress(run.progress, ProgressStep::CreatingMenuEntries);
  CreateStartMenuEntries(
      {run.targetFolder, run.programsBase, run.commonMenuFolder, run.temporaryFolder},
      run.progress);

  // Nothing more to write at this point; the two states stay for the user to see.
  ShowProgress(run.progress, ProgressStep::CreatingFurtherFiles);
  ShowProgress(run.progress, ProgressStep::FurtherFilesCreated);

  CopyHelpFile(run);
  CopyUninstaller(run);
  run.createDesktopLink = ReplaceDesktopLink(run.targetFolder, run.createDesktopLink, run.progress);
  RegisterDocumentFileType(run.targetFolder, run.registerFileType, run.progress);
  RegisterUninstallEntry();

  ShowProgress(run.progress, ProgressStep::Finished);
  OfferProgramStart(run);
}

}  // namespace install
