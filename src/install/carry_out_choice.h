// Carrying out the wizard's choice: a new installation through the target dialog, an update or
// repair on the recorded folder, or the removal handed over to the installed program.
#pragma once

#include <cstdint>

namespace install {

// An update or repair could not be carried out and the user agreed to install anew.
inline constexpr std::int32_t kReinstallRequested = 81;

// Returns 0 at once for a choice outside 1 to 8 and kReinstallRequested as said; every other
// way ends the setup, in here or in the engine.
std::int32_t CarryOutChoice(std::int32_t installChoice);

}  // namespace install
