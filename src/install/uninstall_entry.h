// The program's entry in the Windows list of installed programs, from which the user can
// remove it.
#pragma once

#include "product/common/product_facts.h"

namespace install {

// With a trailing backslash, as the setup's registry calls are given keys.
inline constexpr auto kUninstallKeyPath = product::Join(product::kUninstallEntryKey, "\\");
inline constexpr const char* kUninstallKey = kUninstallKeyPath.text;

// Writes the thirteen values of the entry for the folder that the installation record names.
// Nothing is written on Windows older than XP or without a recorded folder; failures are silent.
void RegisterUninstallEntry();

}  // namespace install
