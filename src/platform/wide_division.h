// Division of 64-bit numbers without the compiler's library routines, which on 32-bit Windows
// come as a set of several kilobytes for the few divisions the setup makes of numbers that may
// outgrow 32 bits (decimal texts of byte counts, dates, the sums of very large pictures).
#pragma once

#include <cstdint>

namespace platform {

struct WideQuotient {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

// value / divisor and value % divisor; the divisor must not be 0. Numbers that fit 32 bits are
// divided directly; larger ones one bit at a time.
WideQuotient DivideWide(std::uint64_t value, std::uint64_t divisor);

}  // namespace platform
