#include "intro/credits_card.h"

#include <string>

#include "core/intro_pictures.h"
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/pictures.h"
#include "platform/system.h"
#include "platform/text.h"
#include "product/common/product_facts.h"
#include "toolkit/resource_numbers.h"

namespace intro {
namespace {

constexpr platform::Colour kCardColour{90, 107, 132};
constexpr platform::Colour kWhite{255, 255, 255};

struct CardLine {
  const char* text;
  int x;
  int y;
  int font;
  int points;
};

// Fixed point sizes: at more pixels per inch the texts grow on the same card.
constexpr CardLine kLines[] = {
    {"written with", 2, 2, numbers::kCreditsSmallFont, 8},
    {kToolName, 22, 20, numbers::kCreditsLargeFont, 12},
    {kToolSlogan, 3, 42, numbers::kCreditsSloganFont, 9},
};

}  // namespace

void DrawCreditsCard() {
  for (const CardLine& line : kLines)
    platform::LoadFont(line.font, "ARIAL", line.points, platform::kFontBold);

  const std::string temporary = platform::TemporaryFolder();
  if (!temporary.empty()) platform::MakeFolder(temporary + product::kIntroFolder);

  if (auto card = platform::MakeImage(120, 60)) {
    platform::FillBox(*card, 0, 0, 120, 60, kCardColour);
    for (const CardLine& line : kLines) {
      platform::DrawTextOnImage(*card, line.x, line.y, line.text, line.font, kWhite, &kCardColour);
    }
    // Without a temporary folder there is no intro folder: nothing is written elsewhere.
    const std::string folder = core::IntroFolder();
    if (!folder.empty()) platform::SaveBmpFile(folder + product::kCreditsCard, *card);
  }

  for (const CardLine& line : kLines)
    platform::FreeFont(line.font);
}

}  // namespace intro
