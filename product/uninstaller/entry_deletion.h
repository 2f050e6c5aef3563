// Deleting a file or a folder itself, never what a link of its name leads to: the entry is opened
// as itself, checked through its handle, and only then removed.
#pragma once

#include <windows.h>

#include <string>

namespace uninstaller {

enum class Outcome {
  Removed,
  NotThere,    // gone meanwhile
  Kept,        // no longer ours alone: it stays
  BehindLink,  // a link or reached through one by now: it stays
  Failed,
};
struct Removal {
  Outcome outcome = Outcome::NotThere;
  unsigned long error = 0;  // the Windows error code of a failure
};

// A last look at the entry, opened for reading, before it goes: false keeps it.
using AcceptEntry = bool (*)(HANDLE entry, const void* context);

// A link, a junction, an entry of the other kind, or one that accept refuses, is kept. A
// read-only file is ours all the same.
Removal DeleteEntry(std::string path, bool folder, AcceptEntry accept = nullptr,
                    const void* context = nullptr);

}  // namespace uninstaller
