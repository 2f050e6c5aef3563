// The stand-in's file system: in memory, with Windows paths that compare without letter case.
// Drive C:\ exists from the start. Sharing follows the setup's use: a file open for writing
// lets others read but not write or delete; a file that "another process" locked can be neither
// opened nor deleted. Paths are read as the calls of Windows read them: 260 letters and
// more are refused, "." and ".." parts are resolved in the text before anything is looked up,
// trailing dots and blanks of the last part are dropped. A folder link stands for its target
// when a path passes through it, and is removed as a link, never emptied. A file link (a second
// name of a file, as a hard link is) is read and written through, and removed or replaced by a
// move as a name of its own. Only files are moved.
#include <algorithm>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/headless/control.h"
#include "platform/headless/internal.h"
#include "platform/utf8.h"

namespace headless {
namespace {

struct Entry {
  std::string name;  // as created
  bool folder = false;
  bool readOnly = false;
  std::string linkTarget;  // a folder link: the path it leads to, as given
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
  std::uint32_t writeDuration = 0;
};

FileSystem& F() {
  static FileSystem files;
  return files;
}

// The longest path the calls take, in letters: MAX_PATH with its terminating zero.
constexpr std::size_t kLongestPath = 259;

// "c:/a\\.\b\x\..\c. " -> "C:\A\B\C"; a drive root keeps its backslash; ".." stops at
// the root. Paths without a drive count from C:\ (the stand-in's only current folder). An empty
// or blank path comes out empty (not found).
std::string Normalise(const std::string& path) {
  if (path.find_first_not_of(' ') == std::string::npos) return {};
  std::string p = path;
  std::replace(p.begin(), p.end(), '/', '\\');
  if (p.size() < 2 || p[1] != ':') p = (p[0] == '\\' ? "C:" : "C:\\") + p;
  const std::string drive = p.substr(0, 2);
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 2; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != '\\') {
      part += p[i];
      continue;
    }
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  }
  if (!parts.empty()) {
    std::string& last = parts.back();
    last.erase(last.find_last_not_of(". ") + 1);
    if (last.empty()) parts.pop_back();
  }
  std::string out = drive + "\\";
  for (const std::string& name : parts)
    out += (out.size() > 3 ? "\\" : "") + name;
  return internal::UpperCaseText(out);
}

std::string Parent(const std::string& key) {
  const std::size_t slash = key.rfind('\\');
  if (key.size() <= 3 || slash == std::string::npos) return {};
  return slash == 2 ? key.substr(0, 3) : key.substr(0, slash);
}

std::string Join(const std::string& folderKey, const std::string& name) {
  return folderKey + (folderKey.size() > 3 ? "\\" : "") + internal::UpperCaseText(name);
}

std::string LastPart(const std::string& path) {
  std::string p = path;
  while (!p.empty() && (p.back() == '\\' || p.back() == '/'))
    p.pop_back();
  const std::size_t slash = p.find_last_of("\\/");
  std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
  last.erase(last.find_last_not_of(". ") + 1);
  return last;
}

Entry* Lookup(const std::string& key) {
  auto it = F().entries.find(key);
  return it == F().entries.end() ? nullptr : &it->second;
}

// A normalised key with every folder link on the way replaced by its target; the last part is
// followed too when followLast says so. Links that lead on through too many links lead nowhere.
std::string Resolve(const std::string& key, bool followLast, int depth = 0) {
  if (key.empty() || depth > 8) return {};
  std::string out = key.substr(0, 3);
  std::size_t at = 3;
  while (at < key.size()) {
    std::size_t end = key.find('\\', at);
    if (end == std::string::npos) end = key.size();
    out = Join(out, key.substr(at, end - at));
    const Entry* entry = Lookup(out);
    if (entry != nullptr && !entry->linkTarget.empty() && (end < key.size() || followLast)) {
      out = Resolve(Normalise(entry->linkTarget), true, depth + 1);
      if (out.empty()) return {};
    }
    at = end + 1;
  }
  return out;
}

// Where a path leads: the key of the name itself (its folders resolved through links), or why
// the path cannot be used at all.
struct Place {
  std::string key;
  platform::FileError error = platform::ERROR_SUCCESS;
};

Place Locate(const std::string& path) {
  if (platform::LetterCount(path) > kLongestPath) return {{}, platform::ERROR_FILENAME_EXCED_RANGE};
  const std::string key = Resolve(Normalise(path), false);
  if (key.empty()) return {{}, platform::ERROR_PATH_NOT_FOUND};
  return {key, platform::ERROR_SUCCESS};
}

// The entry a path names, a folder link followed to its target; null when there is none.
Entry* Found(const std::string& path, std::string* key = nullptr) {
  const Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return nullptr;
  const std::string target = Resolve(place.key, true);
  if (key != nullptr) *key = target;
  return target.empty() ? nullptr : Lookup(target);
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

// Why nothing was found at key: its folder is missing too, or only the name is.
platform::FileError MissingError(const std::string& key) {
  return CreationError(key) == platform::ERROR_PATH_NOT_FOUND ? platform::ERROR_PATH_NOT_FOUND
                                                              : platform::ERROR_FILE_NOT_FOUND;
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
  file.handle.reset(F().nextHandle++);
  F().open[file.handle.get()] = OpenFile{key, write, 0};
  return file;
}

std::vector<std::string> ChildKeys(const std::string& key) {
  std::vector<std::string> children;
  for (const auto& [entryKey, entry] : F().entries) {
    if (entryKey != key && Parent(entryKey) == key) children.push_back(entryKey);
  }
  return children;
}

platform::FileStatus RemoveFileAt(const std::string& key) {
  if (Locked(key) || OpenAtAll(key)) return {platform::ERROR_SHARING_VIOLATION};
  F().entries.erase(key);
  return {};
}

// Empties and removes a folder: links inside are removed as links, read-only files lose the
// attribute first. The first failure is reported and leaves its folder in place.
platform::FileStatus RemoveTree(const std::string& key) {
  platform::FileStatus status;
  for (const std::string& child : ChildKeys(key)) {
    Entry& entry = F().entries[child];
    platform::FileStatus removed;
    if (!entry.linkTarget.empty()) {
      F().entries.erase(child);
    } else if (entry.folder) {
      removed = RemoveTree(child);
    } else {
      entry.readOnly = false;
      removed = RemoveFileAt(child);
    }
    if (status.Ok()) status = removed;
  }
  if (status.Ok()) F().entries.erase(key);
  return status;
}

}  // namespace

void internal::ResetFiles() {
  F() = FileSystem{};
  F().entries["C:\\"] = Entry{"C:\\", true, false, {}, {}};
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
  F().refusedFolders.insert(Resolve(Normalise(folder), true));
}

void AllowCreationIn(const std::string& folder) {
  F().refusedFolders.erase(Resolve(Normalise(folder), true));
}

void SetDiskFullAfter(std::int64_t bytes) {
  F().bytesUntilFull = bytes;
}

void SetWriteDuration(std::uint32_t milliseconds) {
  F().writeDuration = milliseconds;
}

void LockFile(const std::string& path, bool locked) {
  std::string key;
  Found(path, &key);
  if (key.empty()) return;
  if (locked) {
    F().locked.insert(key);
  } else {
    F().locked.erase(key);
  }
}

void AddDrive(const std::string& root) {
  const std::string key = Normalise(root);
  if (key.size() == 3) F().entries[key] = Entry{key, true, false, {}, {}};
}

bool MarkReadOnly(const std::string& path, bool readOnly) {
  Entry* entry = Found(path);
  if (entry == nullptr) return false;
  entry->readOnly = readOnly;
  return true;
}

bool MakeFolderLink(const std::string& link, const std::string& target) {
  const Place place = Locate(link);
  if (place.error != platform::ERROR_SUCCESS || Lookup(place.key) != nullptr ||
      CreationError(place.key) != 0) {
    return false;
  }
  F().entries[place.key] = Entry{LastPart(link), true, false, target, {}};
  return true;
}

bool MakeFileLink(const std::string& link, const std::string& target) {
  const Place place = Locate(link);
  const Entry* file = Found(target);
  if (place.error != platform::ERROR_SUCCESS || Lookup(place.key) != nullptr ||
      CreationError(place.key) != 0 || file == nullptr || file->folder) {
    return false;
  }
  F().entries[place.key] = Entry{LastPart(link), false, false, target, {}};
  return true;
}

int OpenFileCount() {
  return static_cast<int>(F().open.size());
}

}  // namespace headless

namespace platform {

using headless::F;
using headless::Found;
using headless::Locate;
using headless::Lookup;

PathKind QueryPath(const std::string& path) {
  const headless::Entry* entry = Found(path);
  if (entry == nullptr) return PathKind::Missing;
  return entry->folder ? PathKind::Folder : PathKind::File;
}

bool IsPlainFolder(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return false;
  const headless::Entry* entry = Lookup(place.key);
  return entry != nullptr && entry->folder && entry->linkTarget.empty();
}

std::int64_t FileSize(const std::string& path) {
  const headless::Entry* entry = Found(path);
  if (entry == nullptr || entry->folder) return -1;
  return static_cast<std::int64_t>(entry->bytes.size());
}

FileStatus MakeFolder(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return {place.error};
  if (Lookup(place.key) != nullptr) return {ERROR_ALREADY_EXISTS};
  if (const FileError error = headless::CreationError(place.key)) return {error};
  F().entries[place.key] = headless::Entry{headless::LastPart(path), true, false, {}, {}};
  return {};
}

bool CanListFolder(const std::string& path) {
  const headless::Entry* entry = Found(path);
  return entry != nullptr && entry->folder;
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  std::string key;
  const headless::Entry* folder = Found(path, &key);
  if (folder == nullptr || !folder->folder) return names;
  for (const std::string& child : headless::ChildKeys(key))
    names.push_back(F().entries[child].name);
  return names;
}

FileStatus RemoveFile(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return {place.error};
  const headless::Entry* entry = Lookup(place.key);
  if (entry == nullptr) return {headless::MissingError(place.key)};
  if (entry->folder) return {ERROR_ACCESS_DENIED};
  if (entry->readOnly) return {ERROR_ACCESS_DENIED};
  return headless::RemoveFileAt(place.key);
}

FileStatus RemoveFolderTree(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return {place.error};
  const headless::Entry* entry = Lookup(place.key);
  if (entry == nullptr) return {ERROR_PATH_NOT_FOUND};
  // A drive root is never emptied, however the path names it.
  if (!entry->folder || place.key.size() <= 3) return {ERROR_ACCESS_DENIED};
  if (!entry->linkTarget.empty()) {
    F().entries.erase(place.key);
    return {};
  }
  return headless::RemoveTree(place.key);
}

namespace {

// Opens for writing, making the file when missing; truncate empties an existing one.
FileHandle OpenWriter(const std::string& path, bool truncate) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return headless::Failed(place.error);
  std::string key;
  headless::Entry* entry = Found(path, &key);
  if (entry != nullptr) {
    if (entry->folder || entry->readOnly) return headless::Failed(ERROR_ACCESS_DENIED);
    if (headless::Locked(key) || headless::OpenForWriting(key)) {
      return headless::Failed(ERROR_SHARING_VIOLATION);
    }
    if (truncate) entry->bytes.clear();
  } else {
    key = place.key;
    if (const FileError error = headless::CreationError(key)) return headless::Failed(error);
    F().entries[key] = headless::Entry{headless::LastPart(path), false, false, {}, {}};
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

FileHandle CreateNewFile(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return headless::Failed(place.error);
  if (Lookup(place.key) != nullptr) return headless::Failed(ERROR_FILE_EXISTS);
  if (const FileError error = headless::CreationError(place.key)) return headless::Failed(error);
  F().entries[place.key] = headless::Entry{headless::LastPart(path), false, false, {}, {}};
  return headless::Open(place.key, true);
}

FileStatus ReplaceByMove(const std::string& from, const std::string& to) {
  const headless::Place source = Locate(from);
  if (source.error != platform::ERROR_SUCCESS) return {source.error};
  const headless::Place destination = Locate(to);
  if (destination.error != platform::ERROR_SUCCESS) return {destination.error};
  const headless::Entry* moving = Lookup(source.key);
  if (moving == nullptr) return {headless::MissingError(source.key)};
  if (moving->folder) return {ERROR_ACCESS_DENIED};
  if (headless::Locked(source.key) || headless::OpenAtAll(source.key)) {
    return {ERROR_SHARING_VIOLATION};
  }
  if (source.key == destination.key) return {};
  if (const FileError error = headless::CreationError(destination.key)) return {error};
  if (const headless::Entry* replaced = Lookup(destination.key)) {
    if (replaced->folder || replaced->readOnly) return {ERROR_ACCESS_DENIED};
    if (headless::Locked(destination.key) || headless::OpenAtAll(destination.key)) {
      return {ERROR_SHARING_VIOLATION};
    }
  }
  headless::Entry moved = std::move(F().entries[source.key]);
  moved.name = headless::LastPart(to);
  F().entries.erase(source.key);
  F().entries[destination.key] = std::move(moved);
  return {};
}

FileHandle OpenFileForReading(const std::string& path) {
  const headless::Place place = Locate(path);
  if (place.error != platform::ERROR_SUCCESS) return headless::Failed(place.error);
  std::string key;
  const headless::Entry* entry = Found(path, &key);
  if (entry == nullptr) return headless::Failed(headless::MissingError(place.key));
  if (entry->folder) return headless::Failed(ERROR_ACCESS_DENIED);
  if (headless::Locked(key)) return headless::Failed(ERROR_SHARING_VIOLATION);
  return headless::Open(key, false);
}

Transfer WriteToFile(const FileHandle& file, const void* data, std::size_t size) {
  auto it = F().open.find(file.handle.get());
  if (it == F().open.end()) return {0, ERROR_INVALID_HANDLE};
  if (!it->second.write) return {0, ERROR_ACCESS_DENIED};
  headless::Entry* entry = Lookup(it->second.key);
  if (entry == nullptr) return {0, ERROR_INVALID_HANDLE};
  headless::AdvanceClock(F().writeDuration);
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
  auto it = F().open.find(file.handle.get());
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
  auto it = F().open.find(file.handle.get());
  if (it == F().open.end()) return false;
  it->second.position = static_cast<std::size_t>(offset);
  return true;
}

void FileHandleTraits::Close(Handle file) {
  F().open.erase(file);
}

}  // namespace platform
