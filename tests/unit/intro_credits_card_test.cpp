/*
 * Checks the credits card drawn into the temporary intro folder: its BMP bit depth, size,
 * background and text colours, where each text line starts, that its fonts are released
 * afterwards, that each run replaces an older file, and that nothing is written when there is no
 * temporary folder.
 */
#include "intro/credits_card.h"

#include <string>

#include "headless_test.h"
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "toolkit/resource_numbers.h"

namespace {

constexpr const char* kCard = "C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro\\pic_004.bmp";
constexpr platform::Colour kCardColour{90, 107, 132};
constexpr platform::Colour kWhite{255, 255, 255};

using CreditsCardTest = HeadlessTest;

TEST_F(CreditsCardTest, TheCardIs120By60In24BitsWithWhiteTextOnBlueGrey) {
  intro::DrawCreditsCard();
  const auto bytes = platform::ReadWholeFile(kCard);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GT(bytes->size(), 29u);
  // Bytes 28 and 29 of a BMP file hold the bits per pixel, read here little-endian.
  EXPECT_EQ((*bytes)[28] | (*bytes)[29] << 8, 24) << "bits per pixel";
  const auto card = platform::DecodeBmp(bytes->data(), bytes->size());
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->width, 120);
  EXPECT_EQ(card->height, 60);
  EXPECT_EQ(card->At(0, 0), kCardColour);
  EXPECT_EQ(card->At(119, 59), kCardColour);
  // Each line's first letter begins where its text does.
  const std::pair<int, int> lineStarts[] = {{2, 2}, {22, 20}, {3, 42}};
  // A white pixel at each start with card colour just left of it shows that the text begins
  // exactly there.
  for (const auto& [x, y] : lineStarts) {
    EXPECT_EQ(card->At(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(card->At(x - 1, y), kCardColour) << x << "," << y;
  }
  for (int font :
       {numbers::kCreditsSmallFont, numbers::kCreditsLargeFont, numbers::kCreditsSloganFont}) {
    EXPECT_FALSE(platform::IsFontLoaded(font)) << "font " << font << " is released";
  }
}

TEST_F(CreditsCardTest, TheToolsNameAndSloganFitOnTheCard) {
  // Loads its own fonts into slots 20 and 21; the starting x of 22 and 3 match the line starts
  // checked above, and each line must end within the 120-pixel width.
  ASSERT_TRUE(platform::LoadFont(20, "ARIAL", 12, platform::kFontBold));
  ASSERT_TRUE(platform::LoadFont(21, "ARIAL", 9, platform::kFontBold));
  EXPECT_LE(22 + platform::TextWidthInFont(20, intro::kToolName), 120);
  EXPECT_LE(3 + platform::TextWidthInFont(21, intro::kToolSlogan), 120);
}

TEST_F(CreditsCardTest, EachRunReplacesTheCard) {
  ASSERT_TRUE(platform::MakeFolder("C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro").Ok());
  // An older 200 by 10 picture where the card goes must give way to the 120-pixel-wide card.
  const auto earlier = platform::MakeImage(200, 10);
  ASSERT_TRUE(platform::SaveBmpFile(kCard, *earlier));
  intro::DrawCreditsCard();
  const auto card = platform::LoadBmpFile(kCard);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->width, 120);
  EXPECT_EQ(card->At(0, 0), kCardColour);
}

TEST_F(CreditsCardTest, WithoutTemporaryFolderNothingIsWritten) {
  // The drive root is checked for both the folder and the bare file name.
  headless::SetTemporaryFolder("");
  intro::DrawCreditsCard();
  EXPECT_EQ(platform::QueryPath("C:\\kvintro"), platform::PathKind::Missing);
  EXPECT_EQ(platform::QueryPath("C:\\pic_004.bmp"), platform::PathKind::Missing);
}

}  // namespace
