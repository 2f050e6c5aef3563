// A machine ready for the installation engine, as the wizard leaves it: the hidden main window
// (0), the base font (0) and intro picture 1 in memory, the payload in the setup, the staged intro
// pictures in the temporary folder and the chosen target folder made. Runs the engine as the
// setup's process and reads back what it showed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/payload.h"
#include "install/installation_engine.h"
#include "install/progress_window.h"
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/headless/control.h"
#include "platform/pictures.h"
#include "row_controls.h"
#include "toolkit/resource_numbers.h"

namespace fixture {

inline constexpr const char* kTarget = "C:\\Programme\\QVDLumorak\\";
inline constexpr const char* kTemporary = "C:\\Users\\Tester\\AppData\\Local\\Temp\\";
inline constexpr const char* kCommonPrograms =
    "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\";
inline constexpr const char* kUserPrograms =
    "C:\\Users\\Tester\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\";
inline constexpr const char* kCommonDesktop = "C:\\Users\\Public\\Desktop\\";
inline constexpr const char* kUserDesktop = "C:\\Users\\Tester\\Desktop\\";
inline constexpr std::uint32_t kLinkTimeStamp = 1356963137;

inline constexpr std::size_t kMainProgramSize = 1364480;
inline constexpr std::size_t kUninstallerSize = 39936;
inline constexpr std::size_t kHelpFileSize = 41889;

// Bytes that differ from position to position, so that a misplaced block shows.
inline std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 31 + seed) ^ (i >> 8));
  return bytes;
}

// A program file with its PE header at 128 and the link time stamp 8 bytes behind it.
inline std::vector<std::uint8_t> MainProgramBytes(std::size_t size = kMainProgramSize) {
  std::vector<std::uint8_t> bytes = Pattern(size, 7);
  const auto put32 = [&bytes](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  bytes[0] = 'M';
  bytes[1] = 'Z';
  put32(60, 128);
  put32(128, 0x4550);
  put32(136, kLinkTimeStamp);
  return bytes;
}

inline void PrepareInstallation() {
  static const std::vector<std::uint8_t> mainProgram = MainProgramBytes();
  headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::MainProgram), mainProgram);
  headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::Uninstaller),
                            Pattern(kUninstallerSize, 3));
  headless::SetEmbeddedItem(static_cast<int>(core::PayloadItem::HelpFile),
                            Pattern(kHelpFileSize, 5));

  platform::WindowRow main;
  main.innerWidth = 960;
  main.innerHeight = 720;
  main.style = platform::kWindowSystemMenu | platform::kWindowHidden;
  ASSERT_TRUE(platform::OpenWindow(numbers::kWizardMainWindow, main));
  ASSERT_TRUE(platform::LoadFont(numbers::kBaseFont, "Arial", 8, platform::kFontPlain));
  platform::StorePicture(numbers::kIntroPicture1, *platform::MakeImage(110, 300, {40, 80, 120}));

  platform::MakeFolder("C:\\Programme");
  platform::MakeFolder(kTarget);
  platform::MakeFolder(std::string(kTemporary) + "kvintro");
  for (const char* picture : {"pic_001.bmp", "pic_002.bmp", "pic_003.bmp"}) {
    platform::WriteWholeFile(std::string(kTemporary) + "kvintro\\" + picture, {1, 2, 3});
  }
}

// The user's answer to the start question: the button of that text in window 2. Other waits
// find nothing to do.
inline void AnswerStartQuestion(const std::string& button) {
  headless::SetScriptedUser([button](int) {
    const platform::ControlId id =
        headless::FindControl(numbers::kStartQuestionWindow, platform::ControlKind::Button, button);
    return id == 0 ? platform::Event{} : headless::Click(id);
  });
}

inline headless::ProcessOutcome RunEngine(int createDesktopLink = 1, std::int32_t choice = 8,
                                          int registerFileType = 1,
                                          const std::string& target = kTarget) {
  return headless::RunProcess(
      [&] { install::RunInstallation(target, createDesktopLink, choice, registerFileType); });
}

// The trace of the progress window as lines: "overall N", "file N" (a run of rising file-bar
// values as "file A..B"), "status TEXT", "title TEXT", "pause MS" and "box TITLE" for message
// boxes. Registry writes are left out.
inline std::vector<std::string> ProgressTrace() {
  std::vector<std::string> lines;
  int runStart = -1;
  int runEnd = -1;
  const auto flush = [&] {
    if (runStart < 0) return;
    lines.push_back(runStart == runEnd
                        ? "file " + std::to_string(runStart)
                        : "file " + std::to_string(runStart) + ".." + std::to_string(runEnd));
    runStart = runEnd = -1;
  };
  const platform::ControlId fileBarControl =
      RowControl(numbers::kProgressWindow, install::progress_controls::kFileBar);
  for (const headless::TraceEntry& entry : headless::Trace()) {
    const bool fileBar =
        entry.kind == headless::TraceKind::State && entry.control == fileBarControl;
    if (fileBar) {
      const int value = static_cast<int>(entry.value);
      if (runStart >= 0 && value == runEnd + 1 && value != 1) {
        runEnd = value;
        continue;
      }
      flush();
      runStart = runEnd = value;
      continue;
    }
    flush();
    switch (entry.kind) {
      case headless::TraceKind::State:
        lines.push_back("overall " + std::to_string(entry.value));
        break;
      case headless::TraceKind::Text:
        lines.push_back("status " + entry.text);
        break;
      case headless::TraceKind::Title:
        lines.push_back("title " + entry.text);
        break;
      case headless::TraceKind::Pause:
        lines.push_back("pause " + std::to_string(entry.value));
        break;
      case headless::TraceKind::MessageBox:
        lines.push_back("box " + entry.text);
        break;
      case headless::TraceKind::RegistryValue:
        break;
    }
  }
  flush();
  return lines;
}

// The clock moves only by the program's pauses: every entry is stamped with the sum of the
// pauses before it. Returns that sum over the whole trace.
inline std::uint32_t CheckClockMovesOnlyByPauses() {
  std::uint32_t paused = 0;
  for (const headless::TraceEntry& entry : headless::Trace()) {
    EXPECT_EQ(entry.time, paused) << "at " << entry.text;
    if (entry.kind == headless::TraceKind::Pause) paused += entry.value;
  }
  return paused;
}

inline bool FileExists(const std::string& path) {
  return platform::QueryPath(path) == platform::PathKind::File;
}

}  // namespace fixture
