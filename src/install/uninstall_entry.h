// The program's entry in the Windows list of installed programs, from which the user can
// remove it.
#pragma once

namespace install {

inline constexpr const char* kUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QVDLumorak\\";

// Writes the thirteen values of the entry for the folder that the installation record names.
// Nothing is written on Windows older than XP or without a recorded folder; failures are silent.
void RegisterUninstallEntry();

}  // namespace install
