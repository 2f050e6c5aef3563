// Shapes of the file system that only the host can make under Wine (a Linux symbolic link to a
// folder, which Windows programs see as a junction; a hard link), made by shell commands that
// a Windows program starts on the host.
#pragma once

#include <string>

namespace e2e {

// The Linux path behind a Windows path; empty when not under Wine.
std::string UnixPath(const std::string& windowsPath);
// Runs a shell command on the host and waits (up to 30 s) for it: true when it succeeded.
bool RunOnHost(const std::string& command);
// The text in single quotes for the shell.
std::string ShellQuoted(const std::string& text);

}  // namespace e2e
