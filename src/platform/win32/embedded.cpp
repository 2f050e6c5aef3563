/*
 * Gives each of the setup's embedded items as a view over the bytes the payload object bounds, and
 * each item's digest; an index outside 0 to kEmbeddedItemCount - 1 gives an empty view and a
 * zero-filled digest.
 */
#include <cstdint>

#include "platform/embedded.h"

// Defined by the setup's payload object: the first byte of each item and the byte after its last.
extern "C" {
extern const std::uint8_t qvd_item_0_begin[], qvd_item_0_end[];
extern const std::uint8_t qvd_item_1_begin[], qvd_item_1_end[];
extern const std::uint8_t qvd_item_2_begin[], qvd_item_2_end[];
extern const std::uint8_t qvd_item_3_begin[], qvd_item_3_end[];
extern const std::uint8_t qvd_item_4_begin[], qvd_item_4_end[];
extern const std::uint8_t qvd_item_5_begin[], qvd_item_5_end[];
extern const std::uint8_t qvd_item_digests[6][16];
}

namespace platform {

ByteView EmbeddedItem(int index) {
  static const std::uint8_t* const kBounds[kEmbeddedItemCount][2] = {
      {qvd_item_0_begin, qvd_item_0_end}, {qvd_item_1_begin, qvd_item_1_end},
      {qvd_item_2_begin, qvd_item_2_end}, {qvd_item_3_begin, qvd_item_3_end},
      {qvd_item_4_begin, qvd_item_4_end}, {qvd_item_5_begin, qvd_item_5_end},
  };
  if (index < 0 || index >= kEmbeddedItemCount) return {};
  // The size is end minus begin: an item starting at address 1000 and ending at 1060 gives a
  // 60-byte view.
  return {kBounds[index][0], static_cast<std::size_t>(kBounds[index][1] - kBounds[index][0])};
}

ItemDigest EmbeddedItemDigest(int index) {
  // Value-initialised, so it stays zero-filled when the index is out of range.
  ItemDigest digest{};
  if (index >= 0 && index < kEmbeddedItemCount) {
    // Copies as many bytes as ItemDigest holds from the item's row of the digest table.
    for (std::size_t i = 0; i < digest.size(); ++i)
      digest[i] = qvd_item_digests[index][i];
  }
  return digest;
}

}  // namespace platform
