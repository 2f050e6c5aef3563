// The stand-in's file system: in memory, with Windows paths that compare without letter case.
// Drive C:\ exists from the start. Sharing follows the setup's use: a file open for writing
// lets others read but not write or delete; a file that "another process" locked can be neither
// opened nor deleted.
#include <algorithm>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/headless/control.h"
#include "platform/headless/internal.h"

namespace headless {
namespace {

struct Entry {
  std::string name;  // as created
  bool folder = false;
  std::vector<std::uint8_t> bytes;
};

struct OpenFile {
  std::string key;
  bool write = false;
  std::size_t position = 0;
};

struct FileSystem {
  std::map<std::string, Entry> entries;  // by normalised upper-case path
  std::map<std::uintptr_t, OpenFile> open;
  std::uintptr_t nextHandle = 0x100;
  std::set<std::string> refusedFolders;
  std::set<std::string> locked;
  std::int64_t bytesUntilFull = -1;
};

FileSystem& F() {
  static FileSystem files;
  return files;
}

// "c:/a\\b\\" -> "C:\\A\\B"; a drive root keeps its backslash. Relative paths count from C:\.
// Paths with "." or ".." parts or without a drive come out empty (not found).
std::string Normalise(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '/', '\\');
  if (p.size() < 2 || p[1] != ':') p = "C:\\" + p;
  if (p.size() == 2) p += '\\';
  if (p[2] != '\\') return {};
  std::string out = p.substr(0, 3);
  std::string part;
  for (std::size_t i = 3; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '\\') {
      if (part == "." || part == "..") return {};
      if (!part.empty()) {
        if (out.back() != '\\') out += '\\';
        out += part;
      }
      part.clear();
    } else {
      part += p[i];
    }
  }
  return internal::UpperCase1252(out);
}

std::string Parent(const std::string& key) {
  const std::size_t slash = key.rfind('\\');
  if (key.size() <= 3 || slash == std::string::npos) return {};
  return slash == 2 ? key.substr(0, 3) : key.substr(0, slash);
}

std::string LastPart(const std::string& path) {
  std::string p = path;
  while (!p.empty() && (p.back() == '\\' || p.back() == '/'))
    p.pop_back();
  const std::size_t slash = p.find_last_of("\\/");
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

Entry* Lookup(const std::string& key) {
  auto it = F().entries.find(key);
  return it == F().entries.end() ? nullptr : &it->second;
}

bool OpenForWriting(const std::string& key) {
  return std::any_of(F().open.begin(), F().open.end(),
                     [&](const auto& item) { return item.second.key == key && item.second.write; });
}

bool OpenAtAll(const std::string& key) {
  return std::any_of(F().open.begin(), F().open.end(),
                     [&](const auto& item) { return item.second.key == key; });
}

// Why a new entry may not be made at key: its parent folder is missing or refused.
platform::FileError CreationError(const std::string& key) {
  const std::string parent = Parent(key);
  const Entry* folder = Lookup(parent);
  if (parent.empty() || folder == nullptr || !folder->folder) return platform::ERROR_PATH_NOT_FOUND;
  if (F().refusedFolders.count(parent) != 0) return platform::ERROR_ACCESS_DENIED;
  return platform::ERROR_SUCCESS;
}

bool Locked(const std::string& key) {
  return F().locked.count(key) != 0;
}

platform::FileHandle Failed(platform::FileError error) {
  platform::FileHandle file;
  file.error = error;
  return file;
}

platform::FileHandle Open(const std::string& key, bool write) {
  platform::FileHandle file;
  file.handle = F().nextHandle++;
  F().open[file.handle] = OpenFile{key, write, 0};
  return file;
}

}  // namespace

void internal::ResetFiles() {
  F() = FileSystem{};
  F().entries["C:\\"] = Entry{"C:\\", true, {}};
  // The folders a fresh machine has: the default temporary folder and its parents.
  for (const char* folder :
       {"C:\\Users", "C:\\Users\\Tester", "C:\\Users\\Tester\\AppData",
        "C:\\Users\\Tester\\AppData\\Local", "C:\\Users\\Tester\\AppData\\Local\\Temp"}) {
    platform::MakeFolder(folder);
  }
}

void internal::EndProcessFiles() {
  F().open.clear();
}

void RefuseCreationIn(const std::string& folder) {
  F().refusedFolders.insert(Normalise(folder));
}

void SetDiskFullAfter(std::int64_t bytes) {
  F().bytesUntilFull = bytes;
}

void LockFile(const std::string& path, bool locked) {
  if (locked) {
    F().locked.insert(Normalise(path));
  } else {
    F().locked.erase(Normalise(path));
  }
}

void AddDrive(const std::string& root) {
  const std::string key = Normalise(root);
  if (key.size() == 3) F().entries[key] = Entry{key, true, {}};
}

int OpenFileCount() {
  return static_cast<int>(F().open.size());
}

}  // namespace headless

namespace platform {

using headless::F;
using headless::Lookup;
using headless::Normalise;

PathKind QueryPath(const std::string& path) {
  const headless::Entry* entry = Lookup(Normalise(path));
  if (entry == nullptr) return PathKind::Missing;
  return entry->folder ? PathKind::Folder : PathKind::File;
}

std::int64_t FileSize(const std::string& path) {
  const headless::Entry* entry = Lookup(Normalise(path));
  if (entry == nullptr || entry->folder) return -1;
  return static_cast<std::int64_t>(entry->bytes.size());
}

FileStatus MakeFolder(const std::string& path) {
  const std::string key = Normalise(path);
  if (key.empty()) return {ERROR_PATH_NOT_FOUND};
  if (Lookup(key) != nullptr) return {ERROR_ALREADY_EXISTS};
  if (const FileError error = headless::CreationError(key)) return {error};
  F().entries[key] = headless::Entry{headless::LastPart(path), true, {}};
  return {};
}

bool CanListFolder(const std::string& path) {
  const headless::Entry* entry = Lookup(Normalise(path));
  return entry != nullptr && entry->folder;
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  const std::string key = Normalise(path);
  if (!CanListFolder(path)) return names;
  for (const auto& [entryKey, entry] : F().entries) {
    if (entryKey != key && headless::Parent(entryKey) == key) names.push_back(entry.name);
  }
  return names;
}

FileStatus RemoveFile(const std::string& path) {
  const std::string key = Normalise(path);
  const headless::Entry* entry = Lookup(key);
  if (entry == nullptr) {
    return {headless::CreationError(key) == ERROR_PATH_NOT_FOUND ? ERROR_PATH_NOT_FOUND
                                                                 : ERROR_FILE_NOT_FOUND};
  }
  if (entry->folder) return {ERROR_ACCESS_DENIED};
  if (headless::Locked(key) || headless::OpenAtAll(key)) return {ERROR_SHARING_VIOLATION};
  F().entries.erase(key);
  return {};
}

FileStatus RemoveFolderTree(const std::string& path) {
  const std::string key = Normalise(path);
  const headless::Entry* entry = Lookup(key);
  if (entry == nullptr) return {ERROR_PATH_NOT_FOUND};
  if (!entry->folder || key.size() <= 3) return {ERROR_ACCESS_DENIED};
  FileStatus status;
  for (const std::string& name : ListFolder(path)) {
    const std::string child = key + "\\" + name;
    const FileStatus removed =
        QueryPath(child) == PathKind::Folder ? RemoveFolderTree(child) : RemoveFile(child);
    if (status.Ok()) status = removed;
  }
  if (!status.Ok()) return status;
  F().entries.erase(key);
  return {};
}

namespace {

// Opens for writing, making the file when missing; truncate empties an existing one.
FileHandle OpenWriter(const std::string& path, bool truncate) {
  const std::string key = Normalise(path);
  if (key.empty()) return headless::Failed(ERROR_PATH_NOT_FOUND);
  headless::Entry* entry = Lookup(key);
  if (entry != nullptr) {
    if (entry->folder) return headless::Failed(ERROR_ACCESS_DENIED);
    if (headless::Locked(key) || headless::OpenForWriting(key)) {
      return headless::Failed(ERROR_SHARING_VIOLATION);
    }
    if (truncate) entry->bytes.clear();
  } else {
    if (const FileError error = headless::CreationError(key)) return headless::Failed(error);
    F().entries[key] = headless::Entry{headless::LastPart(path), false, {}};
  }
  return headless::Open(key, true);
}

}  // namespace

FileHandle CreateFileForWriting(const std::string& path) {
  return OpenWriter(path, true);
}

FileHandle OpenFileForWriting(const std::string& path) {
  return OpenWriter(path, false);
}

FileHandle OpenFileForReading(const std::string& path) {
  const std::string key = Normalise(path);
  const headless::Entry* entry = Lookup(key);
  if (entry == nullptr) {
    return headless::Failed(key.empty() || headless::CreationError(key) == ERROR_PATH_NOT_FOUND
                                ? ERROR_PATH_NOT_FOUND
                                : ERROR_FILE_NOT_FOUND);
  }
  if (entry->folder) return headless::Failed(ERROR_ACCESS_DENIED);
  if (headless::Locked(key)) return headless::Failed(ERROR_SHARING_VIOLATION);
  return headless::Open(key, false);
}

Transfer WriteToFile(const FileHandle& file, const void* data, std::size_t size) {
  auto it = F().open.find(file.handle);
  if (it == F().open.end()) return {0, ERROR_INVALID_HANDLE};
  if (!it->second.write) return {0, ERROR_ACCESS_DENIED};
  headless::Entry* entry = Lookup(it->second.key);
  if (entry == nullptr) return {0, ERROR_INVALID_HANDLE};
  std::size_t count = size;
  if (F().bytesUntilFull >= 0) {
    count = std::min<std::size_t>(count, static_cast<std::size_t>(F().bytesUntilFull));
    F().bytesUntilFull -= static_cast<std::int64_t>(count);
  }
  std::size_t& position = it->second.position;
  if (entry->bytes.size() < position + count) entry->bytes.resize(position + count);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::copy(bytes, bytes + count, entry->bytes.begin() + static_cast<std::ptrdiff_t>(position));
  position += count;
  return {count, count < size ? ERROR_DISK_FULL : ERROR_SUCCESS};
}

Transfer ReadFromFile(const FileHandle& file, void* data, std::size_t size) {
  auto it = F().open.find(file.handle);
  if (it == F().open.end()) return {0, ERROR_INVALID_HANDLE};
  const headless::Entry* entry = Lookup(it->second.key);
  if (entry == nullptr) return {0, ERROR_INVALID_HANDLE};
  std::size_t& position = it->second.position;
  if (position >= entry->bytes.size()) return {};
  const std::size_t count = std::min(size, entry->bytes.size() - position);
  std::copy_n(entry->bytes.begin() + static_cast<std::ptrdiff_t>(position), count,
              static_cast<std::uint8_t*>(data));
  position += count;
  return {count, ERROR_SUCCESS};
}

bool SeekInFile(const FileHandle& file, std::uint64_t offset) {
  auto it = F().open.find(file.handle);
  if (it == F().open.end()) return false;
  it->second.position = static_cast<std::size_t>(offset);
  return true;
}

void CloseFile(FileHandle& file) {
  if (file.handle != 0) F().open.erase(file.handle);
  file.handle = 0;
}

}  // namespace platform
