// The frames of the intro show: what they are drawn from, the counters that move the pictures
// and bands, and the drawing of one frame.
#pragma once

#include <optional>

#include "platform/image.h"

namespace intro {

inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 600;

// Prepared once before the show.
struct IntroScene {
  platform::Image background;      // 800 x 600
  platform::Image slider;          // 110 x 300
  platform::Image growerSource;    // as loaded
  platform::Image growingPicture;  // grows from 26 x 26 to 226 x 226 during the slide
  // The title band with its text, drawn once: both bands show it. Empty when it could not be
  // drawn.
  std::optional<platform::Image> band;
  std::optional<platform::Image> card;  // none when the card could not be loaded
};

// Slide position l (steps of 2), band position m, hold counter h.
struct AnimationCounters {
  int l = 0;
  int m = 0;
  int h = 0;
};

enum class Phase { Slide, Bands, Hold };
Phase PhaseOf(const AnimationCounters& counters);

// Draws the frame of the counters' phase over the whole of frame (800 x 600), then moves the
// counters on to the next frame.
void DrawNextFrame(IntroScene& scene, AnimationCounters& counters, platform::Image& frame);

// True once the last frame of the hold has been drawn.
bool ShowIsOver(const AnimationCounters& counters);

}  // namespace intro
