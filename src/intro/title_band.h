// The text of the intro's title bands.
#pragma once

#include <string>

#include "platform/gui.h"

namespace intro {

// The title preceded by a blank, padded with blanks at its end until it is at least 740 pixels
// wide in the font, then shortened at its end while it is wider than 744 pixels.
std::string TitleBand(const std::string& title, platform::FontNumber font);

}  // namespace intro
