// System DLLs from the system folder only. A program started from a folder that others can
// write to (a download folder, the temporary folder) must not load a DLL of a system name that
// was put beside it: the setup and the uninstaller run with administrator rights. The programs
// import only kernel32, advapi32 and the C runtime directly; every other system DLL is
// delay-loaded, and its first call loads it through LoadSystemLibrary.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Makes every later load by name search the system folder only, also the loads that system
// DLLs make themselves (the theme library at the first window). Harmless to repeat.
void RestrictLibrarySearch();

// Loads a DLL of the system by its file name, from the system folder only; null when it is not
// there.
HMODULE LoadSystemLibrary(const char* name);

}  // namespace platform::win32
