// Texts are UTF-8: a letter outside ASCII takes two to four bytes. What counts, cuts or measures
// text goes by letters, never by bytes, so that no letter is cut in half.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Whether a byte continues a letter begun before it.
inline bool ContinuesLetter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The number of letters in a text, as its user counts them.
std::size_t LetterCount(const std::string& text);
// The length in bytes of the letter that starts at a position.
std::size_t LetterLength(const std::string& text, std::size_t at);
// Takes the last letter off a text.
void DropLastLetter(std::string& text);

}  // namespace platform
