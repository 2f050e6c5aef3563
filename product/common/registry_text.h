// How much of a text value read through the wide registry calls is its text. The registry keeps
// the bytes a program stored, as they were: an odd count, no terminating zero, or a zero inside.
#pragma once

#include <cstddef>

namespace product {

// The units before the first zero among the whole units of those bytes.
inline std::size_t StoredTextLength(const wchar_t* units, unsigned long bytes) {
  const std::size_t whole = bytes / sizeof(wchar_t);
  std::size_t length = 0;
  while (length < whole && units[length] != L'\0')
    ++length;
  return length;
}

}  // namespace product
