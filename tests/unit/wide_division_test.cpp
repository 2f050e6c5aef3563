#include "platform/wide_division.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The host divides 64-bit numbers itself: its answers are the reference. The cases cross the
// 32-bit boundary on either side and take divisors above 2^63, where the shifted remainder needs
// a 65th bit.
TEST(DivideWide, GivesTheQuotientAndRemainderOfEveryWidth) {
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  const struct {
    std::uint64_t value;
    std::uint64_t divisor;
  } cases[] = {
      {0, 7},
      {0xFFFFFFFFu, 10},
      {0x100000000u, 10},
      {kAll, 10},
      {9223372036854775808u, 86400},
      {253402300799, 86400},
      {kAll, 1},
      {kAll, kAll},
      {kAll - 1, kAll},
      {kAll, (std::uint64_t{1} << 63) + 1},
      {(std::uint64_t{1} << 63) + 5, (std::uint64_t{1} << 63) + 1},
      {0x123456789ABCDEFu, 0x100000001u},
      {0xFFFFFFFFu, 0x100000000u},
      {std::uint64_t{1364480} * 255 * 16384, std::uint64_t{40000} * 16384},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SCOPED_TRACE(c.divisor);
    const platform::WideQuotient result = platform::DivideWide(c.value, c.divisor);
    EXPECT_EQ(result.quotient, c.value / c.divisor);
    EXPECT_EQ(result.remainder, c.value % c.divisor);
  }
}

}  // namespace
