#include "platform/headless/control.h"

#include "platform/headless/internal.h"
#include "platform/utf8.h"

namespace headless {

void Reset() {
  internal::ResetProcess();
  internal::ResetRegistry();
  internal::ResetFiles();
  internal::ResetShell();
  internal::ResetMessageBoxes();
  internal::ResetGui();
  internal::ResetText();
  internal::ResetEmbedded();
  internal::ResetTrace();
}

// Reads one letter starting at at, which must be below text.size(), and moves at past its bytes.
// For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. A sequence cut short by the end or by a
// non-continuation byte returns the bits gathered so far.
char32_t internal::LetterAt(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t letter = following == 0 ? lead : lead & (0x3F >> following);
  for (; following > 0 && at < text.size() && platform::ContinuesLetter(text[at]); --following)
    letter = (letter << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return letter;
}

namespace {

char32_t Capital(char32_t c) {
  const auto lowerOfPair = [c](bool oddIsLower) { return ((c & 1) != 0) == oddIsLower; };
  // Latin-1 small letters lie 0x20 above their capitals, as ASCII ones do: 0xE9 gives 0xC9, while
  // 0xF7 keeps itself.
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs capital and small: odd small letters up to ķ and from Ŋ, even ones
  // from Ĺ to ň and from Ź on; ı, ĸ, ŉ and ſ have no capital of their own.
  if ((c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177))
    return lowerOfPair(true) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
    return lowerOfPair(false) ? c - 1 : c;
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  // These Cyrillic letters lie 0x50 above their capitals: 0x451 gives 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

// Every letter Capital changes ends below 0x800, so UpperCaseText writes at most two bytes here.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string internal::UpperCaseText(const std::string& text) {
  std::string upper;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t letter = LetterAt(text, at);
    const char32_t capital = Capital(letter);
    // Unchanged letters are copied byte for byte, so malformed sequences survive as they were.
    if (capital == letter) {
      upper.append(text, start, at - start);  // as it was, whatever its bytes
    } else {
      AppendUtf8(upper, capital);
    }
  }
  return upper;
}

unsigned char internal::Byte1252(char32_t letter) {
  if (letter < 0x80 || (letter >= 0xA0 && letter <= 0xFF))
    return static_cast<unsigned char>(letter);
  // Slot i stands for byte 0x80 + i. Empty slots (0) match nothing, and a letter found nowhere
  // gives 0.
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (unsigned i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == letter) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

}  // namespace headless
