#pragma once

#include <cstdint>

namespace platform {

// A pixel as 24-bit device-independent bitmaps hold it: blue, green, red in memory, so that a
// row of an image is a row of such a bitmap and goes to the screen without conversion. Made
// and read by name, in the usual red, green, blue order.
struct Colour {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;

  Colour() = default;
  constexpr Colour(std::uint8_t redValue, std::uint8_t greenValue, std::uint8_t blueValue)
      : blue(blueValue), green(greenValue), red(redValue) {}

  friend bool operator==(const Colour&, const Colour&) = default;
};

static_assert(sizeof(Colour) == 3, "pixels lie three bytes apart, as in a bitmap row");

}  // namespace platform
