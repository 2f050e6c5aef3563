/*
 * Gives the setup registry access. Each public operation first runs ArgumentsAccepted, which
 * clears LastErrorText and checks the root and the sub-key, then, depending on the operation, the
 * value name and whether the key exists. The operation then opens the key with the rights it needs
 * and reads, writes or deletes. Results are 1/0 or a text, and failures set LastErrorText.
 */
#include "toolkit/registry_access.h"

#include <vector>

#include "platform/registry.h"
#include "toolkit/last_error.h"

namespace toolkit {

using namespace platform;

namespace {

// Bytes of the longest text value that is read; longer ones read as the empty text.
constexpr std::uint32_t kLongestText = 65536;

// Any other RootKey value is refused, as if no root had been given.
bool IsPredefinedRoot(RootKey root) {
  switch (root) {
    case HKEY_CLASSES_ROOT:
    case HKEY_CURRENT_USER:
    case HKEY_LOCAL_MACHINE:
    case HKEY_USERS:
    case HKEY_PERFORMANCE_DATA:
    case HKEY_CURRENT_CONFIG:
    case HKEY_DYN_DATA:
      return true;
    default:
      return false;
  }
}

// One leading backslash is dropped; a second one stays and reaches the registry as it is.
std::string WithoutLeadingBackslash(const std::string& subKey) {
  return !subKey.empty() && subKey.front() == '\\' ? subKey.substr(1) : subKey;
}

// KeyTest and KeyCreation get the same checks. NumberWrite also needs a non-empty value name, and
// both NumberWrite and ValueAccess need the key to exist already.
enum class Operation { KeyTest, KeyCreation, NumberWrite, ValueAccess };

// The checks every operation begins with, in their order. A sub-key that is empty once its
// leading backslash is gone (a lone "\") counts as empty: it would name the root itself.
bool ArgumentsAccepted(Operation operation, RootKey root, const std::string& subKey,
                       const std::string& valueName) {
  ClearLastErrorText();
  if (!IsPredefinedRoot(root)) {
    SetLastErrorText("ERROR, #HKEY is empty");
    return false;
  }
  if (WithoutLeadingBackslash(subKey).empty()) {
    SetLastErrorText("ERROR, subkeyname is empty");
    return false;
  }
  if (operation == Operation::NumberWrite && valueName.empty()) {
    SetLastErrorText("ERROR, valuename is empty");
    return false;
  }
  if (operation == Operation::NumberWrite || operation == Operation::ValueAccess) {
    // RegistryKeyExists runs these checks again and clears LastErrorText itself; when the key is
    // missing, the message it sets is replaced here. It is given the sub-key with its backslash
    // because it strips the backslash itself.
    if (RegistryKeyExists(root, subKey) != 1) {
      SetLastErrorText("ERROR, sub key dont exist");
      return false;
    }
  }
  return true;
}

int WriteValue(RootKey root, const std::string& subKey, const std::string& valueName,
               std::uint32_t type, const void* data, std::uint32_t size) {
  // A failed open and a failed write both end in the same message.
  RegKey key;
  if (KeyOpen(root, WithoutLeadingBackslash(subKey), KEY_ALL_ACCESS, key) == ERROR_SUCCESS &&
      KeySetValue(key, valueName, type, data, size) == ERROR_SUCCESS) {
    return 1;
  }
  SetLastErrorText("ERROR, can´t write value");
  return 0;
}

}  // namespace

int RegistryKeyExists(RootKey root, const std::string& subKey) {
  if (!ArgumentsAccepted(Operation::KeyTest, root, subKey, {})) return 0;
  RegKey key;
  if (KeyOpen(root, WithoutLeadingBackslash(subKey), KEY_READ, key) == ERROR_SUCCESS) return 1;
  SetLastErrorText("ERROR, sub key not found");
  return 0;
}

int RegistryCreateKey(RootKey root, const std::string& subKey) {
  if (!ArgumentsAccepted(Operation::KeyCreation, root, subKey, {})) return 0;
  RegKey key;
  if (KeyCreate(root, WithoutLeadingBackslash(subKey), KEY_ALL_ACCESS, key) == ERROR_SUCCESS) {
    return 1;
  }
  SetLastErrorText("ERROR, false type");
  return 0;
}

int RegistryWriteText(RootKey root, const std::string& subKey, const std::string& valueName,
                      const std::string& text) {
  // Uses ValueAccess rather than NumberWrite, so an empty value name passes and writes the key's
  // default value. The size counts the terminating zero byte that c_str supplies.
  if (!ArgumentsAccepted(Operation::ValueAccess, root, subKey, valueName)) return 0;
  return WriteValue(root, subKey, valueName, REG_SZ, text.c_str(),
                    static_cast<std::uint32_t>(text.size() + 1));
}

int RegistryWriteNumber(RootKey root, const std::string& subKey, const std::string& valueName,
                        std::int32_t number) {
  if (!ArgumentsAccepted(Operation::NumberWrite, root, subKey, valueName)) return 0;
  // The bytes are laid out lowest first, as REG_DWORD holds them: 258 gives 02 01 00 00, and -1
  // gives four FF bytes.
  const auto value = static_cast<std::uint32_t>(number);
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
      static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return WriteValue(root, subKey, valueName, REG_DWORD, bytes, sizeof(bytes));
}

std::string RegistryReadText(RootKey root, const std::string& subKey,
                             const std::string& valueName) {
  if (!ArgumentsAccepted(Operation::ValueAccess, root, subKey, valueName)) return {};
  RegKey key;
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // This first query passes no buffer and only learns the type and the size in bytes.
  if (KeyOpen(root, WithoutLeadingBackslash(subKey), KEY_READ, key) != ERROR_SUCCESS ||
      KeyQueryValue(key, valueName, &type, nullptr, &size) != ERROR_SUCCESS) {
    SetLastErrorText("ERROR, not specified message");
    return {};
  }
  if (type != REG_SZ) {
    SetLastErrorText("ERROR, false type");
    return {};
  }
  // Asked once more, then filled into a buffer of exactly that size. A value far longer than
  // any text the setup writes is damage or mischief, not a text to hold in memory.
  if (KeyQueryValue(key, valueName, &type, nullptr, &size) != ERROR_SUCCESS ||
      size > kLongestText) {
    SetLastErrorText("ERROR, reading key");
    return {};
  }
  // filled goes in as the buffer's size and comes back as the number of bytes written. A size of 0
  // skips the read and yields the empty text without an error text.
  std::vector<char> buffer(size);
  std::uint32_t filled = size;
  if (size > 0 && KeyQueryValue(key, valueName, &type, buffer.data(), &filled) != ERROR_SUCCESS) {
    SetLastErrorText("ERROR, reading key");
    return {};
  }
  std::string text;
  text.reserve(filled);
  // The loop is also bounded by size, in case filled comes back larger. Every zero byte is left
  // out, both the terminating one and any inside the text.
  for (std::uint32_t i = 0; i < filled && i < size; ++i) {
    if (buffer[i] != '\0') text += buffer[i];
  }
  return text;
}

int RegistryDeleteValue(RootKey root, const std::string& subKey, const std::string& valueName) {
  if (!ArgumentsAccepted(Operation::ValueAccess, root, subKey, valueName)) return 0;
  RegKey key;
  // When the key cannot be opened, the function returns 0 and leaves LastErrorText as the checks
  // cleared it.
  if (KeyOpen(root, WithoutLeadingBackslash(subKey), KEY_ALL_ACCESS, key) != ERROR_SUCCESS) {
    return 0;
  }
  if (KeyDeleteValue(key, valueName) == ERROR_SUCCESS) return 1;
  SetLastErrorText("ERROR, can´t delete value");
  return 0;
}

}  // namespace toolkit
