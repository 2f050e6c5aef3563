#include "extension_values.h"

#include <cctype>

#include "../common/product_facts.h"

namespace uninstaller {
namespace {

// Value names are compared as the registry does, without regard to letter case.
bool SameValueName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size(); ++at) {
    if (std::tolower(static_cast<unsigned char>(a[at])) !=
        std::tolower(static_cast<unsigned char>(b[at]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::vector<TextValue>& SetupExtensionValues() {
  static const std::vector<TextValue> values = [] {
    std::vector<TextValue> made;
    for (const product::NamedText& value : product::kExtensionValues)
      made.push_back({value.name, value.text});
    return made;
  }();
  return values;
}

std::vector<std::string> ExtensionValuesToRemove(const std::vector<TextValue>& present) {
  std::vector<std::string> names;
  // The setup wrote its values only together with its default value: without that, none of
  // them is its own.
  bool oursByDefault = false;
  for (const TextValue& value : present)
    oursByDefault = oursByDefault || (value.name.empty() && value.text == product::kProgramId);
  if (!oursByDefault) return names;
  for (const TextValue& value : present) {
    for (const TextValue& own : SetupExtensionValues()) {
      if (SameValueName(value.name, own.name) && value.text == own.text) {
        names.push_back(value.name);
      }
    }
  }
  return names;
}

}  // namespace uninstaller
