// Installations as a user makes them: a new one into the folder the tree opens at, with the mouse
// and with the keyboard; a repair and an update of it; and the automatic update that the
// program asks for. Each checks the windows, the files, the links, the registry and how the
// installed program was started.
#include "harness.h"

#include <commctrl.h>

#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

const std::string kProgram = std::string(kDefaultFolder) + "qvdlumorak.exe";

std::string IntroPicture(int number) {
  return e2e::TemporaryFolder() + "kvintro\\pic_00" + std::to_string(number) + ".bmp";
}

bool HasStyle(HWND window, LONG style) {
  return (GetWindowLongA(window, GWL_STYLE) & style) == style;
}

HWND BoxOf(HWND dialog, const char* text) {
  HWND box = e2e::FindControl(dialog, "Button", text);
  e2e::Check(box != nullptr, std::string("the dialog has ") + text);
  return box;
}

bool Ticked(HWND box) {
  return box != nullptr && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

// OK without touching the tree: the program files folder as the shell names it, both extras,
// the folder made on Ja, and the program started with "newinstall" where it was installed.
E2E_SCENARIO(install_fresh_with_defaults_and_both_extras) {
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  if (dialog == nullptr) return;
  const TargetFields fields = ReadTargetFields(dialog);
  e2e::CheckEqual(fields.drive, "C:\\", "the drive field");
  e2e::CheckEqual(fields.folder, kProgramFilesField, "the folder field");
  e2e::CheckEqual(fields.own, "QVDLumorak\\", "the own-folder field");
  e2e::Check(fields.okEnabled, "OK can be pressed");
  e2e::SavePicture(dialog, "target_dialog");
  HWND tree = FolderTreeOf(dialog);
  if (e2e::Check(tree != nullptr, "the dialog has a folder tree")) {
    e2e::Check(HasStyle(tree, TVS_HASLINES) && !HasStyle(tree, TVS_HASBUTTONS),
               "the tree has lines and no expand buttons");
    e2e::Check((GetWindowLongA(tree, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, "the tree is sunken");
  }
  for (const char* extra : {"Desktop Link erstellen", "Dateityp anmelden"}) {
    HWND box = BoxOf(dialog, extra);
    e2e::Check(Ticked(box) && IsWindowEnabled(box), std::string(extra) + " is ticked and offered");
  }
  // The close button and Alt+F4 are no way out.
  // Sent, so the dialog has taken it when the call returns; a close the setup carried out later
  // would show as the cancel box instead of the folder question below.
  SendMessageTimeoutA(dialog, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr);
  e2e::Check(IsWindowVisible(dialog) != FALSE, "the dialog stays after a close request");
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  const auto question = AnswerBox("ORDNER?", setup.id, Yes());
  e2e::CheckEqual(question.value_or(""),
                  "Das Verzeichnis existiert nicht,\rsoll es erzeugt werden?",
                  "the question about the folder");
  e2e::Check(e2e::FindTopWindow(kTargetTitle, setup.id) == nullptr, "the dialog is closed");
  AnswerStartQuestion(setup, true);
  if (const auto program = WaitForMainProgram(30000)) {
    CheckStartedAs(*program, kProgram, "newinstall", kDefaultFolder);
    CloseMainProgram(*program, "QVDLumorak - Willkommen");
  }
  CheckInstalled({});
  for (int picture = 1; picture <= 3; ++picture) {
    e2e::Check(!e2e::FileExists(IntroPicture(picture)), IntroPicture(picture) + " is removed");
  }
}

// The same with the keyboard: Tab to the desktop box, Space drops it, Tab to OK, Enter; Enter
// takes the question's first answer, Ja.
E2E_SCENARIO(install_with_the_keyboard_alone) {
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  if (dialog == nullptr) return;
  HWND desktop = BoxOf(dialog, "Desktop Link erstellen");
  HWND ok = e2e::FindControl(dialog, "Button", "OK");
  if (!e2e::TabTo(dialog, desktop)) return;
  e2e::PressKey(dialog, VK_SPACE);
  const DWORD start = GetTickCount();
  while (Ticked(desktop) && GetTickCount() - start < 5000)
    e2e::Sleep(20);
  e2e::Check(!Ticked(desktop), "Space drops the desktop link");
  if (!e2e::TabTo(dialog, ok)) return;
  e2e::PressKey(dialog, VK_RETURN);
  const auto box = e2e::WaitForMessageBox("ORDNER?", 30000, setup.id);
  if (!e2e::Check(box.has_value(), "Enter on OK leads to the question about the folder")) return;
  e2e::PressKey(box->window, VK_RETURN);
  AnswerStartQuestion(setup, false);
  CheckInstalled({kDefaultFolder, false, true});
}

// The licence agreement with the keyboard alone: Tab leaves the agreement's text for
// "Akzeptieren", and Space presses it.
E2E_SCENARIO(licence_window_is_left_with_the_keyboard) {
  e2e::Process setup;
  HWND wizard = StartSetupToWizard(context, setup);
  if (wizard == nullptr) return;
  HWND install = e2e::OptionBeside(wizard, "installieren");
  HWND next = e2e::FindControl(wizard, "Button", "Weiter");
  if (!e2e::Check(install != nullptr && next != nullptr, "the wizard has its option and Weiter") ||
      !e2e::TabTo(wizard, install)) {
    return;
  }
  e2e::PressKey(wizard, VK_SPACE);
  for (int waited = 0; !IsWindowEnabled(next) && waited < 5000; waited += 20)
    e2e::Sleep(20);
  if (!e2e::Check(IsWindowEnabled(next) != FALSE, "Space picks installieren") ||
      !e2e::TabTo(wizard, next)) {
    return;
  }
  e2e::PressKey(wizard, VK_SPACE);
  HWND licence = e2e::WaitForWindow("LIZENZVEREINBARUNG", 10000, setup.id);
  if (!e2e::Check(licence != nullptr, "Space on Weiter leads to the licence agreement")) return;
  HWND accept = e2e::WaitForControl(licence, "Button", "Akzeptieren");
  HWND text = nullptr;
  for (HWND control : e2e::Descendants(licence)) {
    if (e2e::ClassOf(control).rfind("RichEdit20", 0) == 0) text = control;
  }
  if (!e2e::Check(text != nullptr && accept != nullptr, "the agreement's text and Akzeptieren") ||
      !e2e::TabTo(licence, text) || !e2e::TabTo(licence, accept)) {
    return;
  }
  e2e::PressKey(licence, VK_SPACE);
  HWND target = e2e::WaitForWindow(kTargetTitle, 10000, setup.id);
  if (!e2e::Check(target != nullptr, "Space on Akzeptieren leads to the target dialog")) return;
  e2e::Click(e2e::FindControl(target, "Button", "Abbrechen"));
  AnswerBox("ABBRUCH", setup.id, Ok());
  e2e::ExpectExitCodeZero(setup, "Abbrechen");
}

// A second run of the same version repairs in the recorded folder without the dialog, and the
// program then starts without an argument.
E2E_SCENARIO(second_run_repairs_the_installation) {
  if (!InstallWithDefaults(context)) return;
  e2e::Check(e2e::WriteFileBytes(kProgram, "kaputt"), "the installed program is damaged");
  e2e::Process setup;
  if (!StartAndChoose(context, setup, "reparieren (Setup-Version gleich der installierten)")) {
    return;
  }
  AnswerStartQuestion(setup, true);
  e2e::Check(e2e::FindTopWindow(kTargetTitle) == nullptr, "no target dialog for a repair");
  if (const auto program = WaitForMainProgram(30000)) {
    CheckStartedAs(*program, kProgram, "", kDefaultFolder);
    CloseMainProgram(*program, nullptr);
  }
  e2e::Check(
      e2e::ReadFileBytes(kProgram) == e2e::ReadFileBytes(context.buildFolder + "qvdlumorak.exe"),
      "the program is whole again");
  CheckInstalled({});
}

// An older version recorded: the update brings the record to this version.
E2E_SCENARIO(update_after_the_recorded_version_was_lowered) {
  if (!InstallWithDefaults(context)) return;
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version", "V001.001.017");
  e2e::Process setup;
  if (!StartAndChoose(context, setup, "UpDate installieren")) return;
  AnswerStartQuestion(setup, true);
  if (const auto program = WaitForMainProgram(30000)) {
    CheckStartedAs(*program, kProgram, "", kDefaultFolder);
    CloseMainProgram(*program, nullptr);
  }
  CheckInstalled({});
}

// Started by the program for its update: no start question; the program comes back told that
// the update succeeded.
E2E_SCENARIO(auto_update_restarts_the_program_with_success) {
  if (!InstallWithDefaults(context)) return;
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version", "V001.001.017");
  e2e::Process setup;
  if (!StartAndChoose(context, setup, "UpDate installieren", {}, "AutoUpDate_from_MainInstance")) {
    return;
  }
  const auto program = WaitForMainProgram(60000);
  e2e::Check(e2e::FindTopWindow(kStartQuestionTitle) == nullptr, "no start question");
  e2e::ExpectExitCodeZero(setup, "the automatic update");
  if (program) {
    CheckStartedAs(*program, kProgram, "StartFromUpDater_Succesfull", kDefaultFolder);
    CloseMainProgram(*program, "QVDLumorak - Update");
  }
  CheckInstalled({});
}
