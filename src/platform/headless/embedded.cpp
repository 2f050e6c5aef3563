// The embedded items of the stand-in are whatever the test puts there.
#include <array>

#include "platform/embedded.h"
#include "platform/headless/control.h"
#include "platform/headless/internal.h"
#include "platform/md5.h"

namespace headless {
namespace {

// Each item keeps its bytes together with the digest taken when they were set. DamageEmbeddedItem
// changes only the bytes, so afterwards the two no longer agree.
struct Item {
  std::vector<std::uint8_t> bytes;
  platform::ItemDigest digest;  // as the build would have made it
};

// There is one fixed array of kEmbeddedItemCount items, made on first use, and every accessor
// below turns away indices outside it.
std::array<Item, platform::kEmbeddedItemCount>& Items() {
  static std::array<Item, platform::kEmbeddedItemCount> items;
  return items;
}

}  // namespace

// Empties every item. Each one also gets the digest of zero bytes, so the digests still match the
// bytes.
void internal::ResetEmbedded() {
  for (int index = 0; index < platform::kEmbeddedItemCount; ++index)
    SetEmbeddedItem(index, {});
}

void SetEmbeddedItem(int index, std::vector<std::uint8_t> bytes) {
  if (index < 0 || index >= platform::kEmbeddedItemCount) return;
  Item& item = Items()[index];
  item.bytes = std::move(bytes);
  // The digest is taken only here, so any later damage to the bytes leaves it as it was.
  item.digest = platform::Md5(item.bytes.data(), item.bytes.size());
}

void DamageEmbeddedItem(int index, std::size_t offset) {
  if (index < 0 || index >= platform::kEmbeddedItemCount) return;
  std::vector<std::uint8_t>& bytes = Items()[index].bytes;
  // Flips the lowest bit of one byte, so 0x41 becomes 0x40. An offset past the end changes
  // nothing.
  if (offset < bytes.size()) bytes[offset] ^= 0x01;
}

}  // namespace headless

namespace platform {

ByteView EmbeddedItem(int index) {
  if (index < 0 || index >= kEmbeddedItemCount) return {};
  const auto& item = headless::Items()[index].bytes;
  // The view points into the stored vector, so a later SetEmbeddedItem on the same index replaces
  // what it shows.
  return {item.data(), item.size()};
}

ItemDigest EmbeddedItemDigest(int index) {
  if (index < 0 || index >= kEmbeddedItemCount) return {};
  return headless::Items()[index].digest;
}

}  // namespace platform
