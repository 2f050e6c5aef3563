#include "platform/wide_division.h"

namespace platform {

WideQuotient DivideWide(std::uint64_t value, std::uint64_t divisor) {
  if ((value | divisor) >> 32 == 0) {
    const auto small = static_cast<std::uint32_t>(value);
    const auto by = static_cast<std::uint32_t>(divisor);
    return {small / by, small % by};
  }
  WideQuotient result;
  for (int bit = 63; bit >= 0; --bit) {
    // The remainder stays below the divisor; shifted, it may need a 65th bit, which the carry
    // stands for (the divisor then always goes into it).
    const bool carry = (result.remainder >> 63) != 0;
    result.remainder = result.remainder << 1 | (value >> bit & 1);
    if (carry || result.remainder >= divisor) {
      result.remainder -= divisor;
      result.quotient |= std::uint64_t{1} << bit;
    }
  }
  return result;
}

}  // namespace platform
