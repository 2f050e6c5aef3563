#include "platform/win32/dib_rows.h"

#include <cstring>

namespace platform::win32 {

// An image's pixels lie in memory as a bitmap row's bytes do (Colour is blue, green, red): each
// row is one copy, followed by its padding.
void WriteDibRows(const Image& image, int left, int top, int width, int height,
                  std::uint8_t* rows) {
  const int stride = DibRowStride(width);
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Colour);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = rows + static_cast<std::ptrdiff_t>(y) * stride;
    std::memcpy(out, &image.At(left, top + y), bytes);
    std::memset(out + bytes, 0, static_cast<std::size_t>(stride) - bytes);
  }
}

void ReadDibRows(const std::uint8_t* rows, int left, int top, int width, int height, Image& image) {
  const int stride = DibRowStride(width);
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Colour);
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.At(left, top + y), rows + static_cast<std::ptrdiff_t>(y) * stride, bytes);
}

}  // namespace platform::win32
