#include "recorded_installation.h"

#include <windows.h>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "folder_argument.h"

namespace uninstaller {
namespace {

// A text value; empty when missing, of another kind or longer than any path.
std::string ReadText(HKEY key, const char* name) {
  char text[MAX_PATH + 2] = {};
  DWORD type = 0;
  DWORD size = sizeof(text) - 2;
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return {};
  }
  return std::string(text);  // ends at the first NUL, whether or not one was stored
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
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, product::kRecordKey, 0, KEY_READ, record.receive()) !=
      ERROR_SUCCESS) {
    return recorded;
  }
  recorded.exists = true;
  recorded.folder = ReadFolderValue(record.get(), product::kValueRunPath);
  if (recorded.folder.empty())
    recorded.folder = ReadFolderValue(record.get(), product::kValueSetPath);
  recorded.facts.fileDate = ReadText(record.get(), product::kValueFileDate);
  recorded.facts.fileDigest = ReadText(record.get(), product::kValueFileDigest);
  return recorded;
}

}  // namespace uninstaller
