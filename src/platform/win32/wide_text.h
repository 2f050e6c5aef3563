// Text inside the programs is UTF-8, whatever the system's ANSI code page: only then does a German
// text show as written on a Russian Windows, and a folder named with a letter outside the code
// page stay the folder it is. Windows takes and gives text as UTF-16 through the wide calls; these
// are the conversions at that border.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// UTF-16 of a UTF-8 text, for a wide call.
std::wstring Wide(std::string_view text);
// UTF-8 of a UTF-16 text of that many units, or up to its terminating zero when length is -1.
std::string Utf8(const wchar_t* text, int length = -1);

// Gives a window its text; a null window is left alone.
void SetTextOf(HWND window, std::string_view text);

// The user's temporary folder in its long form, ending with a backslash; empty when the system
// gives none.
std::string LongTemporaryFolder();

}  // namespace platform::win32
