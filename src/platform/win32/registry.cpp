#include "platform/registry.h"

#include "platform/win32/handles.h"
#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

#include <cstring>

namespace platform {

namespace {

using win32::Wide;

HKEY Handle(const RegKey& key) {
  return reinterpret_cast<HKEY>(key.get());
}

// Texts are stored as UTF-16, so that every program reads them in its own code page; the
// programs hand them over and take them back in UTF-8, as the ANSI calls would in theirs.
bool IsText(DWORD kind) {
  return kind == REG_SZ || kind == REG_EXPAND_SZ || kind == REG_MULTI_SZ;
}

}  // namespace

ResultCode KeyOpen(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key) {
  std::uintptr_t* const slot = key.receive();  // what the key held is closed
  win32::RegistryKey opened;
  const LONG result =
      RegOpenKeyExW(win32::RootHandle(root), Wide(subKey).c_str(), 0, access, opened.receive());
  if (result == ERROR_SUCCESS) *slot = reinterpret_cast<std::uintptr_t>(opened.release());
  return result;
}

ResultCode KeyCreate(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key) {
  std::uintptr_t* const slot = key.receive();  // what the key held is closed
  SECURITY_ATTRIBUTES attributes{};
  win32::RegistryKey created;
  const LONG result =
      RegCreateKeyExW(win32::RootHandle(root), Wide(subKey).c_str(), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, access, &attributes, created.receive(), nullptr);
  if (result == ERROR_SUCCESS) *slot = reinterpret_cast<std::uintptr_t>(created.release());
  return result;
}

ResultCode KeySetValue(const RegKey& key, const std::string& name, std::uint32_t type,
                       const void* data, std::uint32_t size) {
  const std::wstring text =
      IsText(type) ? Wide(std::string(static_cast<const char*>(data), size)) : std::wstring();
  if (IsText(type)) {
    data = text.data();
    size = static_cast<std::uint32_t>(text.size() * sizeof(wchar_t));
  }
  return RegSetValueExW(Handle(key), Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                        size);
}

ResultCode KeyQueryValue(const RegKey& key, const std::string& name, std::uint32_t* type,
                         void* data, std::uint32_t* size) {
  const std::wstring wideName = Wide(name);
  DWORD kind = 0;
  DWORD bytes = 0;
  LONG result = RegQueryValueExW(Handle(key), wideName.c_str(), nullptr, &kind, nullptr, &bytes);
  if (type != nullptr) *type = kind;
  if (result != ERROR_SUCCESS || size == nullptr) return result;
  // A text's UTF-8 takes at most three bytes for each UTF-16 unit: enough to ask for.
  std::uint32_t needed = IsText(kind) ? (bytes + 1) / 2 * 3 : bytes;
  if (data != nullptr) {
    std::wstring stored(bytes / sizeof(wchar_t) + 1, L'\0');
    result = RegQueryValueExW(Handle(key), wideName.c_str(), nullptr, &kind,
                              reinterpret_cast<BYTE*>(stored.data()), &bytes);
    if (result != ERROR_SUCCESS) return result;
    const std::string value =
        IsText(kind) ? win32::Utf8(stored.data(), static_cast<int>(bytes / sizeof(wchar_t)))
                     : std::string(reinterpret_cast<const char*>(stored.data()), bytes);
    needed = static_cast<std::uint32_t>(value.size());
    if (needed > *size) {
      result = ERROR_MORE_DATA;
    } else {
      std::memcpy(data, value.data(), needed);
    }
  }
  *size = needed;
  return result;
}

ResultCode KeyDeleteValue(const RegKey& key, const std::string& name) {
  return RegDeleteValueW(Handle(key), Wide(name).c_str());
}

void RegKeyTraits::Close(Handle key) {
  RegCloseKey(reinterpret_cast<HKEY>(key));
}

ResultCode KeyDeleteTree(RootKey root, const std::string& subKey) {
  // RegDeleteTree empties the root itself for a sub-key that names no key: never asked for.
  if (subKey.find_first_not_of('\\') == std::string::npos) return ERROR_INVALID_PARAMETER;
  const LONG result = RegDeleteTreeW(win32::RootHandle(root), Wide(subKey).c_str());
  if (result != ERROR_SUCCESS) return result;
  RegDeleteKeyW(win32::RootHandle(root), Wide(subKey).c_str());
  return ERROR_SUCCESS;
}

}  // namespace platform
