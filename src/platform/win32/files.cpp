#include "platform/files.h"

#include <algorithm>

#include "platform/utf8.h"
#include "platform/win32/handles.h"
#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

using win32::Utf8;
using win32::Wide;

// The wide calls take longer paths than the ANSI calls did (under Wine, and wherever long paths
// are enabled); the programs keep to MAX_PATH, so that a path means the same on every system.
constexpr FileError kTooLong = ERROR_FILENAME_EXCED_RANGE;
bool Fits(const std::string& path) {
  return LetterCount(path) < MAX_PATH;
}

HANDLE Handle(const FileHandle& file) {
  return reinterpret_cast<HANDLE>(file.handle.get());
}

FileHandle Open(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  FileHandle file;
  if (!Fits(path)) {
    file.error = kTooLong;
    return file;
  }
  HANDLE handle = CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    file.handle.reset(reinterpret_cast<std::uintptr_t>(handle));
  } else {
    file.error = static_cast<FileError>(GetLastError());
  }
  return file;
}

// The status of a call that reports failure with FALSE and GetLastError.
FileStatus StatusOf(BOOL succeeded) {
  return {succeeded ? ERROR_SUCCESS : static_cast<FileError>(GetLastError())};
}

DWORD AttributesOf(const std::string& path) {
  return Fits(path) ? GetFileAttributesW(Wide(path).c_str()) : INVALID_FILE_ATTRIBUTES;
}

// The first entry of a folder, whose path may end with a backslash or not.
win32::FileSearch SearchFolder(const std::string& folder, WIN32_FIND_DATAW& entry) {
  if (!Fits(folder)) return {};
  const bool ended = !folder.empty() && folder.back() == '\\';
  return win32::FileSearch(FindFirstFileW(Wide(folder + (ended ? "*" : "\\*")).c_str(), &entry));
}

}  // namespace

PathKind QueryPath(const std::string& path) {
  const DWORD attributes = AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

bool IsPlainFolder(const std::string& path) {
  // Asked without the trailing backslash: with it, a symbolic link may be followed to its target.
  std::string name = path;
  while (name.size() > 3 && (name.back() == '\\' || name.back() == '/'))
    name.pop_back();
  const DWORD attributes = AttributesOf(name);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

std::int64_t FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!Fits(path) || !GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    return -1;
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return -1;
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

FileStatus MakeFolder(const std::string& path) {
  return Fits(path) ? StatusOf(CreateDirectoryW(Wide(path).c_str(), nullptr))
                    : FileStatus{kTooLong};
}

bool CanListFolder(const std::string& path) {
  WIN32_FIND_DATAW entry{};
  return static_cast<bool>(SearchFolder(path, entry));
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  const win32::FileSearch search = SearchFolder(path, entry);
  if (!static_cast<bool>(search)) return names;
  do {
    const std::string name = Utf8(entry.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search.get(), &entry));
  return names;
}

FileStatus RemoveFile(const std::string& path) {
  return Fits(path) ? StatusOf(DeleteFileW(Wide(path).c_str())) : FileStatus{kTooLong};
}

namespace {

// A path naming a drive or share as a whole ("C:\", "\\server\share"), or a device path: never
// emptied. The path is the full one, without trailing backslashes.
bool IsRootOrDevice(const std::string& full) {
  if (full.size() <= 3) return true;
  if (full.compare(0, 2, "\\\\") != 0) return false;
  if (full[2] == '?' || full[2] == '.') return true;
  return std::count(full.begin(), full.end(), '\\') <= 3;
}

struct Child {
  std::string path;
  DWORD attributes = 0;
};

std::vector<Child> ChildrenOf(const std::string& folder) {
  std::vector<Child> children;
  WIN32_FIND_DATAW entry{};
  const win32::FileSearch search = SearchFolder(folder, entry);
  if (!static_cast<bool>(search)) return children;
  do {
    const std::string name = Utf8(entry.cFileName);
    if (name != "." && name != "..")
      children.push_back({folder + "\\" + name, entry.dwFileAttributes});
  } while (FindNextFileW(search.get(), &entry));
  return children;
}

bool IsFolderLink(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Empties and removes a real folder. A link inside (junction or symbolic link) is removed as a
// link and never entered, so nothing outside the tree is touched; files lose their attributes
// first so that read-only ones go too. The first failure is reported.
FileStatus RemoveTree(const std::string& folder) {
  FileStatus status;
  for (const Child& child : ChildrenOf(folder)) {
    const std::wstring path = Wide(child.path);
    FileStatus removed;
    if (IsFolderLink(child.attributes)) {
      removed = StatusOf(RemoveDirectoryW(path.c_str()));
    } else if ((child.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      removed = RemoveTree(child.path);
    } else {
      // A file link's attributes would be its target's: it is only deleted.
      if ((child.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      removed = StatusOf(DeleteFileW(path.c_str()));
    }
    if (status.Ok()) status = removed;
  }
  const std::wstring own = Wide(folder);
  SetFileAttributesW(own.c_str(), FILE_ATTRIBUTE_NORMAL);
  const FileStatus removed = StatusOf(RemoveDirectoryW(own.c_str()));
  return status.Ok() ? removed : status;
}

}  // namespace

FileStatus RemoveFolderTree(const std::string& path) {
  if (path.find_first_not_of(' ') == std::string::npos) return {ERROR_PATH_NOT_FOUND};
  // "." and ".." are resolved first, so that no spelling of a drive root gets past the check.
  wchar_t full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameW(Wide(path).c_str(), MAX_PATH, full, nullptr);
  if (length == 0) return {static_cast<FileError>(GetLastError())};
  if (length >= MAX_PATH) return {ERROR_FILENAME_EXCED_RANGE};
  std::string folder = Utf8(full);
  while (folder.size() > 3 && folder.back() == '\\')
    folder.pop_back();
  const DWORD attributes = AttributesOf(folder);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const FileError error = static_cast<FileError>(GetLastError());
    return {error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error};
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsRootOrDevice(folder)) {
    return {ERROR_ACCESS_DENIED};
  }
  if (IsFolderLink(attributes)) return StatusOf(RemoveDirectoryW(Wide(folder).c_str()));
  return RemoveTree(folder);
}

FileHandle CreateFileForWriting(const std::string& path) {
  return Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

FileHandle OpenFileForWriting(const std::string& path) {
  return Open(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
}

FileHandle CreateNewFile(const std::string& path) {
  return Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
}

FileStatus ReplaceByMove(const std::string& from, const std::string& to) {
  // Without MOVEFILE_COPY_ALLOWED: a copy would write into whatever the name leads to.
  if (!Fits(from) || !Fits(to)) return {kTooLong};
  return StatusOf(MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING));
}

FileHandle OpenFileForReading(const std::string& path) {
  return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

Transfer WriteToFile(const FileHandle& file, const void* data, std::size_t size) {
  Transfer transfer;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (transfer.bytes < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - transfer.bytes, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(Handle(file), bytes + transfer.bytes, chunk, &written, nullptr)) {
      transfer.error = static_cast<FileError>(GetLastError());
      break;
    }
    if (written == 0) {
      transfer.error = ERROR_DISK_FULL;
      break;
    }
    transfer.bytes += written;
  }
  return transfer;
}

Transfer ReadFromFile(const FileHandle& file, void* data, std::size_t size) {
  Transfer transfer;
  auto* bytes = static_cast<std::uint8_t*>(data);
  while (transfer.bytes < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - transfer.bytes, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(Handle(file), bytes + transfer.bytes, chunk, &read, nullptr)) {
      transfer.error = static_cast<FileError>(GetLastError());
      break;
    }
    if (read == 0) break;
    transfer.bytes += read;
  }
  return transfer;
}

bool SeekInFile(const FileHandle& file, std::uint64_t offset) {
  LARGE_INTEGER distance{};
  distance.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(Handle(file), distance, nullptr, FILE_BEGIN) != 0;
}

void FileHandleTraits::Close(Handle file) {
  CloseHandle(reinterpret_cast<HANDLE>(file));
}

}  // namespace platform
