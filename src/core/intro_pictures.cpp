#include "core/intro_pictures.h"

#include "core/payload.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/system.h"
#include "product/common/product_facts.h"
#include "toolkit/resource_numbers.h"

namespace core {

namespace {

// The intro pictures are the first three names; the fourth, the credits card, is the intro's.
constexpr int kStagedPictures = 3;
constexpr const char* const* kPictureFiles = product::kIntroPictures;

std::optional<platform::Image> Decode(core::PayloadItem item) {
  const platform::ByteView bytes = core::PayloadBytes(item);
  return platform::DecodeBmp(bytes.data, bytes.size);
}

// Saves into the intro folder; without a temporary folder, or with something other than a
// folder of its own under the intro folder's name, nothing is written (the intro then finds no
// pictures and is not shown), rather than into whatever folder is current or linked.
void Save(const platform::Image& image, const char* file) {
  const std::string folder = IntroFolder();
  if (!folder.empty()) platform::SaveBmpFile(folder + file, image);
}

}  // namespace

std::string IntroFolder() {
  const std::string temporary = platform::TemporaryFolder();
  if (temporary.empty()) return {};
  // The user's temporary folder is the user's: a junction or link put there under this name
  // would lead the elevated setup's files into any folder at all.
  const std::string folder = temporary + product::kIntroFolder;
  return platform::IsPlainFolder(folder) ? folder + "\\" : std::string();
}

void StageIntroPictures() {
  const std::string temporary = platform::TemporaryFolder();
  if (!temporary.empty()) platform::MakeFolder(temporary + product::kIntroFolder);

  if (auto picture = Decode(core::PayloadItem::IntroPicture1)) {
    Save(*picture, kPictureFiles[0]);
    auto scaled = platform::ScaleSmooth(*picture, 110, 300);
    platform::StorePicture(numbers::kIntroPicture1,
                           scaled ? std::move(*scaled) : std::move(*picture));
  }
  // Pictures 2 and 3 pass through one slot and are released after saving.
  if (auto picture = Decode(core::PayloadItem::IntroPicture2)) {
    platform::StorePicture(numbers::kStagingPicture, std::move(*picture));
    Save(*platform::FindPicture(numbers::kStagingPicture), kPictureFiles[1]);
  }
  if (auto picture = Decode(core::PayloadItem::IntroPicture3)) {
    platform::StorePicture(numbers::kStagingPicture, std::move(*picture));
    Save(*platform::FindPicture(numbers::kStagingPicture), kPictureFiles[2]);
  }
  platform::FreePicture(numbers::kStagingPicture);
}

void RemoveIntroPictures() {
  const std::string folder = IntroFolder();
  if (folder.empty()) return;
  for (int i = 0; i < kStagedPictures; ++i)
    platform::RemoveFile(folder + kPictureFiles[i]);
}

}  // namespace core
