// Which generation of Windows the setup runs on: Windows XP (5.1) and later, or the older ones
// (95, 98, ME, NT 4, 2000) whose Start menu gets a product folder and which have no uninstall
// entry of the setup.
#pragma once

namespace install {

// A version that cannot be asked for counts as a current system.
bool IsWindowsXpOrLater();

}  // namespace install
