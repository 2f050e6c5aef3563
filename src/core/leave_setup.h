// The one way out of the setup, for every layer that may end it.
#pragma once

namespace core {

// Releases what the platform holds and ends the process with exit code 0. Every way out of the
// setup goes through here.
[[noreturn]] void LeaveSetup();

}  // namespace core
