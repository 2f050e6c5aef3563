// Registry services at the level of the Windows registry functions: keys opened under one of the
// predefined roots, values set, queried and deleted, Windows result codes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/owned.h"
#include "platform/windows_names.h"

namespace platform {

// How an open key is closed: each implementation of the seam closes its own handles.
struct RegKeyTraits {
  using Handle = std::uintptr_t;
  static void Close(Handle key);
};
// An open registry key. Closes itself when it goes out of scope.
using RegKey = Owned<RegKeyTraits>;

// RegOpenKeyEx(root, subKey, 0, access).
ResultCode KeyOpen(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key);
// RegCreateKeyEx(root, subKey, 0, no class, non-volatile, access, zeroed security attributes).
ResultCode KeyCreate(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key);
// RegSetValueEx(key, name, 0, type, data, size). An empty name is the default value. Texts
// (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) are given in UTF-8 and stored as Windows stores them.
ResultCode KeySetValue(const RegKey& key, const std::string& name, std::uint32_t type,
                       const void* data, std::uint32_t size);
// RegQueryValueEx(key, name, 0, type, data, size): with data null only the kind and the size
// are asked for; *size is in/out as with Windows. Texts come in UTF-8; the size asked for them
// may be more than they take.
ResultCode KeyQueryValue(const RegKey& key, const std::string& name, std::uint32_t* type,
                         void* data, std::uint32_t* size);
// RegDeleteValue(key, name).
ResultCode KeyDeleteValue(const RegKey& key, const std::string& name);
// RegCloseKey; the key is empty afterwards. Closing an empty key does nothing.
inline void KeyClose(RegKey& key) {
  key.reset();
}
// Deletes a key with all its sub-keys and values (RegDeleteTree, then the key itself).
ResultCode KeyDeleteTree(RootKey root, const std::string& subKey);

}  // namespace platform
