/*
 * Decides, for each planned RemovalItem, whether it is there and ours, and removes it. Survey
 * dispatches on the item's kind to file, folder, link or registry checks, and each file-system
 * check first turns away paths reached through a link or junction. Remove surveys again and acts
 * only on Present, handing files and folders to DeleteEntry and keys to the registry helpers here.
 * The main program's facts are checked in the survey and again through the check that DeleteEntry
 * is given.
 */
#include "removal_actions.h"

#include <windows.h>

#include <string>
#include <vector>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "../common/registry_text.h"
#include "../common/system_places.h"
#include "entry_deletion.h"
#include "extension_values.h"
#include "link_target.h"
#include "platform/win32/wide_text.h"
#include "way_check.h"

namespace uninstaller {
namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::ClassesRoot ? HKEY_CLASSES_ROOT : HKEY_LOCAL_MACHINE;
}

// Names are compared with product::SameName; an item with no ownEntries accepts no name.
bool IsOwnEntry(const RemovalItem& item, const std::string& name) {
  for (const std::string& own : item.ownEntries) {
    if (product::SameName(own, name)) return true;
  }
  return false;
}

DWORD AttributesOf(const std::string& name) {
  return GetFileAttributesW(Wide(name).c_str());
}

// Nothing behind a link or a junction is ours, nor reached through one.
Presence SurveyWay(const std::string& path) {
  // Any Way other than Plain or Missing counts as BehindLink, so an unclear outcome of the path
  // check leaves the item untouched.
  switch (CheckWay(path, AttributesOf)) {
    case Way::Plain:
      return Presence::Present;
    case Way::Missing:
      return Presence::Absent;
    default:
      return Presence::BehindLink;
  }
}

Presence SurveyFile(const std::string& path) {
  const Presence way = SurveyWay(path);
  if (way != Presence::Present) return way;
  // These are the last entry's own attributes: a reparse point there is a link itself, and a
  // directory where a file is planned belongs to someone else.
  const DWORD attributes = AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return Presence::Absent;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return Presence::BehindLink;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Presence::Foreign : Presence::Present;
}

// The facts of an open file, read from its first bytes and its size.
bool ReadFacts(HANDLE file, FileFacts& facts) {
  // The size feeds the "Filelen" digest and the first bytes feed the time stamp; if either read
  // fails, IsOurMainProgram answers false.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return false;
  facts.size = static_cast<std::uint64_t>(size.QuadPart);
  unsigned char head[4096];
  DWORD got = 0;
  if (!ReadFile(file, head, sizeof(head), &got, nullptr)) return false;
  facts.hasTimeStamp = ReadTimeStamp(head, got, facts.timeStamp);
  return true;
}

bool IsOurMainProgram(HANDLE file, const RemovalItem& item) {
  FileFacts facts;
  // Where the record notes no time stamp, the one this build's main program carries is used
  // instead.
  return ReadFacts(file, facts) &&
         IsProductMainProgram(facts, item.programFacts, QVD_MAIN_PROGRAM_TIME_STAMP);
}

// Held by a running copy or another program, it stays as ours: the removal reports it.
Presence SurveyMainProgram(const RemovalItem& item) {
  const Presence presence = SurveyFile(item.programPath);
  if (presence != Presence::Present) return presence;
  // FILE_FLAG_OPEN_REPARSE_POINT opens a reparse point itself rather than whatever it leads to.
  const product::KernelHandle file(
      CreateFileW(Wide(item.programPath).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  // Any failure other than ERROR_FILE_NOT_FOUND, such as denied access, leaves the program
  // Present. Remove then tries it and reports the failure instead of treating the file as someone
  // else's.
  if (!file) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? Presence::Absent : Presence::Present;
  }
  return IsOurMainProgram(file.get(), item) ? Presence::Present : Presence::Foreign;
}

Removal DeleteMainProgram(const RemovalItem& item) {
  return DeleteEntry(
      item.location, false,
      [](HANDLE file, const void* context) {
        return IsOurMainProgram(file, *static_cast<const RemovalItem*>(context));
      },
      &item);
}

// Present when nothing but our own entries lies in the folder.
Presence SurveyFolder(const RemovalItem& item) {
  const Presence way = SurveyWay(item.location);
  if (way != Presence::Present) return way;
  WIN32_FIND_DATAW entry{};
  // item.location ends with a backslash, so appending "*" lists every entry of the folder.
  const product::FileSearch search(FindFirstFileW(Wide(item.location + "*").c_str(), &entry));
  if (!search) return Presence::Foreign;  // cannot look inside
  Presence presence = Presence::Present;
  do {
    const std::string name = Utf8(entry.cFileName);
    if (name == "." || name == "..") continue;
    // Any sub-folder or reparse point counts as Foreign even under an own name, and so does any
    // unknown name. For example, a menu folder holding the three own links and "Notes.txt" stays.
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !IsOwnEntry(item, name)) {
      presence = Presence::Foreign;
      break;
    }
  } while (FindNextFileW(search.get(), &entry));
  return presence;
}

// The key's default value when it is a text; nothing when missing or of another kind.
bool DefaultTextIs(HKEY key, const char* expected) {
  wchar_t text[256] = {};
  DWORD type = 0;
  // One character short of the buffer, so the zeroed last character terminates the text. A longer
  // default value fails the query and counts as not ours.
  DWORD size = sizeof(text) - sizeof(text[0]);
  if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  // std::string equality means the whole stored text must match exactly, including case.
  return Utf8(text, static_cast<int>(product::StoredTextLength(text, size))) == expected;
}

// Present when the key has no values and all its sub-keys are our own entries.
Presence SurveyHoldingKey(HKEY key, const RemovalItem& item) {
  DWORD subKeys = 0;
  DWORD values = 0;
  // A failed query or any value at all counts as Foreign, so the key goes only when it merely
  // holds our sub-keys.
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr,
                       nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
      values != 0) {
    return Presence::Foreign;
  }
  for (DWORD index = 0; index < subKeys; ++index) {
    wchar_t name[256] = {};
    DWORD length = sizeof(name) / sizeof(name[0]);
    if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS ||
        !IsOwnEntry(item, Utf8(name, static_cast<int>(length)))) {
      return Presence::Foreign;
    }
  }
  return Presence::Present;
}

Presence SurveyKey(const RemovalItem& item) {
  product::RegistryKey key;
  if (RegOpenKeyExW(RootKey(item.root), Wide(item.location).c_str(), 0, KEY_READ, key.receive()) !=
      ERROR_SUCCESS) {
    return Presence::Absent;
  }
  switch (item.kind) {
    case ItemKind::ExtensionIfOurs:
      return DefaultTextIs(key.get(), product::kProgramId) ? Presence::Present : Presence::Foreign;
    case ItemKind::KeyIfOnlyHolds:
      return SurveyHoldingKey(key.get(), item);
    default:
      return Presence::Present;
  }
}

unsigned long RemoveKeyTree(HKEY root, const std::string& subKey) {
  const std::wstring wideSubKey = Wide(subKey);
  // ERROR_FILE_NOT_FOUND here means the key is already gone; the RegDeleteKeyW below then also
  // finds nothing, and the result is success.
  const LSTATUS status = RegDeleteTreeW(root, wideSubKey.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return status;
  // RegDeleteTree may leave the emptied key itself behind.
  const LSTATUS last = RegDeleteKeyW(root, wideSubKey.c_str());
  return last == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : last;
}

std::vector<TextValue> ReadTextValues(HKEY key) {
  std::vector<TextValue> values;
  for (DWORD index = 0;; ++index) {
    // RegEnumValueW takes the buffer lengths in and returns them out, so they are reset each
    // round. 16384 characters is room for the longest value name the registry allows.
    wchar_t name[16384] = {};
    DWORD nameLength = sizeof(name) / sizeof(name[0]);
    wchar_t text[1024] = {};
    DWORD size = sizeof(text) - sizeof(text[0]);
    DWORD type = 0;
    const LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(text), &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    // A value too long for the buffer is no text the setup wrote.
    if (status != ERROR_SUCCESS || type != REG_SZ) continue;
    values.push_back({Utf8(name, static_cast<int>(nameLength)),
                      Utf8(text, static_cast<int>(product::StoredTextLength(text, size)))});
  }
  return values;
}

// Only the values the setup wrote; the key itself only when nothing of anyone else is left.
unsigned long RemoveExtensionValues(HKEY root, const std::string& subKey) {
  {
    product::RegistryKey key;
    const LSTATUS opened = RegOpenKeyExW(root, Wide(subKey).c_str(), 0,
                                         KEY_QUERY_VALUE | KEY_SET_VALUE, key.receive());
    // A missing extension key leaves nothing to remove, so this counts as success.
    if (opened == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (opened != ERROR_SUCCESS) return opened;
    // ExtensionValuesToRemove picks names from the text values just read. An empty name stands for
    // the default value, which is deleted by passing a null name.
    for (const std::string& name : ExtensionValuesToRemove(ReadTextValues(key.get()))) {
      const LSTATUS status =
          RegDeleteValueW(key.get(), name.empty() ? nullptr : Wide(name).c_str());
      if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return status;
    }
    DWORD subKeys = 0;
    DWORD values = 0;
    if (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
        subKeys != 0 || values != 0) {
      return ERROR_SUCCESS;
    }
  }
  const LSTATUS status = RegDeleteKeyW(root, Wide(subKey).c_str());
  return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

// Our own sub-keys are gone by now unless their removal failed: then this one stays too.
unsigned long RemoveEmptyKey(HKEY root, const std::string& subKey) {
  {
    product::RegistryKey key;
    DWORD subKeys = 0;
    // Only a key that opens and has sub-keys is refused. When the open or the query fails, the
    // delete below is tried and its own status decides.
    if (RegOpenKeyExW(root, Wide(subKey).c_str(), 0, KEY_READ, key.receive()) == ERROR_SUCCESS &&
        RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
        subKeys != 0) {
      return ERROR_DIR_NOT_EMPTY;
    }
  }
  const LSTATUS status = RegDeleteKeyW(root, Wide(subKey).c_str());
  return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

}  // namespace

Presence Survey(const RemovalItem& item) {
  switch (item.kind) {
    case ItemKind::File:
      return SurveyFile(item.location);
    case ItemKind::MainProgram:
      return SurveyMainProgram(item);
    case ItemKind::BesideMainProgram: {
      // A folder whose program is another's is not the installation's.
      const Presence presence = SurveyFile(item.location);
      if (presence != Presence::Present) return presence;
      // Only a main program proven foreign keeps the help file. When the program is missing,
      // behind a link or held open, the help file beside it is still removed, for example after
      // the program was deleted by hand.
      return SurveyMainProgram(item) == Presence::Foreign ? Presence::Foreign : Presence::Present;
    }
    case ItemKind::LinkToProduct: {
      const Presence presence = SurveyFile(item.location);
      if (presence != Presence::Present) return presence;
      // Compares where the shell link points with programPath, so a link to a copy of the program
      // in another folder is Foreign.
      return product::SameName(LinkTarget(item.location), item.programPath) ? Presence::Present
                                                                            : Presence::Foreign;
    }
    case ItemKind::FolderIfEmpty:
      return SurveyFolder(item);
    // KeyTree, ExtensionIfOurs and KeyIfOnlyHolds reach SurveyKey through this default branch.
    default:
      return SurveyKey(item);
  }
}

Removal Remove(const RemovalItem& item) {
  // Each item is looked at again right before: what changed since the question decides.
  const Presence presence = Survey(item);
  if (presence == Presence::Absent) return {Outcome::NotThere, ERROR_SUCCESS};
  if (presence == Presence::Foreign) return {Outcome::Kept, ERROR_SUCCESS};
  if (presence == Presence::BehindLink) return {Outcome::BehindLink, ERROR_SUCCESS};
  unsigned long error = ERROR_SUCCESS;
  switch (item.kind) {
    case ItemKind::File:
    case ItemKind::BesideMainProgram:
    case ItemKind::LinkToProduct:
      return DeleteEntry(item.location, false);
    case ItemKind::MainProgram:
      return DeleteMainProgram(item);
    case ItemKind::FolderIfEmpty: {
      // What stays in it by now is not ours (a user's own link of our name), or its removal
      // failed and is reported on its own.
      const Removal removal = DeleteEntry(item.location, true);
      return removal.error == ERROR_DIR_NOT_EMPTY ? Removal{Outcome::Kept, ERROR_SUCCESS} : removal;
    }
    case ItemKind::KeyTree:
      error = RemoveKeyTree(RootKey(item.root), item.location);
      break;
    case ItemKind::ExtensionIfOurs:
      error = RemoveExtensionValues(RootKey(item.root), item.location);
      break;
    case ItemKind::KeyIfOnlyHolds:
      error = RemoveEmptyKey(RootKey(item.root), item.location);
      break;
  }
  // Each key removal ends as one result: ERROR_SUCCESS gives Removed, and any other code gives
  // Failed with that code for ReasonText.
  return error == ERROR_SUCCESS ? Removal{Outcome::Removed, error}
                                : Removal{Outcome::Failed, error};
}

}  // namespace uninstaller
