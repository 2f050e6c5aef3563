// What the setup now does once its first window is up rather than before it, each on the
// stand-in (the logic's own cost; under Wine the file writes and the first measured text, which
// loads the fonts, come on top): staging the three intro pictures, drawing the credits card and
// building the information text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bmp_fixture.h"
#include "core/intro_pictures.h"
#include "driver/program_information.h"
#include "intro/credits_card.h"
#include "platform/headless/control.h"

namespace {

using fixture::PalettePicture;

void StageIntroPictures(benchmark::State& state) {
  headless::Reset();
  headless::SetEmbeddedItem(3, PalettePicture(110, 300));
  headless::SetEmbeddedItem(4, PalettePicture(226, 226));
  headless::SetEmbeddedItem(5, PalettePicture(600, 450));
  for (auto _ : state)
    core::StageIntroPictures();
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
