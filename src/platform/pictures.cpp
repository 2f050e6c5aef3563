#include "platform/pictures.h"

#include "platform/files.h"
#include "platform/numbered.h"

namespace platform {
namespace {

struct StoredPicture {
  Image image;
  std::uintptr_t handle = 0;
};

struct PictureStore {
  Numbered<int, StoredPicture> pictures;
  std::uintptr_t nextHandle = 1;
};

PictureStore& Store() {
  static PictureStore store;
  return store;
}

}  // namespace

void StorePicture(int number, Image image) {
  PictureStore& store = Store();
  NumberedSlot(store.pictures, number) = StoredPicture{std::move(image), store.nextHandle++};
}

Image* FindPicture(int number) {
  StoredPicture* stored = FindNumbered(Store().pictures, number);
  return stored == nullptr ? nullptr : &stored->image;
}

void FreePicture(int number) {
  EraseNumbered(Store().pictures, number);
}

void FreeAllPictures() {
  Store().pictures.clear();
}

std::uintptr_t PictureHandle(int number) {
  const StoredPicture* stored = FindNumbered(Store().pictures, number);
  return stored == nullptr ? 0 : stored->handle;
}

std::optional<Image> LoadBmpFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DecodeBmp(bytes->data(), bytes->size());
}

bool SaveBmpFile(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
  if (bytes.empty()) return false;
  // A new file of its own: the folders these go to (the user's temporary folder) are the user's,
  // and whatever name was put there is replaced rather than written through.
  if (ReplaceWholeFile(path, bytes).Ok()) return true;
  // An earlier picture under the name would be taken for this one: none is better.
  RemoveFile(path);
  return false;
}

}  // namespace platform
