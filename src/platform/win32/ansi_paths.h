// Folders from the system in a form the ANSI calls can open. Asked through an ANSI call, the
// system spells a folder whose name holds a letter outside the ANSI code page with a look-alike
// ("Łukasz" on a German Windows comes back as "Lukasz"): a folder that does not exist. So the
// programs ask through the wide calls and convert only where every letter survives; otherwise
// they take the folder's short form, plain ASCII where the volume keeps short names.
#pragma once

#include <string>

namespace platform::win32 {

// The path in the ANSI code page, or its short form where the code page cannot spell it; empty
// when neither names it (no short names on that volume, or the path does not exist).
std::string AnsiPath(const wchar_t* path);

// The user's temporary folder in its long form, spelled as AnsiPath does, ending with a
// backslash; empty when the system gives none or it cannot be spelled.
std::string AnsiTemporaryFolder();

}  // namespace platform::win32
