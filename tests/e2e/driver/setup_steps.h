// Steps that many scenarios take with the setup under test.
#pragma once

#include <string>

#include "harness.h"

namespace e2e {

inline constexpr const char* kWizardTitle = "SETUP - QVDLumorak";
// The intro window's title while the show plays, and once it offers its buttons.
inline constexpr const char* kIntroTitle =
    "Willkommen zu - Welcome to - QVDLumorak V001.001.018 - Zum abbrechen <ESC> drücken oder "
    "Fenster schließen";
inline constexpr const char* kIntroEndingTitle =
    "Willkommen zu - Welcome to - QVDLumorak V001.001.018 - Zum abbrechen <ESC> drücken, "
    "Fenster schließen oder Button betätigen";

// Gets past the intro as a user does: waits for it, presses Escape (its buttons then go by
// themselves within half a second) and waits for the wizard. The wizard, or null (a failed
// check) when it does not come within the time.
HWND PassIntroToWizard(const Process& setup, int milliseconds = 30000);

// Waits for the setup to end after the named step and checks its exit code of 0.
void ExpectExitCodeZero(const Process& setup, const std::string& after);
// Clicks the button of that text in a window of the setup and expects the setup to end with 0.
void ClickAndExpectExitCodeZero(const Process& setup, HWND window, const std::string& button);

// Waits until the control's enabled state is the expected one. The wizard reads its page after
// every event, so the user moves the mouse over the window while waiting.
bool WaitForEnabled(HWND window, HWND control, bool enabled, int milliseconds = 5000);
// Waits until the box or option shows that check mark.
bool WaitForCheck(HWND box, bool checked);
// Waits until the control has the keyboard in its window.
bool WaitForFocus(HWND window, HWND control, int milliseconds = 3000);

// The option box (radio option or check box) a user sees beside a label of the window: on the
// label's line, the nearest to its left.
HWND OptionBeside(HWND window, const std::string& labelText);

}  // namespace e2e
