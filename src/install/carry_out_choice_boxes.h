// The boxes with which the dispatch refuses or asks, and its way out of the setup.
#pragma once

#include <string>

namespace install {

// The "ABBRUCH" box with pendingMessage, an OK button and the error icon, above all windows;
// pendingMessage rests afterwards.
void ShowRefusal();
// The "ORDNER?" box with pendingMessage, the buttons Ja and Nein and the warning icon, above all
// windows; pendingMessage rests afterwards. True only for Ja.
bool AskAboutFolder();

// Removes the staged intro pictures and ends the setup.
[[noreturn]] void LeaveSetup();

// Creates the last level of a folder, its trailing separators and blanks dropped first; false
// when it could not be made.
bool CreateLastFolderLevel(const std::string& folder);

}  // namespace install
