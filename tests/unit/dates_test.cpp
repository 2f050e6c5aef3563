/*
 * These tests check how toolkit::ParseDate and toolkit::FormatDate convert between texts and
 * seconds since 01.01.1970, using masks in which %dd, %mm, %hh, %ii and %ss are two-digit fields
 * and %yyyy is a four-digit year. ParseDate returns 0 for any text that does not match the mask
 * exactly. A real date can also give 0, since "01.01.1970 - 00:00:00" parses to 0, so 0 alone does
 * not tell a failure from the epoch. The round trips check that formatting and then parsing gives
 * back the same seconds.
 */
#include "toolkit/dates.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDateMask = "%dd.%mm.%yyyy";

TEST(ParseDate, ReadsDatesIntoSecondsSince1970) {
  EXPECT_EQ(toolkit::ParseDate(kDateMask, "31.12.2012"), 1356912000);
  EXPECT_EQ(toolkit::ParseDate(kDateMask, "29.02.2000"), 951782400);
  EXPECT_EQ(toolkit::ParseDate(kDateMask, "02.01.1970"), 86400);
  EXPECT_EQ(toolkit::ParseDate("%dd.%mm.%yyyy - %hh:%ii:%ss", "01.01.1970 - 01:02:03"), 3723);
}

TEST(ParseDate, GivesZeroForTextsThatAreNoDateOfTheMask) {
  // Each text fails for a single reason: a short or long year, wrong separators, one-digit fields,
  // day 32, 29 February of a non-leap year, day 00, month 13, letters, or a leading space.
  for (const char* text : {"", "31.12.201", "31.12.20122", "31-12-2012", "1.1.2012", "32.01.2012",
                           "29.02.2013", "00.01.2012", "15.13.2012", "ab.cd.efgh", " 31.12.2012"}) {
    EXPECT_EQ(toolkit::ParseDate(kDateMask, text), 0) << text;
  }
}

TEST(FormatDate, WritesTwoDigitFieldsAndFourDigitYears) {
  EXPECT_EQ(toolkit::FormatDate(kDateMask, std::int64_t{1356912000}), "31.12.2012");
  EXPECT_EQ(toolkit::FormatDate(kDateMask, std::int64_t{0}), "01.01.1970");
  EXPECT_EQ(toolkit::FormatDate("%dd.%mm.%yyyy - %hh:%ii:%ss",
                                platform::LocalDateTime{2013, 1, 5, 4, 3, 9}),
            "05.01.2013 - 04:03:09");
}

TEST(FormatDate, RoundTripsEveryDayOfALeapYear) {
  // 366 days cover all of 2000, a leap year, so 29 February is included.
  for (std::int64_t day = 0; day < 366; ++day) {
    const std::int64_t seconds = 946684800 + day * 86400;  // from 01.01.2000
    EXPECT_EQ(toolkit::ParseDate(kDateMask, toolkit::FormatDate(kDateMask, seconds)), seconds);
  }
}

// Dates before 1970 and far from it: the seconds are negative or beyond 32 bits, and the
// 400-year eras are counted down as well as up.
TEST(FormatDate, RoundTripsDatesOfEveryEraAndBefore1970) {
  constexpr const char* kMask = "%dd.%mm.%yyyy - %hh:%ii:%ss";
  const struct {
    const char* text;
    std::int64_t seconds;
  } cases[] = {
      {"01.01.0000 - 00:00:00", -62167219200}, {"29.02.0000 - 23:59:59", -62162035201},
      {"01.03.1600 - 12:00:00", -11670868800}, {"31.12.1969 - 23:59:59", -1},
      {"31.12.1969 - 00:00:00", -86400},       {"01.01.1970 - 00:00:00", 0},
      {"28.02.2100 - 00:00:01", 4107456001},   {"31.12.9999 - 23:59:59", 253402300799},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toolkit::ParseDate(kMask, c.text), c.seconds) << c.text;
    EXPECT_EQ(toolkit::FormatDate(kMask, c.seconds), c.text) << c.seconds;
  }
}

}  // namespace
