/*
 * Fills a RecordedInstallation from the record key, reading its values as wide text and converting
 * them to UTF-8. The folder comes from "RunPath" or else "SetPath", as described in the header,
 * while the file date and digest stay raw texts that are empty when missing or not REG_SZ.
 */
#include "recorded_installation.h"

#include <windows.h>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "../common/registry_text.h"
#include "folder_argument.h"
#include "platform/win32/wide_text.h"

namespace uninstaller {
namespace {

// A text value; empty when missing, of another kind or longer than any path. It ends at the
// first NUL, whether or not one was stored.
std::string ReadText(HKEY key, const char* name) {
  wchar_t text[MAX_PATH + 2] = {};
  DWORD type = 0;
  // The query may fill at most MAX_PATH characters, so the two zeroed characters at the end always
  // terminate the text.
  DWORD size = MAX_PATH * sizeof(wchar_t);
  if (RegQueryValueExW(key, platform::win32::Wide(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return {};
  }
  return platform::win32::Utf8(text, static_cast<int>(product::StoredTextLength(text, size)));
}

std::string ReadFolderValue(HKEY key, const char* name) {
  std::string folder = ReadText(key, name);
  if (folder.empty()) return {};
  if (folder.back() != '\\') folder += '\\';
  return IsPlainAbsoluteFolder(folder) ? folder : std::string();
}

}  // namespace

RecordedInstallation ReadInstallationRecord() {
  RecordedInstallation recorded;
  product::RegistryKey record;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, platform::win32::Wide(product::kRecordKey).c_str(), 0,
                    KEY_READ, record.receive()) != ERROR_SUCCESS) {
    return recorded;
  }
  // This is set before any value is read, so an opened key with no usable values still counts as
  // an existing record.
  recorded.exists = true;
  recorded.folder = ReadFolderValue(record.get(), product::kValueRunPath);
  if (recorded.folder.empty())
    recorded.folder = ReadFolderValue(record.get(), product::kValueSetPath);
  recorded.facts.fileDate = ReadText(record.get(), product::kValueFileDate);
  recorded.facts.fileDigest = ReadText(record.get(), product::kValueFileDigest);
  return recorded;
}

}  // namespace uninstaller
