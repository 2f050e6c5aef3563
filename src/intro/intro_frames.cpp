/*
 * Draws one frame of the intro per call and moves on the counters that decide its phase. In the
 * slide the picture grows and the slider moves while l climbs by 2 until it passes 400. In the
 * bands phase two bands move while m climbs by 1 until it passes 446. The hold then redraws the
 * last layout and counts h until it passes 400. Nothing resets the counters, so the phases only go
 * forward.
 */
#include "intro/intro_frames.h"

namespace intro {
namespace {

constexpr int kSlideEnd = 400;
constexpr int kBandEnd = 446;
constexpr int kHoldFrames = 400;
constexpr int kCardFromBand = 300;

void DrawBand(platform::Image& frame, const IntroScene& scene, int x, int y) {
  if (scene.band) platform::DrawImage(frame, *scene.band, x, y);
}

void DrawCard(platform::Image& frame, const IntroScene& scene) {
  if (scene.card) platform::DrawImage(frame, *scene.card, 550, 150);
}

}  // namespace

Phase PhaseOf(const AnimationCounters& counters) {
  if (counters.l <= kSlideEnd) return Phase::Slide;
  if (counters.m <= kBandEnd) return Phase::Bands;
  return Phase::Hold;
}

void DrawNextFrame(IntroScene& scene, AnimationCounters& counters, platform::Image& frame) {
  // The background covers the whole frame: whatever the frame held before is gone.
  platform::DrawImage(frame, scene.background, 0, 0);
  switch (PhaseOf(counters)) {
    case Phase::Slide: {
      // Scaled from the source every time, so that smoothing never works on its own results.
      const int side = counters.l / 2 + 26;
      // When scaling fails, the picture from the previous frame is drawn again.
      if (auto grown = platform::ScaleSmooth(scene.growerSource, side, side)) {
        scene.growingPicture = std::move(*grown);
      }
      platform::DrawImage(frame, scene.growingPicture, 30, 150);
      platform::DrawImage(frame, scene.slider, 2 * counters.l, 150);
      counters.l += 2;
      break;
    }
    case Phase::Bands:
      platform::DrawImage(frame, scene.growingPicture, 30, 150);
      // x is -860 at m = 0 and 32 at m = 446, so this band slides in from the left.
      DrawBand(frame, scene, 2 * counters.m - 860, 456);
      // y is 10 at m = 0 and 456 at m = 446, so this band moves down to the same row.
      DrawBand(frame, scene, 30, counters.m + 10);
      if (counters.m >= kCardFromBand) DrawCard(frame, scene);
      counters.m += 1;
      break;
    case Phase::Hold:
      platform::DrawImage(frame, scene.growingPicture, 30, 150);
      DrawBand(frame, scene, 30, 457);
      DrawCard(frame, scene);
      counters.h += 1;
      break;
  }
}

bool ShowIsOver(const AnimationCounters& counters) {
  return counters.h > kHoldFrames;
}

}  // namespace intro
