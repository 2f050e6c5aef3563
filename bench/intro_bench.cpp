// One frame of the intro, composed as the show does it: the background copied in, the growing
// picture scaled anew from its source (during the slide), the slider, the bands and the card.
// Frames are due every 10 ms; composing one must stay far below that.
#include <benchmark/benchmark.h>

#include "intro/intro_frames.h"
#include "platform/image.h"

namespace {

platform::Image Picture(int width, int height) {
  platform::Image image = *platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = platform::Colour{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>(x ^ y)};
    }
  }
  return image;
}

intro::IntroScene Scene() {
  intro::IntroScene scene;
  scene.background = Picture(800, 600);
  scene.slider = Picture(110, 300);
  scene.growerSource = Picture(226, 226);
  scene.growingPicture = Picture(226, 226);
  scene.band = Picture(744, 36);
  scene.card = Picture(120, 60);
  return scene;
}

// The heaviest frame of each phase: the slide's last frames scale to 225 and 226 pixels, the
// bands' last frames draw both bands and the card.
void ComposeFrame(benchmark::State& state, intro::AnimationCounters counters) {
  intro::IntroScene scene = Scene();
  platform::Image frame = *platform::MakeImage(800, 600);
  for (auto _ : state) {
    intro::AnimationCounters next = counters;
    intro::DrawNextFrame(scene, next, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK_CAPTURE(ComposeFrame, SlideTo225, intro::AnimationCounters{398, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeFrame, SlideTo226, intro::AnimationCounters{400, 0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeFrame, BandsWithCard, intro::AnimationCounters{402, 446, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeFrame, Hold, intro::AnimationCounters{402, 447, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
