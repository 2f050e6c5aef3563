#include "intro/title_band.h"

#include <string>

#include "headless_test.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "toolkit/resource_numbers.h"

namespace {

constexpr platform::FontNumber kBandFont = numbers::kIntroBandFont;

int Width(const std::string& text) {
  return platform::TextWidthInFont(kBandFont, text);
}

class TitleBandTest : public HeadlessTest {
 protected:
  static void LoadBandFont() {
    ASSERT_TRUE(
        platform::LoadFont(kBandFont, "Arial", 22,
                           platform::kFontBold | platform::kFontItalic | platform::kFontUnderline));
  }
};

// Padded with blanks until at least 740 pixels wide, then cut while wider than 744: the band
// ends at most 744 wide, and below 740 only where the blank that reached 740 went past 744.
TEST_F(TitleBandTest, ShortTitlesArePaddedWithBlanksToTheWidthRules) {
  const std::string titles[] = {"QVDLumorak V001.001.018", "", "i", "WWWWWWWWWWWWWWWWWW"};
  for (int pixelsPerInch : {96, 120}) {
    for (const std::string& title : titles) {
      SCOPED_TRACE(title + " at " + std::to_string(pixelsPerInch));
      SetUp();
      headless::SetPixelsPerInch(pixelsPerInch);
      LoadBandFont();
      const std::string band = intro::TitleBand(title, kBandFont);
      ASSERT_EQ(band.substr(0, title.size() + 1), " " + title);
      EXPECT_EQ(band.find_first_not_of(' ', title.size() + 1), std::string::npos)
          << "only blanks follow";
      EXPECT_LE(Width(band), 744);
      EXPECT_TRUE(Width(band) >= 740 || Width(band + ' ') > 744) << Width(band);
    }
  }
}

TEST_F(TitleBandTest, ALongTitleIsCutToTheLongestBeginningOf744Pixels) {
  LoadBandFont();
  const std::string title = "QVDLumorak V001.001.018 - Installation und Aktualisierung";
  ASSERT_GT(Width(" " + title), 744);
  const std::string band = intro::TitleBand(title, kBandFont);
  ASSERT_LT(band.size(), title.size() + 1);
  EXPECT_EQ(band, (" " + title).substr(0, band.size()));
  EXPECT_LE(Width(band), 744);
  EXPECT_GT(Width((" " + title).substr(0, band.size() + 1)), 744);
}

// A font that cannot be measured must not keep the padding going for ever.
TEST_F(TitleBandTest, WithoutItsFontTheTitleIsLeftUnpadded) {
  EXPECT_EQ(intro::TitleBand("QVDLumorak", kBandFont), " QVDLumorak");
}

}  // namespace
