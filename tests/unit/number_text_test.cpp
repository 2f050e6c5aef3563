/*
 * Checks the number-text helpers of toolkit: DecimalText for signed 64-bit values,
 * LeadingDecimalValue for reading a count from the start of a string, and LowerHexText for bytes.
 * The values sit at the ends of the 32- and 64-bit ranges.
 */
#include "toolkit/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DecimalText, WritesDigitsWithSignAndWithoutLeadingZeros) {
  EXPECT_EQ(toolkit::DecimalText(0), "0");
  EXPECT_EQ(toolkit::DecimalText(1356963137), "1356963137");
  EXPECT_EQ(toolkit::DecimalText(-2147483648LL), "-2147483648");
  // The int64 minimum has no positive counterpart, so its digits cannot be produced by first
  // negating it.
  EXPECT_EQ(toolkit::DecimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Byte counts pass 32 bits: the digits on either side of that boundary, and the largest.
TEST(DecimalText, WritesNumbersBeyondThirtyTwoBits) {
  EXPECT_EQ(toolkit::DecimalText(4294967295LL), "4294967295");
  EXPECT_EQ(toolkit::DecimalText(4294967296LL), "4294967296");
  EXPECT_EQ(toolkit::DecimalText(-42949672960LL), "-42949672960");
  EXPECT_EQ(toolkit::DecimalText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(LeadingDecimalValue, ReadsDigitsAfterBlanksUpToTheFirstOther) {
  // Blanks are skipped, the leading zeros add nothing, and reading stops at 'A', which gives 10.
  EXPECT_EQ(toolkit::LeadingDecimalValue("  0010A1018"), 10);
  EXPECT_EQ(toolkit::LeadingDecimalValue("abc"), 0);
  EXPECT_EQ(toolkit::LeadingDecimalValue(""), 0);
  // A minus sign is not a digit, so "-5" reads as 0, the same as no digits at all.
  EXPECT_EQ(toolkit::LeadingDecimalValue("-5"), 0);
  EXPECT_EQ(toolkit::LeadingDecimalValue("99999999999999999999999"),
            std::numeric_limits<std::int64_t>::max());
}

// Values up to the largest are read exactly; one more digit's worth stops at the largest.
TEST(LeadingDecimalValue, StopsAtTheLargestValueExactlyAtItsEdge) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(toolkit::LeadingDecimalValue("9223372036854775799"), kMax - 8);
  // The trailing 'x' ends the read, so the value is exact.
  EXPECT_EQ(toolkit::LeadingDecimalValue("9223372036854775800x"), kMax - 7);
  EXPECT_EQ(toolkit::LeadingDecimalValue("9223372036854775807"), kMax);
  // 9223372036854775808 is one past the maximum, so it clamps to the maximum instead of wrapping
  // to a negative value. The same holds for larger values and for a twentieth digit.
  EXPECT_EQ(toolkit::LeadingDecimalValue("9223372036854775808"), kMax);
  EXPECT_EQ(toolkit::LeadingDecimalValue("9223372036854775810"), kMax);
  EXPECT_EQ(toolkit::LeadingDecimalValue("92233720368547758070"), kMax);
}

TEST(LowerHexText, WritesTwoDigitsPerByte) {
  const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  // The zero bytes and 0x0f keep their leading zero, which gives "00" and "0f".
  EXPECT_EQ(toolkit::LowerHexText(bytes, 4), "000fa0ff");
}

}  // namespace
