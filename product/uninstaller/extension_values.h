// What the setup wrote under ".lmk": three text values, and only while ".lmk" did not exist
// before. Other programs add theirs to the same key (OpenWithProgids, ShellNew): they stay.
#pragma once

#include <string>
#include <vector>

namespace uninstaller {

struct TextValue {
  std::string name;  // empty: the default value
  std::string text;
};

// The setup's values: the default value naming the file type, "Content Type" and
// "PerceivedType", each with the text the setup writes.
const std::vector<TextValue>& SetupExtensionValues();

// Of the key's text values, the names of those the setup wrote, each with the setup's text; none
// while the default value names another program's type.
std::vector<std::string> ExtensionValuesToRemove(const std::vector<TextValue>& present);

}  // namespace uninstaller
