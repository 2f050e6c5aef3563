#include "install/progress_window.h"

#include <string>

#include "platform/system.h"
#include "toolkit/number_text.h"
#include "toolkit/resource_numbers.h"

namespace install {
namespace {

platform::ControlId Make(platform::ControlKind kind, int y, int height, const char* text) {
  platform::ControlSpec row;
  row.kind = kind;
  row.x = 4;
  row.y = y;
  row.width = 292;
  row.height = height;
  row.text = text;
  row.font = numbers::kBaseFont;
  return platform::CreateControl(numbers::kProgressWindow, 0, row);
}

void ShowTitle(int percent) {
  if (percent == kKeep) return;
  platform::SetWindowTitle(numbers::kProgressWindow,
                           "Installationsfortschritt " + toolkit::DecimalText(percent) + "%");
}

}  // namespace

bool OpenProgressWindow(ProgressWindow& progress) {
  platform::WindowSpec window;
  window.innerWidth = 300;
  window.innerHeight = 50;
  window.title = "Installationsfortschritt ...";
  window.style = platform::kWindowCaption | platform::kWindowCentred;
  window.owner = numbers::kWizardMainWindow;
  if (!platform::OpenWindow(numbers::kProgressWindow, window)) return false;
  progress.overallBar = Make(platform::ControlKind::ProgressBar, 2, 12, "");
  progress.fileBar = Make(platform::ControlKind::ProgressBar, 18, 12, "");
  progress.statusLine = Make(platform::ControlKind::Label, 32, 14, "Lade die Komponenten ...");
  return true;
}

void ShowProgress(const ProgressWindow& progress, ProgressStep step) {
  const ProgressState& state = kProgressSteps[static_cast<std::uint8_t>(step)];
  if (state.overall != kKeep) platform::SetControlState(progress.overallBar, state.overall);
  if (state.fileBar != kKeep) SetFileBar(progress, state.fileBar);
  if (state.titleFirst) ShowTitle(state.percent);
  if (state.status != nullptr) platform::SetControlText(progress.statusLine, state.status);
  if (!state.titleFirst) ShowTitle(state.percent);
  if (state.pause != 0) platform::PauseMilliseconds(state.pause);
}

void SetFileBar(const ProgressWindow& progress, int value) {
  platform::SetControlState(progress.fileBar, value);
}

}  // namespace install
