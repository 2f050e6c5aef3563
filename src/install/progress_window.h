// The installation's progress window (window 1): two smooth bars, the step and the file being
// copied, and a status line, under a title that carries the percentage. It stays open until the
// setup ends and is changed only by setting its controls.
#pragma once

#include <string>

#include "platform/gui.h"

namespace install {

struct ProgressWindow {
  platform::ControlId overallBar = 0;
  platform::ControlId fileBar = 0;
  platform::ControlId statusLine = 0;
};

// Centred, title bar without system menu, owned by the wizard's main window, controls in the
// wizard's base font. False when the window cannot be opened.
bool OpenProgressWindow(const std::string& title, const std::string& status,
                        ProgressWindow& progress);

void SetOverallBar(const ProgressWindow& progress, int value);
void SetFileBar(const ProgressWindow& progress, int value);
void SetStatus(const ProgressWindow& progress, const std::string& text);
// "Installationsfortschritt <percent>%".
void SetTitlePercent(int percent);

}  // namespace install
