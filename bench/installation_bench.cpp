// The installation beside its fixed pauses: copying the main program with its file bar, a whole
// installation on the stand-in, whose pauses cost no time, and the start-up check of the items.
#include <benchmark/benchmark.h>

#include "core/payload.h"
#include "install/copying.h"
#include "install/installation_engine.h"
#include "install/payload_check.h"
#include "install/progress_window.h"
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/headless/control.h"
#include "platform/pictures.h"
#include "toolkit/resource_numbers.h"

namespace {

constexpr std::size_t kMainProgramSize = 1364480;

std::vector<std::uint8_t> Bytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 31);
  return bytes;
}

void CopyMainProgram(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Bytes(kMainProgramSize);
  install::ProgressWindow progress;
  for (auto _ : state) {
    // A fresh stand-in each time, so that its trace does not grow over the iterations; the file
    // is there from an earlier run, so that the stand-in's memory is not what is measured.
    state.PauseTiming();
    headless::Reset();
    install::OpenProgressWindow(progress);
    platform::WriteWholeFile("C:\\qvdlumorak.exe", bytes);
    state.ResumeTiming();
    platform::FileHandle file = platform::CreateFileForWriting("C:\\qvdlumorak.exe");
    benchmark::DoNotOptimize(
        install::CopyWithProgress(file, {bytes.data(), bytes.size()}, progress));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMainProgramSize));
}
BENCHMARK(CopyMainProgram)->Unit(benchmark::kMillisecond);

// A new installation with desktop link and file type, answered "Nein" at the end.
void WholeInstallation(benchmark::State& state) {
  const std::vector<std::uint8_t> mainProgram = Bytes(kMainProgramSize);
  for (auto _ : state) {
    state.PauseTiming();
    headless::Reset();
    headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::MainProgram), mainProgram);
    headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::Uninstaller), Bytes(39936));
    headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::HelpFile), Bytes(41889));
    platform::WindowRow main;
    main.style = platform::kWindowSystemMenu | platform::kWindowHidden;
    platform::OpenWindow(numbers::kWizardMainWindow, main);
    platform::LoadFont(numbers::kBaseFont, "Arial", 8, platform::kFontPlain);
    platform::StorePicture(numbers::kIntroPicture1, *platform::MakeImage(110, 300));
    platform::MakeFolder("C:\\Programme");
    platform::MakeFolder("C:\\Programme\\QVDLumorak");
    headless::SetScriptedUser([](int) {
      return headless::Click(headless::FindControl(numbers::kStartQuestionWindow,
                                                   platform::ControlKind::Button, "Nein"));
    });
    state.ResumeTiming();
    benchmark::DoNotOptimize(headless::RunProcess(
        [] { install::RunInstallation("C:\\Programme\\QVDLumorak\\", 1, 8, 1); }));
  }
  state.counters["virtual_ms"] = static_cast<double>(headless::Now());
}
BENCHMARK(WholeInstallation)->Unit(benchmark::kMillisecond);

// The start-up check of the six items against their build digests, at the sizes of a release
// whose main program is 1.3 MB.
void CheckPayload(benchmark::State& state) {
  headless::Reset();
  const std::size_t sizes[] = {kMainProgramSize, 39936, 41889, 34678, 52606, 271078};
  std::size_t total = 0;
  for (int item = 0; item < 6; ++item) {
    headless::SetEmbeddedItem(item, Bytes(sizes[item]));
    total += sizes[item];
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(install::PayloadIsIntact());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(CheckPayload)->Unit(benchmark::kMillisecond);

}  // namespace
