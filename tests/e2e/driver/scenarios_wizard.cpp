// The wizard as a user meets it: what it offers without a record, the licence agreement before
// a new installation, and the refusal of a setup older than the installed copy.
#include <cstdlib>

#include "harness.h"
#include "setup_steps.h"

namespace {

constexpr const char* kRecordKey = "Software\\Nordavik\\QVDLumorak\\";
constexpr const char* kOlderSetupVersion =
    "Die Setupversion ist älter als eine bereits installierte Version.\r\rDer Vorgang wird "
    "abgebrochen.";

std::string IntroPicture(int number) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  char longFolder[MAX_PATH] = {};
  if (GetLongPathNameA(folder, longFolder, MAX_PATH) == 0) lstrcpyA(longFolder, folder);
  return std::string(longFolder) + "kvintro\\pic_00" + std::to_string(number) + ".bmp";
}

bool Near(const e2e::Pixel& pixel, int red, int green, int blue, int tolerance) {
  return abs(pixel.red - red) <= tolerance && abs(pixel.green - green) <= tolerance &&
         abs(pixel.blue - blue) <= tolerance;
}

}  // namespace

// No record: only a new installation can be chosen, and it passes the licence agreement.
E2E_SCENARIO(wizard_without_record_leads_to_the_licence) {
  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND wizard = e2e::PassIntroToWizard(setup);
  if (!e2e::Check(wizard != nullptr, "the wizard is shown")) return;
  HWND install = e2e::OptionBeside(wizard, "installieren");
  HWND update = e2e::OptionBeside(wizard, "UpDate installieren");
  HWND uninstall = e2e::OptionBeside(wizard, "deinstalieren");
  if (install == nullptr || update == nullptr || uninstall == nullptr) return;
  e2e::Check(IsWindowEnabled(install) != FALSE, "installieren can be chosen");
  e2e::Check(IsWindowEnabled(update) == FALSE, "no update without a record");
  e2e::Check(IsWindowEnabled(uninstall) == FALSE, "nothing to uninstall without a record");

  e2e::Click(install);
  HWND next = e2e::FindControl(wizard, "Button", "Weiter");
  if (!e2e::Check(next != nullptr, "the wizard has Weiter")) return;
  e2e::WaitForCheck(install, true);
  // The wizard has read the choice once Weiter is enabled for it.
  e2e::Check(e2e::WaitForEnabled(wizard, next, true), "Weiter is enabled with installieren");
  e2e::Click(next);

  HWND licence = e2e::WaitForWindow("LIZENZVEREINBARUNG", 10000, setup.id);
  if (!e2e::Check(licence != nullptr, "Weiter leads to the licence agreement")) return;
  e2e::Check(e2e::FindTopWindow(e2e::kWizardTitle, setup.id) == nullptr, "the dialog is hidden");
  HWND accept = e2e::WaitForControl(licence, "Button", "Akzeptieren");
  if (!e2e::Check(accept != nullptr, "the licence window has Akzeptieren")) return;
  e2e::Click(accept);
  // The licence agreed to, the new installation asks for its folder; cancelling ends the run.
  HWND target = e2e::WaitForWindow("Installationspfad auswählen ...", 10000, setup.id);
  if (!e2e::Check(target != nullptr, "Akzeptieren leads to the target dialog")) return;
  HWND cancel = e2e::WaitForControl(target, "Button", "Abbrechen");
  if (!e2e::Check(cancel != nullptr, "the target dialog has Abbrechen")) return;
  e2e::Click(cancel);
  const auto box = e2e::WaitForMessageBox("ABBRUCH", 10000, setup.id);
  if (e2e::Check(box.has_value(), "Abbrechen is confirmed")) e2e::Answer(*box, "OK");
  e2e::ExpectExitCodeZero(setup, "Abbrechen");
}

// The options and boxes without text of their own: a screen reader announces each by its label,
// and a click on the label picks it, but not while it is disabled.
E2E_SCENARIO(labels_name_and_pick_their_options) {
  CoInitialize(nullptr);
  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND wizard = e2e::PassIntroToWizard(setup);
  if (!e2e::Check(wizard != nullptr, "the wizard is shown")) return;
  for (const char* label : {"installieren", "UpDate installieren", "deinstalieren",
                            "Desktop Shortcut?", "Dateityp registrieren?"}) {
    if (HWND option = e2e::OptionBeside(wizard, label)) {
      e2e::CheckEqual(e2e::AccessibleName(option), std::string(label), "the name of its box");
    }
  }
  HWND install = e2e::OptionBeside(wizard, "installieren");
  HWND uninstall = e2e::OptionBeside(wizard, "deinstalieren");
  HWND fileType = e2e::OptionBeside(wizard, "Dateityp registrieren?");
  if (install == nullptr || uninstall == nullptr || fileType == nullptr) return;
  e2e::ClickWithMouse(e2e::FindControl(wizard, "Static", "deinstalieren"));
  e2e::ClickWithMouse(e2e::FindControl(wizard, "Static", "installieren"));
  e2e::Check(e2e::WaitForCheck(install, true), "a click on its label picks installieren");
  e2e::Check(SendMessageA(uninstall, BM_GETCHECK, 0, 0) != BST_CHECKED,
             "a click on its label does not pick the disabled deinstalieren");
  e2e::Check(e2e::WaitForEnabled(wizard, fileType, true),
             "the boxes are offered with installieren");
  e2e::ClickWithMouse(e2e::FindControl(wizard, "Static", "Dateityp registrieren?"));
  e2e::Check(e2e::WaitForCheck(fileType, true), "a click on its label ticks the box");
  e2e::ClickAndExpectExitCodeZero(setup, wizard, "Abbruch");
  CoUninitialize();
}

// A record of a later version: the page refuses in magenta on the pale field, "Weiter" stays
// disabled, and "Abbruch" ends the run with the intro pictures removed.
E2E_SCENARIO(wizard_refuses_an_older_setup) {
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version", "V001.001.019");
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Versdat", "31.12.2012");
  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND wizard = e2e::PassIntroToWizard(setup);
  if (!e2e::Check(wizard != nullptr, "the wizard is shown")) return;
  HWND message = e2e::WaitForControl(wizard, "Static", kOlderSetupVersion);
  if (!e2e::Check(message != nullptr, "the refusal is shown")) return;
  HWND next = e2e::FindControl(wizard, "Button", "Weiter");
  HWND cancel = e2e::FindControl(wizard, "Button", "Abbruch");
  if (!e2e::Check(next != nullptr && cancel != nullptr, "Weiter and Abbruch are there")) return;
  e2e::Check(e2e::WaitForEnabled(wizard, next, false), "Weiter is disabled");
  for (int number = 1; number <= 3; ++number) {
    e2e::Check(e2e::FileExists(IntroPicture(number)),
               "intro picture " + std::to_string(number) + " is staged while the wizard shows");
  }

  // Read until the refusal is painted: its field pale, its text magenta.
  std::vector<e2e::Pixel> pixels;
  int field = 0;
  int magenta = 0;
  const DWORD start = GetTickCount();
  do {
    pixels = e2e::CaptureScreen(e2e::ClientRectOnScreen(message));
    field = 0;
    magenta = 0;
    for (const e2e::Pixel& pixel : pixels) {
      if (Near(pixel, 225, 245, 170, 2)) ++field;
      if (Near(pixel, 255, 0, 255, 60)) ++magenta;
    }
    if (field > static_cast<int>(pixels.size()) / 2 && magenta > 20) break;
    e2e::Sleep(50);
  } while (GetTickCount() - start < 10000);
  if (e2e::Check(!pixels.empty(), "the screen can be read")) {
    e2e::Check(field > static_cast<int>(pixels.size()) / 2,
               "the message's field is pale: " + std::to_string(field) + " of " +
                   std::to_string(pixels.size()) + " pixels");
    e2e::Check(magenta > 20,
               "the message is written in magenta: " + std::to_string(magenta) + " pixels");
  }

  e2e::ClickWithMouse(next);
  e2e::Check(!e2e::WaitForExit(setup, 500).has_value(), "a disabled Weiter does nothing");
  e2e::Check(IsWindowVisible(wizard) != FALSE, "the wizard is still shown");
  e2e::Click(cancel);
  e2e::ExpectExitCodeZero(setup, "Abbruch");
  for (int number = 1; number <= 3; ++number) {
    e2e::Check(!e2e::FileExists(IntroPicture(number)),
               "intro picture " + std::to_string(number) + " is removed");
  }
}
