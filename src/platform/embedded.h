// The items that the setup carries inside itself, as read-only bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

struct ByteView {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

inline constexpr int kEmbeddedItemCount = 6;
// The bytes of item 0 .. kEmbeddedItemCount - 1, in the order in which they are stored.
ByteView EmbeddedItem(int index);

// The MD5 digest of each item, made when the setup was built and kept apart from the items, so
// that a damaged copy of the setup can be told before anything of it is used.
using ItemDigest = std::array<std::uint8_t, 16>;
ItemDigest EmbeddedItemDigest(int index);

}  // namespace platform
