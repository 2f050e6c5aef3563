#include "install/progress_window.h"

#include "toolkit/number_text.h"
#include "toolkit/resource_numbers.h"

namespace install {
namespace {

platform::ControlId Make(platform::ControlKind kind, int y, int height, const std::string& text) {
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

}  // namespace

bool OpenProgressWindow(const std::string& title, const std::string& status,
                        ProgressWindow& progress) {
  platform::WindowSpec window;
  window.innerWidth = 300;
  window.innerHeight = 50;
  window.title = title;
  window.style = platform::kWindowCaption | platform::kWindowCentred;
  window.owner = numbers::kWizardMainWindow;
  if (!platform::OpenWindow(numbers::kProgressWindow, window)) return false;
  progress.overallBar = Make(platform::ControlKind::ProgressBar, 2, 12, {});
  progress.fileBar = Make(platform::ControlKind::ProgressBar, 18, 12, {});
  progress.statusLine = Make(platform::ControlKind::Label, 32, 14, status);
  return true;
}

void SetOverallBar(const ProgressWindow& progress, int value) {
  platform::SetControlState(progress.overallBar, value);
}

void SetFileBar(const ProgressWindow& progress, int value) {
  platform::SetControlState(progress.fileBar, value);
}

void SetStatus(const ProgressWindow& progress, const std::string& text) {
  platform::SetControlText(progress.statusLine, text);
}

void SetTitlePercent(int percent) {
  platform::SetWindowTitle(numbers::kProgressWindow,
                           "Installationsfortschritt " + toolkit::DecimalText(percent) + "%");
}

}  // namespace install
