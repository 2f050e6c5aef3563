/*
 * Counts, measures and trims UTF-8 text by letters: each byte that ContinuesLetter marks belongs
 * to the letter before it.
 */
#include "platform/utf8.h"

namespace platform {

std::size_t LetterCount(const std::string& text) {
  std::size_t count = 0;
  for (char byte : text)
    count += ContinuesLetter(byte) ? 0 : 1;
  return count;
}

std::size_t LetterLength(const std::string& text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && ContinuesLetter(text[end]))
    ++end;
  return end - at;
}

void DropLastLetter(std::string& text) {
  // Continuation bytes go first, then the lead byte that began the letter.
  while (!text.empty() && ContinuesLetter(text.back()))
    text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace platform
