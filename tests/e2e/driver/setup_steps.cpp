/*
 * Shared steps for the end-to-end scenarios that drive the setup through its windows: getting past
 * the intro, waiting for controls to change state, finding the option box beside a label, and
 * ending a run with an expected exit code. Each wait polls with short sleeps up to a time limit. A
 * failure is reported through Check and returned as null or false, so a scenario can stop early.
 * The intro's picture is only read and saved when pictures are wanted.
 */
#include "setup_steps.h"

namespace e2e {
namespace {

// Whether the show has reached its last phase, where it holds its one band at y = 457 with the
// card beside it: the accent colour there and not in the row above.
bool WaitForIntroHold(HWND intro) {
  const auto accent = [](const Pixel& pixel) {
    return pixel.red > 200 && pixel.green < 40 && pixel.blue < 40;
  };
  const DWORD start = GetTickCount();
  do {
    const RECT client = ClientRectOnScreen(intro);
    const std::vector<Pixel> column =
        CaptureScreen({client.left + 31, client.top + 456, client.left + 32, client.top + 458});
    // Two pixels at x = 31, rows 456 and 457: the band is there when the upper one lacks the
    // accent and the lower one has it. A capture of any other size counts as not yet.
    if (column.size() == 2 && !accent(column[0]) && accent(column[1])) return true;
    ::Sleep(20);
  } while (GetTickCount() - start < 60000);
  // After 60 seconds the failed check is returned, so no picture is saved, but the intro is still
  // escaped.
  return Check(false, "the intro reaches its last phase");
}

}  // namespace

bool WaitForEnabled(HWND window, HWND control, bool enabled, int milliseconds) {
  const DWORD start = GetTickCount();
  do {
    if ((IsWindowEnabled(control) != FALSE) == enabled) return true;
    // A posted mouse move gives the window an event, so it reads its page again. Without it the
    // state may never change while the loop waits.
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    ::Sleep(50);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return false;
}

bool WaitForCheck(HWND box, bool checked) {
  // Up to 5000 ms in 20 ms steps, which is 250 reads.
  for (int waited = 0; waited < 5000; waited += 20) {
    if ((SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) == checked) return true;
    ::Sleep(20);
  }
  return false;
}

bool WaitForFocus(HWND window, HWND control, int milliseconds) {
  // The loop ends on a match or on timeout. The focus is read once more afterwards, so a change
  // during the last sleep still counts.
  for (int waited = 0; Focused(window) != control && waited < milliseconds; waited += 20)
    ::Sleep(20);
  return Focused(window) == control;
}

HWND PassIntroToWizard(const Process& setup, int milliseconds) {
  HWND intro = WaitForWindow(kIntroTitle, milliseconds, setup.id);
  if (intro != nullptr && PicturesWanted() && WaitForIntroHold(intro)) SavePicture(intro, "intro");
  // If the intro never came, the wizard wait below still runs, and it usually fails its own check
  // too.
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
  // The class name is compared without regard to case.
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
    // The box must share the label's top edge and lie wholly left of it; the largest left edge
    // wins. For example, boxes at left 10 and 40 beside a label at 60 give the one at 40.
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
