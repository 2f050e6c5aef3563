#include "intro/title_band.h"

#include "platform/text.h"

namespace intro {

std::string TitleBand(const std::string& title, platform::FontNumber font) {
  constexpr int kLeastWidth = 740;
  constexpr int kMostWidth = 744;
  std::string band = " " + title;
  int width = platform::TextWidthInFont(font, band);
  while (width < kLeastWidth) {
    const int wider = platform::TextWidthInFont(font, band + ' ');
    // A font that cannot be measured would never reach the width: pad no further.
    if (wider <= width) break;
    band += ' ';
    width = wider;
  }
  while (!band.empty() && platform::TextWidthInFont(font, band) > kMostWidth)
    band.pop_back();
  return band;
}

}  // namespace intro
