/*
 * Hashes each embedded item with MD5 and compares it with its stored digest; the first mismatch
 * gives false.
 */
#include "install/payload_check.h"

#include "platform/embedded.h"
#include "platform/md5.h"

namespace install {

bool PayloadIsIntact() {
  for (int index = 0; index < platform::kEmbeddedItemCount; ++index) {
    const platform::ByteView item = platform::EmbeddedItem(index);
    if (platform::Md5(item.data, item.size) != platform::EmbeddedItemDigest(index)) return false;
  }
  return true;
}

}  // namespace install
