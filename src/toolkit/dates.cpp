/*
 * Converts between broken-down dates and seconds since 1970-01-01 00:00:00, and parses and formats
 * text against masks built from %yyyy, %mm, %dd, %hh, %ii and %ss. ParseDate walks the mask and
 * the text side by side, checks the fields it has collected, and turns them into seconds through
 * DaysFromCivil. FormatDate walks the mask alone and fills in each token from a LocalDateTime; the
 * seconds overload first gets that LocalDateTime from CivilFromSeconds. Both use the one token
 * table.
 */
#include "toolkit/dates.h"

#include "platform/wide_division.h"

namespace toolkit {
namespace {

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back. Only the
// count of days needs 64 bits; everything within one 400-year era fits 32, so no 64-bit number
// is ever divided but by DivideWide.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day ends the year and January and February belong to
  // the year before. Worked: 1970-01-01 gives year 1969, era 4, yearOfEra 369, dayOfYear 306 and
  // dayOfEra 135080, and 4 * 146097 + 135080 - 719468 = 0.
  year -= month <= 2 ? 1 : 0;
  // C++ division rounds towards zero, so 399 is subtracted first to make the era round down for
  // negative years.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

// value / divisor rounded towards minus infinity; the remainder (0 .. divisor - 1) is returned.
int FloorDivide(std::int64_t value, int divisor, std::int64_t& quotient) {
  if (value >= 0) {
    const platform::WideQuotient step = platform::DivideWide(static_cast<std::uint64_t>(value),
                                                             static_cast<std::uint64_t>(divisor));
    quotient = static_cast<std::int64_t>(step.quotient);
    return static_cast<int>(step.remainder);
  }
  // -1 - value is not negative and cannot overflow, even for the smallest value.
  const platform::WideQuotient step = platform::DivideWide(static_cast<std::uint64_t>(-1 - value),
                                                           static_cast<std::uint64_t>(divisor));
  // Worked: a value of -1 with divisor 86400 divides 0 and gives quotient -1 and remainder 86399.
  // One second before 1970 therefore reads as 23:59:59 on the day before.
  quotient = -1 - static_cast<std::int64_t>(step.quotient);
  return divisor - 1 - static_cast<int>(step.remainder);
}

platform::LocalDateTime CivilFromSeconds(std::int64_t seconds) {
  std::int64_t days = 0;
  const int rest = FloorDivide(seconds, 86400, days);
  std::int64_t era = 0;
  const int dayOfEra = FloorDivide(days + 719468, 146097, era);
  // The era's leap days are removed before dividing by 365, so yearOfEra stays in 0..399. The
  // month index counts from March as in DaysFromCivil, so indexes 10 and 11 are January and
  // February of the next calendar year.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthIndex = (5 * dayOfYear + 2) / 153;
  platform::LocalDateTime time;
  time.day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  time.month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
  time.hour = rest / 3600;
  time.minute = rest % 3600 / 60;
  time.second = rest % 60;
  return time;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

struct Token {
  const char* text;
  int digits;
  int platform::LocalDateTime::*field;
};

// No token text is the beginning of another, so the first match TokenAt finds is the only one and
// the order of this table does not matter.
constexpr Token kTokens[] = {
    {"%yyyy", 4, &platform::LocalDateTime::year}, {"%dd", 2, &platform::LocalDateTime::day},
    {"%mm", 2, &platform::LocalDateTime::month},  {"%hh", 2, &platform::LocalDateTime::hour},
    {"%ii", 2, &platform::LocalDateTime::minute}, {"%ss", 2, &platform::LocalDateTime::second},
};

const Token* TokenAt(const std::string& mask, std::size_t position) {
  for (const Token& token : kTokens) {
    if (mask.compare(position, std::char_traits<char>::length(token.text), token.text) == 0) {
      return &token;
    }
  }
  return nullptr;
}

// Writes exactly digits characters, padding with leading zeros. A wider value keeps only its
// lowest digits, so 12345 with four digits gives 2345.
void AppendDigits(std::string& text, int value, int digits) {
  char buffer[8];
  for (int i = digits - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  text.append(buffer, static_cast<std::size_t>(digits));
}

}  // namespace

std::int64_t ParseDate(const std::string& mask, const std::string& text) {
  // Fields that are missing from the mask keep these values, so a mask of only %hh:%ii reads a
  // time on 1970-01-01.
  platform::LocalDateTime time{1970, 1, 1, 0, 0, 0};
  std::size_t at = 0;
  for (std::size_t m = 0; m < mask.size();) {
    if (const Token* token = TokenAt(mask, m)) {
      int value = 0;
      for (int i = 0; i < token->digits; ++i, ++at) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return 0;
        value = value * 10 + (text[at] - '0');
      }
      time.*(token->field) = value;
      m += std::char_traits<char>::length(token->text);
    } else {
      if (at >= text.size() || text[at] != mask[m]) return 0;
      ++at;
      ++m;
    }
  }
  if (at != text.size()) return 0;
  // Worked: the mask %dd.%mm.%yyyy with the text 29.02.2023 fills every field but is refused here,
  // because DaysInMonth gives 28 for February 2023.
  if (time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > DaysInMonth(time.year, time.month) || time.hour > 23 || time.minute > 59 ||
      time.second > 59) {
    return 0;
  }
  return DaysFromCivil(time.year, time.month, time.day) * 86400 + time.hour * 3600 +
         time.minute * 60 + time.second;
}

std::string FormatDate(const std::string& mask, const platform::LocalDateTime& time) {
  std::string text;
  for (std::size_t m = 0; m < mask.size();) {
    if (const Token* token = TokenAt(mask, m)) {
      AppendDigits(text, time.*(token->field), token->digits);
      m += std::char_traits<char>::length(token->text);
    } else {
      text += mask[m++];
    }
  }
  return text;
}

std::string FormatDate(const std::string& mask, std::int64_t seconds) {
  return FormatDate(mask, CivilFromSeconds(seconds));
}

}  // namespace toolkit
