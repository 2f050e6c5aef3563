// Under Wine a Windows test program can start Linux programs on the host, but gets no handle to
// wait on: a command leaves a note file instead, which the caller polls for. This makes the
// shapes of the file system that only the host can make (a Linux symbolic link to a folder, a
// hard link, an immutable folder, a small disk).
#pragma once

#include <string>

namespace wine_host {

// The Linux path behind a Windows path; empty when not under Wine.
std::string UnixPath(const std::string& windowsPath);
// The text in single quotes for the shell.
std::string ShellQuoted(const std::string& text);
// Runs a shell command on the host and waits (up to 30 s) for its note, written into
// noteFolder (a Windows folder ending with a backslash): true when the command succeeded.
bool RunOnHost(const std::string& command, const std::string& noteFolder);

}  // namespace wine_host
