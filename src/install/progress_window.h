// The installation's progress window (window 1): two smooth bars, the step and the file being
// copied, and a status line, under a title that carries the percentage. It stays open until the
// setup ends and is changed only by setting its controls.
#pragma once

#include "install/progress_steps.h"
#include "platform/gui.h"

namespace install {

struct ProgressWindow {
  platform::ControlId overallBar = 0;
  platform::ControlId fileBar = 0;
  platform::ControlId statusLine = 0;
};

// The window's controls in the order they are made, by which a reader of the window finds them.
namespace progress_controls {
enum Row { kOverallBar, kFileBar, kStatusLine, kCount };
}

// Centred, title bar without system menu, owned by the wizard's main window, controls in the
// wizard's base font, with the title and status it has before the first step. False when the
// window cannot be opened.
bool OpenProgressWindow(ProgressWindow& progress);

// Shows the step's row of the progress table.
void ShowProgress(const ProgressWindow& progress, ProgressStep step);

void SetFileBar(const ProgressWindow& progress, int value);

}  // namespace install
