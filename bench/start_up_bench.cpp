// What the setup now does once its first window is up rather than before it, each on the
// stand-in (the logic's own cost; under Wine the file writes and the first measured text, which
// loads the fonts, come on top): staging the three intro pictures, drawing the credits card and
// building the information text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bmp_fixture.h"
#include "driver/intro_pictures.h"
#include "driver/program_information.h"
#include "intro/credits_card.h"
#include "platform/headless/control.h"

namespace {

std::vector<std::uint8_t> PalettePicture(int width, int height) {
  fixture::BmpSpec layout;
  layout.width = width;
  layout.height = height;
  layout.bits = 8;
  for (int i = 0; i < 256; ++i) {
    layout.palette.push_back(
        platform::Colour{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 40});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      layout.pixels.push_back(static_cast<std::uint32_t>(x * y) % 256);
  }
  return fixture::MakeBmp(layout);
}

void StageIntroPictures(benchmark::State& state) {
  headless::Reset();
  headless::SetEmbeddedItem(3, PalettePicture(110, 300));
  headless::SetEmbeddedItem(4, PalettePicture(226, 226));
  headless::SetEmbeddedItem(5, PalettePicture(600, 450));
  for (auto _ : state)
    driver::StageIntroPictures();
}
BENCHMARK(StageIntroPictures)->Unit(benchmark::kMillisecond);

void DrawCreditsCard(benchmark::State& state) {
  headless::Reset();
  for (auto _ : state)
    intro::DrawCreditsCard();
}
BENCHMARK(DrawCreditsCard)->Unit(benchmark::kMicrosecond);

void BuildProgramInformation(benchmark::State& state) {
  headless::Reset();
  for (auto _ : state)
    driver::BuildProgramInformation();
}
BENCHMARK(BuildProgramInformation)->Unit(benchmark::kMicrosecond);

}  // namespace
