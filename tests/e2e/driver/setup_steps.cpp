#include "setup_steps.h"

namespace e2e {

HWND PassIntroToWizard(const Process& setup, int milliseconds) {
  HWND intro = WaitForWindow(kIntroTitle, milliseconds, setup.id);
  if (Check(intro != nullptr, "the intro is shown")) PressKey(intro, VK_ESCAPE);
  HWND wizard = WaitForWindow(kWizardTitle, milliseconds, setup.id);
  Check(wizard != nullptr, "the wizard follows the intro");
  return wizard;
}

void ExpectExitCodeZero(const Process& setup, const std::string& after) {
  const auto code = WaitForExit(setup, 20000);
  if (Check(code.has_value(), "the setup ends after " + after)) {
    CheckEqual(*code, 0u, "exit code after " + after);
  }
}

void ClickAndExpectExitCodeZero(const Process& setup, HWND window, const std::string& button) {
  HWND control = WaitForControl(window, "Button", button);
  if (!Check(control != nullptr, "the window has " + button)) return;
  Click(control);
  ExpectExitCodeZero(setup, button);
}

namespace {

bool IsOptionBox(HWND control) {
  if (lstrcmpiA(ClassOf(control).c_str(), "Button") != 0) return false;
  const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_CHECKBOX ||
         type == BS_AUTOCHECKBOX;
}

}  // namespace

// The option box a user sees beside a label: on the label's line, the nearest to its left.
HWND OptionBeside(HWND window, const std::string& labelText) {
  HWND label = WaitForControl(window, "Static", labelText);
  if (!Check(label != nullptr, "the page shows \"" + labelText + "\"")) return nullptr;
  RECT text{};
  GetWindowRect(label, &text);
  HWND nearest = nullptr;
  RECT nearestRect{};
  for (HWND control : Descendants(window)) {
    RECT box{};
    GetWindowRect(control, &box);
    if (IsOptionBox(control) && box.top == text.top && box.right <= text.left &&
        (nearest == nullptr || box.left > nearestRect.left)) {
      nearest = control;
      nearestRect = box;
    }
  }
  Check(nearest != nullptr, "an option box beside \"" + labelText + "\"");
  return nearest;
}

}  // namespace e2e
