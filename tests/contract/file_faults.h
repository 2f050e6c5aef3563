// File-system shapes and faults the file tests need, made the way each side can: the stand-in
// through its test control; Windows through the system itself or, under Wine, through Linux
// commands on the folders behind drive C: (a link, an immutable folder, a small tmpfs). Each
// returns false when its side cannot make it; a test then skips.
#pragma once

#include <cstdint>
#include <string>

namespace contract {

// Another process holds the existing file open without sharing until ReleaseHeldFiles.
bool HoldFileOpen(const std::string& path);
void ReleaseHeldFiles();

// Sets the read-only attribute of an existing file.
bool MarkReadOnly(const std::string& path);

// A folder link (symbolic link or junction) at link that leads to the folder target.
bool MakeFolderLink(const std::string& link, const std::string& target);
// Whether the system removes a folder link as a link. Wine cannot: it sees the target's entries
// and reports the link not empty.
bool FolderLinksCanBeRemoved();

// A second name (a hard link) at name for the existing file existing: both names lead to the
// same bytes.
bool MakeSecondName(const std::string& name, const std::string& existing);

// Ends what the faults above left behind: held files, links, refused rights.
void UndoFileFaults();

// Creating files or folders directly in the folder fails (no rights) until AllowCreationIn.
bool RefuseCreationIn(const std::string& folder);
void AllowCreationIn(const std::string& folder);

// Makes the folder, on a volume with room for about that many bytes, until EndSpaceLimit.
bool LimitSpace(const std::string& folder, std::int64_t bytes);
void EndSpaceLimit(const std::string& folder);

// Windows only: a small program that notes how it was started (its command line and working
// folder, one line per start) in "started.txt" beside itself; empty when none was given.
void SetProbeProgram(const std::string& path);
const std::string& ProbeProgram();

}  // namespace contract
