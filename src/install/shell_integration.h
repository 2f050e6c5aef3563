// The installed program in the Windows shell: its Start-menu entries, its desktop link and the
// file type of its documents (".lmk"). None of these steps stops the installation.
#pragma once

#include <string>

#include "install/progress_window.h"

namespace install {

// The places the engine worked out at its start. Folder texts end with a backslash; the empty
// text means the folder was not found.
struct ShellPlaces {
  std::string targetFolder;
  std::string programsBase;      // the all-users programs folder, else the user's
  std::string commonMenuFolder;  // programsBase + "QVDLumorak\", or empty
  std::string temporaryFolder;
};

// The product's own folder in a programs folder; empty when the programs folder is.
std::string ProductMenuFolder(const std::string& programsFolder);
// Deletes the product's folder of a programs folder with everything in it; only ever that
// folder, and nothing when the programs folder was not found.
void RemoveProductMenuFolder(const std::string& programsFolder);

// Windows XP and later: one link in the programs folder; older Windows: a product folder with
// the program, its removal and its help. Tells the user with an abort box when it fails; true
// (and the 35 % state shown) when it succeeded.
bool CreateStartMenuEntries(const ShellPlaces& places, const ProgressWindow& progress);

// Replaces a desktop link left by an earlier installation, on either desktop, and makes one
// when asked to. Returns createDesktopLink, turned on when an old link was found.
int ReplaceDesktopLink(const std::string& targetFolder, int createDesktopLink,
                       const ProgressWindow& progress);

// Writes the program identifier with its open command; with registerFileType, also ".lmk"
// unless some program owns it already.
void RegisterDocumentFileType(const std::string& targetFolder, int registerFileType,
                              const ProgressWindow& progress);

}  // namespace install
