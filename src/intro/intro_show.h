// The intro show: an 800 x 600 window in which the staged pictures slide and grow and the title
// bands move into place, about sixteen seconds long, stopped by Escape or the close button.
#pragma once

#include <string>

#include "platform/colour.h"

namespace intro {

// Plays the show and closes its window. 1 when it ran (to its end or stopped by the user), -1
// when "Abbruch" was clicked at its end, 0 when there was no show: the window could not be
// opened, or a picture or the band font could not be had. stagePictures, when given, writes the
// pictures the show loads; it is called once the window is up (or could not be), so that the
// first window does not wait for it.
int ShowIntro(const std::string& title, platform::Colour accentColour,
              platform::Colour bandTextColour, void (*stagePictures)() = nullptr);

}  // namespace intro
