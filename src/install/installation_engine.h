// The installation engine: copies the program's files out of the setup, writes the installation
// record, the shell integration and the uninstall entry, shows its progress and offers to start
// the installed program. Every way through it ends the setup.
#pragma once

#include <cstdint>
#include <string>

namespace install {

// targetFolder ends with a backslash; createDesktopLink 1 asks for the desktop link;
// installChoice is the wizard's choice that led here (1, 6, 7, 8 new installation; 2, 3, 4 work
// on the existing one); registerFileType non-zero associates ".lmk" with the program.
[[noreturn]] void RunInstallation(const std::string& targetFolder, int createDesktopLink,
                                  std::int32_t installChoice, int registerFileType);

}  // namespace install
