// The order of one run of the setup, from its entry to its end.
#pragma once

#include <cstdint>

namespace driver {

// The process entry: runs once, top to bottom, and ends through core::LeaveSetup.
[[noreturn]] void RunSetup();

// The steps of the run.
// A setup whose payload does not match its build digests says so and ends, having written
// nothing.
void RefuseDamagedSetup();
void InitialiseSettings();
void RefuseSecondInstance();
std::int32_t ShowIntroAndWizard();

}  // namespace driver
