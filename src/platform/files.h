// Files and folders with Windows paths (UTF-8 texts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/owned.h"
#include "platform/windows_names.h"

namespace platform {

// Why a file service failed: the Windows error code (ERROR_SUCCESS when it did not fail).
using FileError = ResultCode;
struct FileStatus {
  FileError error = ERROR_SUCCESS;
  bool Ok() const { return error == ERROR_SUCCESS; }
};

enum class PathKind { Missing, File, Folder };
PathKind QueryPath(const std::string& path);
// True when the path names a folder that is a folder of its own: not a junction or a symbolic
// link (whose entries would be another folder's), and not a file.
bool IsPlainFolder(const std::string& path);

// Size of a file in bytes; -1 when there is no file of that name.
std::int64_t FileSize(const std::string& path);

// Creates one folder level; ERROR_ALREADY_EXISTS when it exists.
FileStatus MakeFolder(const std::string& path);
// True when the folder exists and its entries can be listed.
bool CanListFolder(const std::string& path);
// Names of the entries of a folder (files and folders, without "." and ".."); empty on failure.
std::vector<std::string> ListFolder(const std::string& path);
// Deletes a file.
FileStatus RemoveFile(const std::string& path);
// Deletes a folder with everything in it, resetting each file's attributes to normal first.
FileStatus RemoveFolderTree(const std::string& path);

// How an open file is closed: each implementation of the seam closes its own handles.
struct FileHandleTraits {
  using Handle = std::uintptr_t;
  static void Close(Handle file);
};
// An open file, or why it did not open. Closes itself when it goes out of scope.
struct FileHandle {
  Owned<FileHandleTraits> handle;
  FileError error = ERROR_SUCCESS;  // why it did not open
  bool IsOpen() const { return static_cast<bool>(handle); }
};

// Creates a file or truncates an existing one, for writing; others may read it meanwhile.
FileHandle CreateFileForWriting(const std::string& path);
// Opens a file for writing from its first byte, creating it when missing, without truncating.
FileHandle OpenFileForWriting(const std::string& path);
// Creates a new file for writing, others may read it meanwhile; fails with ERROR_FILE_EXISTS
// when anything has that name already, also a link, however it leads on (or nowhere).
FileHandle CreateNewFile(const std::string& path);
// Moves a file to another name in the same folder, replacing what has that name: a link is
// replaced itself, and whatever it led to is left alone.
FileStatus ReplaceByMove(const std::string& from, const std::string& to);
// Opens an existing file for reading; others may read and write it meanwhile.
FileHandle OpenFileForReading(const std::string& path);
// How many bytes a read or write moved, and why it stopped short when it did.
struct Transfer {
  std::size_t bytes = 0;
  FileError error = ERROR_SUCCESS;
};
// Writes bytes at the current position; all of them unless an error stops it.
Transfer WriteToFile(const FileHandle& file, const void* data, std::size_t size);
// Reads up to size bytes from the current position; fewer at the end of the file.
Transfer ReadFromFile(const FileHandle& file, void* data, std::size_t size);
// Moves the position to the given offset from the start; false on failure.
bool SeekInFile(const FileHandle& file, std::uint64_t offset);
// Closes the file; the handle is empty afterwards. Closing an empty handle does nothing.
inline void CloseFile(FileHandle& file) {
  file.handle.reset();
}

// Whole-file conveniences built on the calls above.
FileStatus WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// A file written under a fresh name of its own beside its destination and moved over the
// destination's name once complete. Whatever had that name (a link, a second name of another
// file, a name that reappeared meanwhile) is replaced, never written through, and the name never
// holds a file cut short.
struct FreshFile {
  FileHandle file;        // open for writing until placed or discarded
  std::string path;       // the destination
  std::string freshPath;  // where it is written meanwhile
};
// Creates the fresh file beside path, under a name no longer than path's own last part (a path
// that fits, fits with it); file.error tells why when it is not open.
FreshFile CreateFreshFile(const std::string& path);
// Closes the file and moves it over its destination; on failure the fresh file is removed.
FileStatus PlaceFreshFile(FreshFile& fresh);
// Closes and removes the fresh file; the destination stays as it was.
void DiscardFreshFile(FreshFile& fresh);
// The bytes as a new file of its own under the name, through a fresh file.
FileStatus ReplaceWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace platform
