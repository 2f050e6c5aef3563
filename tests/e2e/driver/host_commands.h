// Shapes of the file system that only the host can make under Wine (a Linux symbolic link to a
// folder, which Windows programs see as a junction; a hard link), made by shell commands that
// a Windows program starts on the host.
#pragma once

#include <string>

#include "wine_host.h"

namespace e2e {

using wine_host::ShellQuoted;
using wine_host::UnixPath;
// Runs a shell command on the host and waits (up to 30 s) for it: true when it succeeded.
bool RunOnHost(const std::string& command);

}  // namespace e2e
