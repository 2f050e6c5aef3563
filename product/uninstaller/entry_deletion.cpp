#include "entry_deletion.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "../common/owned_handles.h"
#include "../common/system_places.h"
#include "platform/win32/wide_text.h"

namespace uninstaller {
namespace {

// The name itself, not what a link of that name points at; deleted through the handle, so that
// what was checked is what goes.
product::KernelHandle OpenForDeletion(const std::string& path, bool folder, DWORD access) {
  return product::KernelHandle(CreateFileW(
      platform::win32::Wide(path).c_str(),
      access | DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
      FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr));
}

// The attributes of the opened entry itself.
bool ReadAttributes(HANDLE handle, DWORD& attributes) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return false;
  attributes = information.dwFileAttributes;
  return true;
}

bool SetAttributes(HANDLE handle, DWORD attributes) {
  FILE_BASIC_INFO basic{};  // times of zero stay as they are
  basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof(basic)) != 0;
}

bool MarkForDeletion(HANDLE handle) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                    sizeof(disposition)) != 0;
}

// The name is taken over by a fresh empty file of ours, which is then deleted: a name that is a
// link goes without what it leads to. (Wine opens the target of a link to a file even when asked
// for the link itself, and deleting through such a handle deletes the target.)
Removal ReplaceAndDelete(std::string path) {
  // The system's own form of the path: the rename takes no forward slashes.
  std::replace(path.begin(), path.end(), '/', '\\');
  const std::wstring name = platform::win32::Wide("\\??\\" + path);
  if (name.empty()) return {Outcome::Failed, ERROR_INVALID_NAME};
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
  std::copy(name.begin(), name.end(), rename->FileName);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Shorter than any name the uninstaller removes, so that a path near the longest the calls
    // take without the long-path prefix still has room for it.
    const std::string fresh =
        product::FolderOf(path) + (attempt < 10 ? "~qd0" : "~qd") + std::to_string(attempt);
    const product::KernelHandle file(CreateFileW(platform::win32::Wide(fresh).c_str(),
                                                 DELETE | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                 FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!file) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return {Outcome::Failed, error};
    }
    const bool renamed = SetFileInformationByHandle(file.get(), FileRenameInfo, rename,
                                                    static_cast<DWORD>(buffer.size())) != 0;
    const DWORD error = renamed ? ERROR_SUCCESS : GetLastError();
    // Under its new name or still under the fresh one: it goes either way.
    MarkForDeletion(file.get());
    return renamed ? Removal{Outcome::Removed, ERROR_SUCCESS} : Removal{Outcome::Failed, error};
  }
  return {Outcome::Failed, ERROR_FILE_EXISTS};
}

// A read-only file or link is still ours: the flag is taken off first.
Removal DeleteOpened(product::KernelHandle handle, DWORD attributes, const std::string& path,
                     bool folder) {
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      !SetAttributes(handle.get(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
    return {Outcome::Failed, GetLastError()};
  }
  if (folder) {
    // A folder that is a link was refused before: its handle is the folder itself.
    return MarkForDeletion(handle.get()) ? Removal{Outcome::Removed, ERROR_SUCCESS}
                                         : Removal{Outcome::Failed, GetLastError()};
  }
  handle.reset();
  return ReplaceAndDelete(path);
}

}  // namespace

Removal DeleteEntry(std::string path, bool folder, AcceptEntry accept, const void* context) {
  // With a trailing backslash the name of a link to a folder may be followed to its target.
  while (folder && path.size() > 3 && path.back() == '\\')
    path.pop_back();
  product::KernelHandle handle =
      OpenForDeletion(path, folder, accept != nullptr ? GENERIC_READ : 0);
  if (!handle) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return {Outcome::NotThere, ERROR_SUCCESS};
    }
    return {Outcome::Failed, error};
  }
  DWORD attributes = 0;
  if (!ReadAttributes(handle.get(), attributes)) return {Outcome::Failed, GetLastError()};
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return {Outcome::BehindLink, ERROR_SUCCESS};
  if (((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder ||
      (accept != nullptr && !accept(handle.get(), context))) {
    return {Outcome::Kept, ERROR_SUCCESS};
  }
  return DeleteOpened(std::move(handle), attributes, path, folder);
}

}  // namespace uninstaller
