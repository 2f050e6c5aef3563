/*
 * Turns the wizard's choice into a ChoiceDecision and then acts on it. New-installation choices go
 * through the target dialog. Update, repair and timestamp update reuse the folder recorded by the
 * earlier installation, and removal checks that the installed program is still in that folder.
 * DecideChoice may show question boxes and create a folder, but it always returns; only CarryOut
 * starts the engine, hands removal over or ends the setup. Both halves talk to the user through
 * PendingMessage, which each box shows and then clears, so a text must be set or appended just
 * before its box.
 */
#include "install/carry_out_choice.h"

#include <string>

#include "core/intro_pictures.h"
#include "core/leave_setup.h"
#include "core/product_identity.h"
#include "core/setup_state.h"
#include "install/carry_out_choice_boxes.h"
#include "install/installation_engine.h"
#include "install/messages.h"
#include "install/target_dialog.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/shell_folders.h"
#include "wizard/wizard_choice.h"

namespace install {
namespace {

// The messages about a folder that could not be made: the product folder in the dialog's spelling,
// or as part of the recorded path.
constexpr char kCouldNotCreate[] =
    " konnte nicht\r"
    "erstellt werden. Stellen Sie sicher, das\r"
    "Sie Administrationsberechtigt sind.";
// Built at compile time by product::Join from "Das Verzeichnis <", the product folder path, ">"
// and the shared tail; the recorded-folder variant below puts a backslash before the path instead
// of the angle brackets.
constexpr auto kNewFolderNotCreated =
    product::Join(product::Join("Das Verzeichnis <", kProductFolderPath.text).text,
                  product::Join(">", kCouldNotCreate).text);
constexpr auto kRecordedFolderNotCreated = product::Join(
    product::Join("Das Verzeichnis \\", kProductFolderPath.text).text, kCouldNotCreate);

constexpr const char* kProgramMoved =
    "Das Programm wurde verschoben und kann nicht auf diesem\r"
    "Weg entfernt werden. Starten Sie das Programm an seinem\r"
    "aktuellen Ort oder verschieben Sie es an seinen Ursprung.\r"
    "Das Programm muß sich außerdem in seinem Stammordner\r"
    "befinden. Möglicherweise haben Sie es auch manuell entfernt.";

const std::string& RecordedFolder() {
  return core::Setup().recordedFolder;
}

// A case-blind substring test, so the product folder name counts anywhere in the path, in a parent
// folder as well as at the end.
bool HoldsProductFolderName(const std::string& folder) {
  return platform::UpperCase(folder).find(platform::UpperCase(kProductFolderName)) !=
         std::string::npos;
}

// With no refusal, CarryOut ends the setup without any box; a refusal must be text that outlives
// the decision, such as these constants.
ChoiceDecision Leave(std::string_view refusal = {}) {
  return {.action = ChoiceAction::Leave, .refusal = refusal};
}

ChoiceDecision InstallAnew(std::int32_t installChoice) {
  TargetChoice choice = RunTargetDialog(installChoice);
  // A cancel by the user ends with a refusal box; any other untaken dialog ends silently.
  if (!choice.taken) return Leave(choice.cancelled ? "Abbruch durch Benutzer" : std::string_view());
  if (!platform::CanListFolder(choice.targetFolder)) {
    PendingMessage() = "Das Verzeichnis existiert nicht,\rsoll es erzeugt werden?";
    if (!AskAboutFolder()) return Leave();
    // Only the last level is made, so a target whose parent is missing fails and ends with the
    // refusal.
    if (!CreateLastFolderLevel(choice.targetFolder)) {
      return Leave(kNewFolderNotCreated.text);
    }
  }
  return {ChoiceAction::RunEngine, std::move(choice.targetFolder), choice.createDesktopLink,
          installChoice, choice.registerFileType};
}

// The first lines of both questions about a recorded folder in the wrong place.
void StartWrongPlaceQuestion() {
  // Assigns rather than appends, which drops any older pending text; each caller then appends its
  // reason, and AskToInstallAnew appends the question.
  PendingMessage() =
      "Das Programm konnte nicht:\r\r"
      "- geupdatet\r"
      "- aktualisiert\r"
      "- repariert\r\r";
}

ChoiceDecision AskToInstallAnew() {
  PendingMessage() +=
      "Abhilfe: Neuinstallation\r\r"
      "Wollen Sie jetzt neu installieren?";
  // Ja becomes InstallAnew, which CarryOut reports as kReinstallRequested instead of ending the
  // setup.
  if (!AskAboutFolder()) return Leave();
  return {.action = ChoiceAction::InstallAnew};
}

// Only the user's own desktop; without one there is nothing to look at.
int DesktopLinkPresent() {
  // An empty folder gives -1, which is no link.
  return toolkit::FileExistsIn(toolkit::UserDesktopFolder(), product::kMainLink) == 1 ? 1 : 0;
}

ChoiceDecision WorkOnRecordedInstallation(std::int32_t installChoice) {
  const std::string& recorded = RecordedFolder();
  if (!HoldsProductFolderName(recorded)) {
    StartWrongPlaceQuestion();
    PendingMessage() += "werden, weil der Pfad auf einen falschen Ort verweist:\r\r";
    PendingMessage() += recorded + "\r";
    return AskToInstallAnew();
  }
  // An update keeps a desktop link only if the user's own desktop already has one.
  const int desktop = DesktopLinkPresent();
  const std::string productFolder = kProductFolderName;
  // Cuts off as many trailing characters as the product folder name has, without checking that
  // they are that name: a recorded C:\A\NAME with a four-character name leaves C:\A\.
  const std::string base = recorded.substr(0, recorded.size() - productFolder.size());
  // The cut must leave a folder ending in a backslash; otherwise the name was not the last path
  // level, and the user is asked to install anew.
  if (base.empty() || base.back() != '\\') {
    StartWrongPlaceQuestion();
    PendingMessage() += "werden, weil der Pfad auf einen falschen Ort verweist\r\r";
    return AskToInstallAnew();
  }
  // Rebuilt with the product's own spelling, so a recorded name that differs only in case is
  // replaced here.
  std::string target = base + productFolder;
  if (!platform::CanListFolder(target)) {
    PendingMessage() =
        "Das Verzeichnis exisitiert nicht,\r"
        "soll es erzeugt werden?";
    if (!AskAboutFolder()) return Leave();
    PendingMessage() = kNoMessage;
    if (!CreateLastFolderLevel(target)) {
      return Leave(kRecordedFolderNotCreated.text);
    }
  }
  // An update or repair leaves the document file type as it was registered.
  return {ChoiceAction::RunEngine, std::move(target), desktop, installChoice, 0};
}

// Removal is handed over only when the main program file exists directly in the recorded folder
// and that folder holds the product folder name; if either fails, removal is refused.
ChoiceDecision DecideRemoval() {
  const std::string& recorded = RecordedFolder();
  const std::string program = recorded + core::ProductIdentity::mainProgramFile;
  if (platform::QueryPath(program) == platform::PathKind::File &&
      HoldsProductFolderName(recorded)) {
    return {ChoiceAction::HandRemovalOver, recorded};
  }
  return {.action = ChoiceAction::RefuseRemoval};
}

}  // namespace

// An unknown choice falls to the default and gives Nothing, for which CarryOut returns 0.
ChoiceDecision DecideChoice(std::int32_t installChoice) {
  switch (installChoice) {
    case wizard::Install:
    case wizard::InstallWithDesktopLink:
    case wizard::InstallWithFileType:
    case wizard::InstallWithBoth:
      return InstallAnew(installChoice);
    case wizard::Update:
    case wizard::Repair:
    case wizard::TimestampUpdate:
      return WorkOnRecordedInstallation(installChoice);
    case wizard::Uninstall:
      return DecideRemoval();
    default:
      return {};
  }
}

// RunInstallation and LeaveSetup never return, so the fall-through from RunEngine into Leave is
// never taken; only the two removal actions reach the code after the switch.
std::int32_t CarryOut(const ChoiceDecision& decision) {
  switch (decision.action) {
    case ChoiceAction::Nothing:
      return 0;
    case ChoiceAction::InstallAnew:
      return kReinstallRequested;
    case ChoiceAction::RunEngine:
      RunInstallation(decision.targetFolder, decision.createDesktopLink, decision.installChoice,
                      decision.registerFileType);
    case ChoiceAction::Leave:
      if (!decision.refusal.empty()) {
        // ShowRefusal shows whatever is pending, so the refusal is copied there first.
        PendingMessage() = std::string(decision.refusal);
        ShowRefusal();
      }
      LeaveSetup();
    default:
      break;
  }
  // The removal ends the setup either way, the staged pictures removed first.
  core::RemoveIntroPictures();
  // Starts the installed program with product::kWordUninstall and the recorded folder.
  if (decision.action == ChoiceAction::HandRemovalOver) {
    platform::StartProgram(decision.targetFolder + core::ProductIdentity::mainProgramFile,
                           product::kWordUninstall, decision.targetFolder);
  } else {
    PendingMessage() = kProgramMoved;
    ShowRefusal();
  }
  // Ends the setup in both removal cases, which is why no return follows.
  core::LeaveSetup();
}

}  // namespace install
