// What the window and control tests of the contract suite share: their window numbers, layouts
// of windows and controls, and ways to take the events a user's actions left.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui.h"
#include "platform/system.h"

namespace contract {

inline constexpr platform::WindowNumber kFirst = 10;
inline constexpr platform::WindowNumber kSecond = 11;
inline constexpr platform::WindowNumber kThird = 12;

inline platform::WindowRow WindowLayout(int width, int height,
                                        std::uint32_t style = platform::kWindowCaption,
                                        platform::WindowNumber owner = platform::kNoWindow) {
  platform::WindowRow layout;
  layout.x = 40;
  layout.y = 30;
  layout.innerWidth = width;
  layout.innerHeight = height;
  layout.title = "Fenster";
  layout.style = style;
  layout.owner = owner;
  return layout;
}

inline platform::ControlRow Control(platform::ControlKind kind, int x, int y, const char* text = "",
                                    int group = 0) {
  platform::ControlRow layout;
  layout.kind = kind;
  layout.x = x;
  layout.y = y;
  layout.width = 120;
  layout.height = 20;
  layout.text = text;
  layout.group = group;
  return layout;
}

// The next event that is not Other, or None when the time runs out first.
inline platform::Event NextNotableEvent(int timeoutMilliseconds = 2000) {
  const std::uint32_t start = platform::TickCount();
  for (;;) {
    const std::uint32_t elapsed = platform::TickCount() - start;
    if (elapsed >= static_cast<std::uint32_t>(timeoutMilliseconds)) return {};
    const platform::Event event =
        platform::WaitEvent(timeoutMilliseconds - static_cast<int>(elapsed));
    if (event.kind != platform::EventKind::Other) return event;
  }
}

// Takes every pending event; whether one of them was of that kind.
inline bool DrainSaw(platform::EventKind kind) {
  bool seen = false;
  for (platform::Event event = platform::PollEvent(); event.kind != platform::EventKind::None;
       event = platform::PollEvent())
    seen = seen || event.kind == kind;
  return seen;
}

}  // namespace contract
