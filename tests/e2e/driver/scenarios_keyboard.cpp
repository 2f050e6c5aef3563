// The setup without a mouse and without sight: a whole run with real key presses only, the names
// a screen reader announces for every control, and focus cues that only the keyboard brings up.
#include <cstdlib>
#include <iterator>

#include "harness.h"

#include <oleacc.h>

#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

constexpr const char* kRepairLabel = "reparieren (Setup-Version gleich der installierten)";
constexpr const char* kRemovalTitle = "QVDLumorak - Deinstallation";

// Presses the key and expects the box to be ticked (or its option picked) afterwards.
bool PressAndExpectTicked(HWND window, HWND box, WORD key, const std::string& what) {
  e2e::PressKey(window, key);
  return e2e::Check(e2e::WaitForCheck(box, true), what);
}

// The screen reader's name of each control of a window: the controls found by class and text (a
// label's text for the option box beside it), and the name expected for each.
struct Named {
  const char* className;
  const char* text;  // window text; for an option box: the text of its label
  const char* name;
};
void CheckNames(HWND window, std::initializer_list<Named> controls) {
  for (const Named& expected : controls) {
    HWND control = std::string(expected.className) == "Option"
                       ? e2e::OptionBeside(window, expected.text)
                       : e2e::WaitForControl(window, expected.className, expected.text, 5000);
    if (!e2e::Check(control != nullptr, std::string("the window has ") + expected.text)) continue;
    e2e::CheckEqual(e2e::AccessibleName(control), std::string(expected.name),
                    std::string("the name of ") + expected.text);
  }
}

// The first control of a class; null when there is none.
HWND FirstOfClass(HWND window, const char* className) {
  for (HWND control : e2e::Descendants(window)) {
    if (lstrcmpiA(e2e::ClassOf(control).c_str(), className) == 0) return control;
  }
  return nullptr;
}

// How much of a label is painted in the grey that marks the focus of the box it names.
int GreyPixels(HWND label) {
  const std::vector<e2e::Pixel> pixels = e2e::CaptureScreen(e2e::ClientRectOnScreen(label));
  int grey = 0;
  for (const e2e::Pixel& pixel : pixels) {
    if (abs(pixel.red - 128) <= 4 && abs(pixel.green - 128) <= 4 && abs(pixel.blue - 128) <= 4)
      ++grey;
  }
  return grey;
}

// Waits until the label shows the focus of its box (or no longer shows it).
bool WaitForFocusCue(HWND label, bool shown, int milliseconds = 5000) {
  for (int waited = 0; waited < milliseconds; waited += 50) {
    if ((GreyPixels(label) > 100) == shown) return true;
    e2e::Sleep(50);
  }
  return false;
}

// A new installation with both extras: Tab and Space in the wizard, Enter for Weiter,
// Akzeptieren and OK, Enter for Ja to the folder question, Tab and Enter for Nein to the start
// question; on the way, the names of every window's controls.
bool InstallWithKeys(const e2e::Context& context) {
  e2e::Process setup;
  HWND wizard = StartSetupToWizard(context, setup);
  if (wizard == nullptr) return false;
  CheckNames(wizard, {{"Option", "installieren", "installieren"},
                      {"Option", "UpDate installieren", "UpDate installieren"},
                      {"Option", "deinstalieren", "deinstalieren"},
                      {"Option", "Desktop Shortcut?", "Desktop Shortcut?"},
                      {"Option", "Dateityp registrieren?", "Dateityp registrieren?"},
                      {"Button", "Weiter", "Weiter"},
                      {"Button", "Abbruch", "Abbruch"}});
  if (HWND picture = FirstOfClass(wizard, "Static")) {
    e2e::CheckEqual(e2e::AccessibleName(picture), std::string(), "the side picture's name");
  }
  HWND install = e2e::OptionBeside(wizard, "installieren");
  HWND desktop = e2e::OptionBeside(wizard, "Desktop Shortcut?");
  HWND fileType = e2e::OptionBeside(wizard, "Dateityp registrieren?");
  if (install == nullptr || desktop == nullptr || fileType == nullptr) return false;
  if (!e2e::TabTo(wizard, install)) return false;
  // Wine's accessibility interface tells which control has the keyboard and which cannot be used.
  e2e::Check((e2e::AccessibleState(install) & STATE_SYSTEM_FOCUSED) != 0,
             "installieren is announced as having the keyboard");
  e2e::Check((e2e::AccessibleState(e2e::OptionBeside(wizard, "deinstalieren")) &
              STATE_SYSTEM_UNAVAILABLE) != 0,
             "deinstalieren is announced as unavailable");
  if (!PressAndExpectTicked(wizard, install, VK_SPACE, "Space picks installieren") ||
      !e2e::TabTo(wizard, desktop) ||
      !PressAndExpectTicked(wizard, desktop, VK_SPACE, "Space ticks the desktop link") ||
      !e2e::TabTo(wizard, fileType) ||
      !PressAndExpectTicked(wizard, fileType, VK_SPACE, "Space ticks the file type")) {
    return false;
  }
  e2e::PressKey(wizard, VK_RETURN);
  HWND licence = e2e::WaitForWindow("LIZENZVEREINBARUNG", 10000, setup.id);
  if (!e2e::Check(licence != nullptr, "Enter on a box presses Weiter")) return false;
  CheckNames(licence, {{"Button", "Akzeptieren", "Akzeptieren"}, {"Button", "Abbruch", "Abbruch"}});
  // Wine names a window by its text: the agreement's box is announced with the agreement.
  HWND text = FirstOfClass(licence, "RichEdit20W");
  e2e::Check(text != nullptr && e2e::AccessibleName(text).find("QVDLumorak") != std::string::npos,
             "the agreement's text is read out");
  e2e::PressKey(licence, VK_RETURN);

  HWND target = e2e::WaitForWindow(kTargetTitle, 10000, setup.id);
  if (!e2e::Check(target != nullptr, "Enter presses Akzeptieren")) return false;
  HWND tree = FolderTreeOf(target);
  HWND desktopLink = e2e::WaitForControl(target, "Button", "Desktop Link erstellen");
  HWND fileTypeBox = e2e::FindControl(target, "Button", "Dateityp anmelden");
  HWND ok = e2e::FindControl(target, "Button", "OK");
  HWND cancel = e2e::FindControl(target, "Button", "Abbrechen");
  CheckNames(target, {{"SysTreeView32", "Ordner", "Ordner"},
                      {"Button", "Desktop Link erstellen", "Desktop Link erstellen"},
                      {"Button", "Dateityp anmelden", "Dateityp anmelden"},
                      {"Button", "OK", "OK"},
                      {"Button", "Abbrechen", "Abbrechen"},
                      {"Static", "Laufwerk", "Laufwerk"},
                      {"Static", "C:\\", "C:\\"}});
  // Reading order, round and back: the tree, both boxes, OK, Abbrechen.
  const HWND order[] = {tree, desktopLink, fileTypeBox, ok, cancel, tree};
  if (!e2e::TabTo(target, tree)) return false;
  for (std::size_t next = 1; next < std::size(order); ++next) {
    e2e::PressKey(target, VK_TAB);
    e2e::Check(e2e::WaitForFocus(target, order[next]),
               "Tab goes on to " + e2e::Describe(e2e::TextOf(order[next])));
  }
  e2e::PressShiftKey(target, VK_TAB);
  e2e::Check(e2e::WaitForFocus(target, cancel), "Shift+Tab goes back to Abbrechen");
  if (!e2e::TabTo(target, desktopLink)) return false;
  e2e::PressKey(target, VK_RETURN);
  const auto folder = e2e::WaitForMessageBox("ORDNER?", 30000, setup.id);
  if (!e2e::Check(folder.has_value(), "Enter on a box presses OK")) return false;
  e2e::PressKey(folder->window, VK_RETURN);

  HWND question = e2e::WaitForWindow(kStartQuestionTitle, 60000, setup.id);
  if (!e2e::Check(question != nullptr, "the start question comes")) return false;
  HWND no = e2e::WaitForControl(question, "Button", "Nein");
  CheckNames(question, {{"Button", "Ja", "Ja"}, {"Button", "Nein", "Nein"}});
  if (HWND picture = FirstOfClass(question, "Static")) {
    e2e::CheckEqual(e2e::AccessibleName(picture), std::string(), "the question's picture's name");
  }
  if (no == nullptr || !e2e::TabTo(question, no)) return false;
  e2e::PressKey(question, VK_RETURN);
  e2e::ExpectExitCodeZero(setup, "Enter on Nein");
  CheckInstalled({});
  return !e2e::Failed();
}

// A repair of the same version, where only the repair and the removal are offered: Tab to the
// removal, the arrow key up picks the repair, Enter for Weiter, Tab and Space for Nein to the
// start question.
void RepairWithKeys(const e2e::Context& context) {
  e2e::Check(e2e::WriteFileBytes(std::string(kDefaultFolder) + "qvdlumorak.exe", "kaputt"),
             "the installed program is damaged");
  e2e::Process setup;
  HWND wizard = StartSetupToWizard(context, setup);
  if (wizard == nullptr) return;
  HWND repair = e2e::OptionBeside(wizard, kRepairLabel);
  HWND uninstall = e2e::OptionBeside(wizard, "deinstalieren");
  if (repair == nullptr || uninstall == nullptr || !e2e::TabTo(wizard, uninstall)) return;
  if (!PressAndExpectTicked(wizard, repair, VK_UP, "the arrow key picks the repair")) return;
  e2e::CheckEqual(e2e::AccessibleName(repair), std::string(kRepairLabel), "the repair's name");
  e2e::PressKey(wizard, VK_RETURN);
  HWND question = e2e::WaitForWindow(kStartQuestionTitle, 60000, setup.id);
  HWND no = question != nullptr ? e2e::WaitForControl(question, "Button", "Nein") : nullptr;
  if (!e2e::Check(no != nullptr, "Enter on the repair leads to the start question") ||
      !e2e::TabTo(question, no)) {
    return;
  }
  e2e::PressKey(question, VK_SPACE);
  e2e::ExpectExitCodeZero(setup, "Space on Nein");
  e2e::Check(e2e::ReadFileBytes(std::string(kDefaultFolder) + "qvdlumorak.exe") ==
                 e2e::ReadFileBytes(context.buildFolder + "qvdlumorak.exe"),
             "the program is whole again");
}

// The removal: Tab to the repair, the arrow key down picks deinstalieren, Enter hands it over,
// and Enter answers the program's and the uninstaller's boxes.
void RemoveWithKeys(const e2e::Context& context) {
  e2e::Process setup;
  HWND wizard = StartSetupToWizard(context, setup);
  if (wizard == nullptr) return;
  HWND repair = e2e::OptionBeside(wizard, kRepairLabel);
  HWND uninstall = e2e::OptionBeside(wizard, "deinstalieren");
  if (repair == nullptr || uninstall == nullptr || !e2e::TabTo(wizard, repair)) return;
  if (!PressAndExpectTicked(wizard, uninstall, VK_DOWN, "the arrow key picks deinstalieren")) {
    return;
  }
  e2e::PressKey(wizard, VK_RETURN);
  e2e::ExpectExitCodeZero(setup, "handing the removal over");
  for (const char* step : {"the program asks", "the uninstaller asks", "the uninstaller reports"}) {
    const auto box = e2e::WaitForMessageBox(kRemovalTitle, 60000);
    if (!e2e::Check(box.has_value(), step)) return;
    e2e::PressKey(box->window, VK_RETURN);
    for (int waited = 0; IsWindow(box->window) && waited < 10000; waited += 50)
      e2e::Sleep(50);
  }
  e2e::Check(e2e::WaitForWindowGone(kRemovalTitle, 10000), "the uninstaller's boxes are gone");
  CheckNothingLeft(kDefaultFolder);
}

// A new start, installieren picked with Tab and Space, and Enter to the licence window.
HWND KeysToTheLicence(const e2e::Context& context, e2e::Process& setup) {
  HWND wizard = StartSetupToWizard(context, setup);
  HWND install = wizard != nullptr ? e2e::OptionBeside(wizard, "installieren") : nullptr;
  if (install == nullptr || !e2e::TabTo(wizard, install) ||
      !PressAndExpectTicked(wizard, install, VK_SPACE, "Space picks installieren")) {
    return nullptr;
  }
  e2e::PressKey(wizard, VK_RETURN);
  HWND licence = e2e::WaitForWindow("LIZENZVEREINBARUNG", 10000, setup.id);
  e2e::Check(licence != nullptr, "Enter leads to the licence");
  return licence;
}

}  // namespace

// A new installation with both extras, a repair and a removal with real key presses only, the
// screen reader's names of the controls on the way.
E2E_SCENARIO(keyboard_alone_installs_repairs_and_removes) {
  CoInitialize(nullptr);
  if (InstallWithKeys(context)) {
    RepairWithKeys(context);
    if (!e2e::Failed()) RemoveWithKeys(context);
  }
  CoUninitialize();
}

// A mouse user sees no focus on the labels; once Tab moves the focus, the label of the box or
// option that has it shows it. Escape leaves each window that has a way out.
E2E_SCENARIO(focus_cues_and_escape) {
  e2e::Process setup;
  HWND wizard = StartSetupToWizard(context, setup);
  if (wizard == nullptr) return;
  HWND install = e2e::OptionBeside(wizard, "installieren");
  HWND desktop = e2e::OptionBeside(wizard, "Desktop Shortcut?");
  HWND installLabel = e2e::FindControl(wizard, "Static", "installieren");
  HWND desktopLabel = e2e::FindControl(wizard, "Static", "Desktop Shortcut?");
  if (install == nullptr || desktop == nullptr || installLabel == nullptr) return;
  e2e::ClickWithMouse(install);
  if (!e2e::Check(e2e::WaitForCheck(install, true), "a click picks installieren")) return;
  const bool focused = e2e::WaitForFocus(wizard, install, 5000);
  // A cue would come with the click's repaint: none may show while the label is watched.
  e2e::Check(focused && !WaitForFocusCue(installLabel, true, 1500),
             "the option clicked has the keyboard, and its label shows nothing of it");
  if (!e2e::TabTo(wizard, desktop)) return;
  e2e::Check(WaitForFocusCue(desktopLabel, true), "Tab: the box's label shows its focus");
  e2e::Check(WaitForFocusCue(installLabel, false), "the option's label no longer does");
  e2e::PressShiftKey(wizard, VK_TAB);
  e2e::Check(WaitForFocusCue(installLabel, true), "Shift+Tab: the option's label shows it");
  e2e::Check(WaitForFocusCue(desktopLabel, false), "the box's label no longer does");
  e2e::PressKey(wizard, VK_ESCAPE);
  e2e::ExpectExitCodeZero(setup, "Escape in the wizard");

  // The licence window's Escape is its Abbruch.
  HWND licence = KeysToTheLicence(context, setup);
  if (licence == nullptr) return;
  e2e::WaitForControl(licence, "Button", "Abbruch");
  e2e::PressKey(licence, VK_ESCAPE);
  e2e::ExpectExitCodeZero(setup, "Escape in the licence window");

  // The target dialog's Escape is its Abbrechen, confirmed with Enter.
  licence = KeysToTheLicence(context, setup);
  if (licence == nullptr) return;
  e2e::WaitForControl(licence, "Button", "Akzeptieren");
  e2e::PressKey(licence, VK_RETURN);
  HWND target = e2e::WaitForWindow(kTargetTitle, 10000, setup.id);
  if (!e2e::Check(target != nullptr, "Enter leads to the target dialog")) return;
  e2e::WaitForControl(target, "Button", "Abbrechen");
  e2e::PressKey(target, VK_ESCAPE);
  const auto box = e2e::WaitForMessageBox("ABBRUCH", 10000, setup.id);
  if (!e2e::Check(box.has_value() && box->text == "Abbruch durch Benutzer",
                  "Escape in the target dialog is its Abbrechen")) {
    return;
  }
  e2e::PressKey(box->window, VK_RETURN);
  e2e::ExpectExitCodeZero(setup, "Escape in the target dialog");
  CheckNothingLeft(kDefaultFolder);
}
