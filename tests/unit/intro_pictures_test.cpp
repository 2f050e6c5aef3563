/*
 * Checks how the three embedded intro pictures are staged as 24-bit BMP files in the temporary
 * intro folder and removed again. Each test starts from SetUp's three palette pictures in items 3
 * to 5 and runs StageIntroPictures. It then inspects the staged files and which pictures stay
 * loaded: picture one is held at 110 by 300 and the staging slot is freed. Other tests damage an
 * item, refuse folder creation, fill the disk or clear the temporary folder, and one runs the
 * whole setup to see that only the credits card is left.
 */
#include "core/intro_pictures.h"

#include "bmp_fixture.h"
#include "driver/start_up.h"
#include "headless_test.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

constexpr const char* kFolder = "C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro\\";

using fixture::PalettePicture;

class IntroPicturesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Items 3, 4 and 5 become pic_001 to pic_003 in that order, as the tests below expect.
    headless::SetEmbeddedItem(3, PalettePicture(110, 300));
    headless::SetEmbeddedItem(4, PalettePicture(226, 226));
    headless::SetEmbeddedItem(5, PalettePicture(600, 450));
  }

  static std::optional<platform::Image> Staged(const char* file) {
    return platform::LoadBmpFile(std::string(kFolder) + file);
  }

  static int BitsPerPixel(const char* file) {
    const auto bytes = platform::ReadWholeFile(std::string(kFolder) + file);
    // Gives 0 when the file is missing or too short to hold the bit depth field at bytes 28 and
    // 29.
    return bytes && bytes->size() > 29 ? (*bytes)[28] | (*bytes)[29] << 8 : 0;
  }
};

TEST_F(IntroPicturesTest, StagesTwentyFourBitCopiesAndKeepsPictureOne) {
  core::StageIntroPictures();
  const std::pair<const char*, std::pair<int, int>> files[] = {
      {"pic_001.bmp", {110, 300}}, {"pic_002.bmp", {226, 226}}, {"pic_003.bmp", {600, 450}}};
  for (const auto& [file, size] : files) {
    const auto picture = Staged(file);
    ASSERT_TRUE(picture.has_value()) << file;
    EXPECT_EQ(picture->width, size.first) << file;
    EXPECT_EQ(picture->height, size.second) << file;
    EXPECT_EQ(BitsPerPixel(file), 24) << file;
  }
  // The original palette picture, decoded directly, is the reference; equal pixels show that the
  // 24-bit conversion kept every colour.
  const auto third = platform::DecodeBmp(PalettePicture(600, 450).data(), 1078 + 600 * 450);
  EXPECT_EQ(Staged("pic_003.bmp")->pixels, third->pixels) << "the pixels survive the conversion";

  const platform::Image* one = platform::FindPicture(numbers::kIntroPicture1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->width, 110);
  EXPECT_EQ(one->height, 300);
  EXPECT_EQ(platform::FindPicture(numbers::kStagingPicture), nullptr) << "the slot is released";
}

TEST_F(IntroPicturesTest, PictureOneOfAnotherSizeIsHeldAt110By300) {
  headless::SetEmbeddedItem(3, PalettePicture(55, 150));
  core::StageIntroPictures();
  // The staged file keeps the item's own 55 by 150, while the loaded picture one is still held at
  // 110 by 300.
  EXPECT_EQ(Staged("pic_001.bmp")->width, 55) << "the file keeps the item's size";
  const platform::Image* one = platform::FindPicture(numbers::kIntroPicture1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->width, 110);
  EXPECT_EQ(one->height, 300);
}

TEST_F(IntroPicturesTest, StagingOverwritesOldFiles) {
  ASSERT_TRUE(platform::MakeFolder(std::string(kFolder)).Ok());
  // A 3-byte file that is no picture must be replaced, not kept.
  ASSERT_TRUE(platform::WriteWholeFile(std::string(kFolder) + "pic_002.bmp", {'o', 'l', 'd'}).Ok());
  core::StageIntroPictures();
  EXPECT_EQ(Staged("pic_002.bmp")->width, 226);
}

TEST_F(IntroPicturesTest, RemovalDeletesExactlyTheThreePictures) {
  core::StageIntroPictures();
  ASSERT_TRUE(platform::WriteWholeFile(std::string(kFolder) + "pic_004.bmp", {'c'}).Ok());
  core::RemoveIntroPictures();
  // A second removal, with the files already gone, must change nothing; pic_004 is not one of the
  // staged pictures and stays.
  core::RemoveIntroPictures();
  EXPECT_EQ(platform::ListFolder(kFolder), std::vector<std::string>{"pic_004.bmp"});
}

TEST_F(IntroPicturesTest, AnUnwritableTemporaryFolderStillLeavesPictureOneLoaded) {
  // Even when the folder cannot be made, picture one must still be loaded.
  headless::RefuseCreationIn("C:\\Users\\Tester\\AppData\\Local\\Temp");
  core::StageIntroPictures();
  EXPECT_EQ(platform::QueryPath(kFolder), platform::PathKind::Missing);
  EXPECT_NE(platform::FindPicture(numbers::kIntroPicture1), nullptr);
}

TEST_F(IntroPicturesTest, ADamagedPictureIsNotStagedAndTheOthersAre) {
  auto damaged = PalettePicture(226, 226);
  // Cutting the item to half its length leaves a picture that cannot be decoded, and only that one
  // may be skipped.
  damaged.resize(damaged.size() / 2);
  headless::SetEmbeddedItem(4, damaged);
  core::StageIntroPictures();
  EXPECT_TRUE(Staged("pic_001.bmp").has_value());
  EXPECT_EQ(platform::QueryPath(std::string(kFolder) + "pic_002.bmp"), platform::PathKind::Missing);
  EXPECT_TRUE(Staged("pic_003.bmp").has_value());
}

TEST_F(IntroPicturesTest, AFullDiskLeavesNoHalfWrittenPicture) {
  // The staged copies have 24 bits: 99,654 and 153,734 bytes for pictures 1 and 2.
  headless::SetDiskFullAfter(99654 + 153734 / 2);
  core::StageIntroPictures();
  EXPECT_TRUE(Staged("pic_001.bmp").has_value());
  EXPECT_EQ(platform::QueryPath(std::string(kFolder) + "pic_002.bmp"), platform::PathKind::Missing);
  EXPECT_EQ(platform::QueryPath(std::string(kFolder) + "pic_003.bmp"), platform::PathKind::Missing);
}

TEST_F(IntroPicturesTest, WithoutTemporaryFolderNothingIsWrittenAnywhere) {
  // An empty temporary folder must stop staging and removal alike, yet picture one is still
  // loaded.
  headless::SetTemporaryFolder("");
  core::StageIntroPictures();
  core::RemoveIntroPictures();
  EXPECT_EQ(platform::QueryPath("C:\\kvintro"), platform::PathKind::Missing);
  EXPECT_EQ(platform::QueryPath("C:\\pic_001.bmp"), platform::PathKind::Missing);
  EXPECT_NE(platform::FindPicture(numbers::kIntroPicture1), nullptr);
}

TEST_F(IntroPicturesTest, AFinishedRunLeavesTheFolderWithoutTheStagedPictures) {
  // Leaving the wizard with Abbruch ends the setup run, after which the folder remains but holds
  // only the credits card.
  fixture::LeaveTheWizardWithAbbruch();
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(platform::QueryPath(kFolder), platform::PathKind::Folder);
  EXPECT_EQ(platform::ListFolder(kFolder), std::vector<std::string>{"pic_004.bmp"})
      << "only the credits card stays";
}

}  // namespace
