// The stand-in's registry: a tree of keys under the seven predefined roots, with values of any
// kind stored as raw bytes, as RegSetValueExA hands them over. Names compare without letter
// case. Handles name a key by its path, so that a key deleted while open is noticed.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/headless/control.h"
#include "platform/headless/internal.h"
#include "platform/registry.h"

namespace headless {
namespace {

using platform::ResultCode;
using platform::RootKey;

constexpr ResultCode kBadPathname = 161;  // ERROR_BAD_PATHNAME
constexpr ResultCode kKeyDeleted = 1018;  // ERROR_KEY_DELETED

// One named value; data keeps exactly the bytes handed over, whatever type claims, and name keeps
// the spelling of the latest write.
struct Value {
  std::string name;
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

// A node of the tree; children are owned through unique_ptr, so erasing one map entry frees the
// whole subtree under it, and name keeps the spelling the key was first created with.
struct Key {
  std::string name;
  std::map<std::string, std::unique_ptr<Key>> keys;  // by upper-case name
  std::map<std::string, Value> values;               // by upper-case name
};

// What a handle stands for: the key is looked up again by this path on every use, so a handle
// outlives the deletion of its key and then reports kKeyDeleted; writable is fixed when the handle
// is made.
struct OpenKey {
  RootKey root = 0;
  std::vector<std::string> path;  // upper-case parts
  bool writable = false;
};

// roots gets one empty key per predefined root from ResetRegistry; open maps handle values to what
// they name; refused roots deny every write; failDataReads makes reads with a buffer fail.
struct Registry {
  std::map<RootKey, Key> roots;
  std::map<std::uintptr_t, OpenKey> open;
  // Handles only count up until the next reset, so a closed handle's number is not handed out
  // again.
  std::uintptr_t nextHandle = 0x1000;
  std::set<RootKey> refused;
  bool failDataReads = false;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// Accepts only values from HKEY_CLASSES_ROOT to HKEY_DYN_DATA inclusive, the same range
// ResetRegistry fills.
bool IsRoot(RootKey root) {
  return root >= platform::HKEY_CLASSES_ROOT && root <= platform::HKEY_DYN_DATA;
}

// Splits a sub-key into its parts. A trailing backslash is allowed, as with Windows; a leading
// one or an empty part in the middle is not.
bool SplitSubKey(const std::string& subKey, std::vector<std::string>& parts) {
  parts.clear();
  if (subKey.empty()) return true;
  std::string part;
  // Running to i == size flushes the last part. For example "A\\B\\" gives A and B, "\\A" and
  // "A\\\\B" fail, and "" gives no parts, which names the root itself.
  for (std::size_t i = 0; i <= subKey.size(); ++i) {
    if (i == subKey.size() || subKey[i] == '\\') {
      if (part.empty()) {
        if (i == subKey.size() && i > 0) break;  // trailing backslash
        return false;
      }
      parts.push_back(part);
      part.clear();
    } else {
      part += subKey[i];
    }
  }
  return true;
}

// Walks down by the upper-cased parts; null when the root or any part is missing, and the root
// itself for an empty path.
Key* Find(RootKey root, const std::vector<std::string>& path) {
  auto rootIt = R().roots.find(root);
  if (rootIt == R().roots.end()) return nullptr;
  Key* key = &rootIt->second;
  for (const std::string& part : path) {
    auto it = key->keys.find(internal::UpperCaseText(part));
    if (it == key->keys.end()) return nullptr;
    key = it->second.get();
  }
  return key;
}

bool WantsWrite(std::uint32_t access) {
  return (access & 0x2 /*KEY_SET_VALUE*/) != 0;
}

std::uintptr_t Remember(RootKey root, const std::vector<std::string>& path, bool writable) {
  const std::uintptr_t handle = R().nextHandle++;
  R().open[handle] = OpenKey{root, path, writable};
  return handle;
}

// The key behind a handle, or an error code.
ResultCode Resolve(const platform::RegKey& key, OpenKey*& open, Key*& node) {
  // An unknown handle gives ERROR_INVALID_HANDLE; a known handle whose path no longer leads to a
  // key gives kKeyDeleted.
  auto it = R().open.find(key.get());
  if (it == R().open.end()) return platform::ERROR_INVALID_HANDLE;
  open = &it->second;
  node = Find(open->root, open->path);
  return node == nullptr ? kKeyDeleted : platform::ERROR_SUCCESS;
}

}  // namespace

// Drops every key and handle, then default-constructs an empty key for each root in the range
// IsRoot accepts.
void internal::ResetRegistry() {
  R() = Registry{};
  for (RootKey root = platform::HKEY_CLASSES_ROOT; root <= platform::HKEY_DYN_DATA; ++root) {
    R().roots[root];
  }
}

void RefuseRegistryWrites(RootKey root, bool refuse) {
  if (refuse) {
    R().refused.insert(root);
  } else {
    R().refused.erase(root);
  }
}

void FailRegistryDataReads(bool fail) {
  R().failDataReads = fail;
}

int OpenRegistryKeyCount() {
  return static_cast<int>(R().open.size());
}

}  // namespace headless

namespace platform {

using headless::R;

// Closes whatever key held first, so on any failure key is left closed. The checks run in this
// order: root, path syntax, existence, then refusal, which applies only when KEY_SET_VALUE is
// asked for; a read-only open of a refused root succeeds.
ResultCode KeyOpen(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key) {
  KeyClose(key);
  if (!headless::IsRoot(root)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> path;
  if (!headless::SplitSubKey(subKey, path)) return headless::kBadPathname;
  if (headless::Find(root, path) == nullptr) return ERROR_FILE_NOT_FOUND;
  const bool write = headless::WantsWrite(access);
  if (write && R().refused.count(root) != 0) return ERROR_ACCESS_DENIED;
  key.reset(headless::Remember(root, path, write));
  return ERROR_SUCCESS;
}

// Refusal is checked whatever the access asked, since creating writes. Missing parts are made and
// existing ones reused, so creating an existing key just opens it; an empty sub-key gives a handle
// to the root.
ResultCode KeyCreate(RootKey root, const std::string& subKey, std::uint32_t access, RegKey& key) {
  KeyClose(key);
  if (!headless::IsRoot(root)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> path;
  if (!headless::SplitSubKey(subKey, path)) return headless::kBadPathname;
  if (R().refused.count(root) != 0) return ERROR_ACCESS_DENIED;
  headless::Key* node = &R().roots[root];
  for (const std::string& part : path) {
    auto& child = node->keys[headless::internal::UpperCaseText(part)];
    if (!child) {
      child = std::make_unique<headless::Key>();
      child->name = part;
    }
    node = child.get();
  }
  key.reset(headless::Remember(root, path, headless::WantsWrite(access)));
  return ERROR_SUCCESS;
}

// Needs a handle opened for writing and a root that is not refused at the time of the call. Null
// data with size 0 stores an empty value.
ResultCode KeySetValue(const RegKey& key, const std::string& name, std::uint32_t type,
                       const void* data, std::uint32_t size) {
  headless::OpenKey* open = nullptr;
  headless::Key* node = nullptr;
  if (ResultCode result = headless::Resolve(key, open, node); result != ERROR_SUCCESS) {
    return result;
  }
  if (!open->writable || R().refused.count(open->root) != 0) return ERROR_ACCESS_DENIED;
  if (data == nullptr && size != 0) return 998;  // ERROR_NOACCESS
  headless::Value& value = node->values[headless::internal::UpperCaseText(name)];
  value.name = name;
  value.type = type;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  value.data.assign(bytes, bytes + size);
  // The trace text is the upper-cased path plus the name as given: path Software, App and name
  // Size give "SOFTWARE\\APP\\Size".
  std::string path;
  for (const std::string& part : open->path)
    path += part + "\\";
  headless::internal::Note(headless::TraceKind::RegistryValue, 0,
                           headless::internal::UpperCaseText(path) + name, type);
  return ERROR_SUCCESS;
}

// With null data only the type and size are reported, and failDataReads does not apply. With a
// buffer, the failure switch is checked before the size: 8 stored bytes and *size 4 give
// ERROR_MORE_DATA with *size set to 8 and nothing copied.
ResultCode KeyQueryValue(const RegKey& key, const std::string& name, std::uint32_t* type,
                         void* data, std::uint32_t* size) {
  headless::OpenKey* open = nullptr;
  headless::Key* node = nullptr;
  if (ResultCode result = headless::Resolve(key, open, node); result != ERROR_SUCCESS) {
    return result;
  }
  auto it = node->values.find(headless::internal::UpperCaseText(name));
  if (it == node->values.end()) return ERROR_FILE_NOT_FOUND;
  const headless::Value& value = it->second;
  if (type != nullptr) *type = value.type;
  const auto needed = static_cast<std::uint32_t>(value.data.size());
  if (data == nullptr) {
    if (size != nullptr) *size = needed;
    return ERROR_SUCCESS;
  }
  if (R().failDataReads) return ERROR_ACCESS_DENIED;
  if (size == nullptr) return ERROR_INVALID_PARAMETER;
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  std::copy(value.data.begin(), value.data.end(), static_cast<std::uint8_t*>(data));
  *size = needed;
  return ERROR_SUCCESS;
}

// Needs the same write rights as KeySetValue; a missing name gives ERROR_FILE_NOT_FOUND.
ResultCode KeyDeleteValue(const RegKey& key, const std::string& name) {
  headless::OpenKey* open = nullptr;
  headless::Key* node = nullptr;
  if (ResultCode result = headless::Resolve(key, open, node); result != ERROR_SUCCESS) {
    return result;
  }
  if (!open->writable || R().refused.count(open->root) != 0) return ERROR_ACCESS_DENIED;
  return node->values.erase(headless::internal::UpperCaseText(name)) != 0 ? ERROR_SUCCESS
                                                                          : ERROR_FILE_NOT_FOUND;
}

// Erasing a handle that is not open does nothing.
void RegKeyTraits::Close(Handle key) {
  R().open.erase(key);
}

// An empty sub-key or one of only backslashes is a bad parameter, so a root itself is never
// deleted. Erasing the last part from its parent frees the whole subtree; handles still open into
// it then get kKeyDeleted.
ResultCode KeyDeleteTree(RootKey root, const std::string& subKey) {
  if (!headless::IsRoot(root)) return ERROR_INVALID_HANDLE;
  if (subKey.find_first_not_of('\\') == std::string::npos) return ERROR_INVALID_PARAMETER;
  std::vector<std::string> path;
  if (!headless::SplitSubKey(subKey, path) || path.empty()) return headless::kBadPathname;
  if (R().refused.count(root) != 0) return ERROR_ACCESS_DENIED;
  const std::string last = headless::internal::UpperCaseText(path.back());
  path.pop_back();
  headless::Key* parent = headless::Find(root, path);
  if (parent == nullptr || parent->keys.erase(last) == 0) return ERROR_FILE_NOT_FOUND;
  return ERROR_SUCCESS;
}

}  // namespace platform
