// The installation's progress window (window 1): two smooth bars, the step and the file being
// copied, and a status line, under a title that carries the percentage. It stays open until the
// setup ends and is changed only by setting its controls.
#pragma once

#include <cstdint>

#include "platform/gui.h"

namespace install {

struct ProgressWindow {
  platform::ControlId overallBar = 0;
  platform::ControlId fileBar = 0;
  platform::ControlId statusLine = 0;
};

// Centred, title bar without system menu, owned by the wizard's main window, controls in the
// wizard's base font. False when the window cannot be opened.
bool OpenProgressWindow(const char* title, const char* status, ProgressWindow& progress);

inline constexpr int kKeep = -1;

// What a step shows, set in this order: the overall bar, the file bar, then the status line
// and the title "Installationsfortschritt <percent>%" (the title first when titleFirst), then
// the pause. kKeep and a null status leave that part as it is.
struct ProgressState {
  int overall = kKeep;
  int fileBar = kKeep;
  int percent = kKeep;
  const char* status = nullptr;
  bool titleFirst = false;
  std::uint32_t pause = 0;
};
void ShowProgress(const ProgressWindow& progress, const ProgressState& state);

void SetFileBar(const ProgressWindow& progress, int value);

}  // namespace install
