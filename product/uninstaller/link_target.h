// Where a shell link leads: links are removed only where they start the product's files, so that
// a user's own link of the same name (to a portable copy, say) stays.
#pragma once

#include <string>

namespace uninstaller {

// The path the link starts, as it was saved; empty when the file is no link that can be read.
std::string LinkTarget(const std::string& linkPath);

}  // namespace uninstaller
