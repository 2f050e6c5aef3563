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

// The letter of a UTF-8 text at a position, which moves on past it.
char32_t LetterAt(const std::string& text, std::size_t& at);
// Upper-casing as the system does it for the letters of the Latin, Greek and Cyrillic scripts;
// µ and ƒ stay, as their capitals lie outside the ANSI code page the stand-in has, 1252.
std::string UpperCaseText(const std::string& text);
// The byte of a letter in code page 1252, or 0 where the code page has none.
unsigned char Byte1252(char32_t letter);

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
