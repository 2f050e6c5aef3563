// Shared pieces of the headless stand-in's modules. Not for tests: they use control.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/control.h"

namespace headless::internal {

// Each module's part of Reset().
void ResetProcess();
void ResetRegistry();
void ResetFiles();
void ResetMessageBoxes();
void ResetGui();
void ResetText();
void ResetEmbedded();
void ResetShell();  // after ResetFiles: it makes the special folders
void ResetTrace();

// Adds to the trace that tests read (control.h, Trace), stamped with the virtual clock.
void Note(TraceKind kind, int windowOrControl, const std::string& text, std::uint32_t value,
          bool painted = true);

// Upper-casing by the rules of code page 1252, as the system does it for ANSI texts.
std::string UpperCase1252(const std::string& text);

// The folder a folder tree opens at for a wanted one: the deepest part of it that exists, spelt
// as the file system keeps the names; "" (the computer's entry) when not even its drive exists.
std::string FolderTreeOpenedAt(const std::string& folder);

// The screen's pixels per inch as the test set it.
int PixelsPerInch();

// True on the thread that RunProcess started for the program.
bool OnProcessThread();
// Stops the program's process because a test left it waiting for something no script gives.
[[noreturn]] void StopProcess(unsigned exitCode, const std::string& failure);

// Called on a process end: windows closed, files and keys of the process released.
void EndProcessGui();
void EndProcessFiles();

}  // namespace headless::internal
