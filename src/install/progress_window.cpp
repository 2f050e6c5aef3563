/*
 * Opens the progress window and shows the steps of the progress table in it. OpenProgressWindow
 * makes the three controls and records their ids in a ProgressWindow, which ShowProgress and
 * SetFileBar then use, so it must succeed before either is called. ShowProgress finds a step's row
 * by its enum value and sets each part the row does not keep.
 */
#include "install/progress_window.h"

#include <string>

#include "platform/control_rows.h"
#include "platform/system.h"
#include "toolkit/number_text.h"
#include "toolkit/resource_numbers.h"

namespace install {
namespace {

constexpr platform::WindowRow kWindow =
    platform::Window(300, 50, platform::kWindowCaption | platform::kWindowCentred)
        .OwnedBy(numbers::kWizardMainWindow)
        .Titled("Installationsfortschritt ...");

// Indices into kRows and into the ids CreateControlRows returns, in the rows' order.
enum ProgressRow { kOverallBar, kFileBar, kStatusLine };
constexpr platform::ControlRow kRows[] = {
    platform::ProgressBar(4, 2, 292, 12).Font(numbers::kBaseFont),
    platform::ProgressBar(4, 18, 292, 12).Font(numbers::kBaseFont),
    platform::Label(4, 32, 292, 14, "Lade die Komponenten ...").Font(numbers::kBaseFont),
};

void ShowTitle(int percent) {
  // kKeep leaves the title as it stands.
  if (percent == kKeep) return;
  platform::SetWindowTitle(numbers::kProgressWindow,
                           "Installationsfortschritt " + toolkit::DecimalText(percent) + "%");
}

}  // namespace

bool OpenProgressWindow(ProgressWindow& progress) {
  if (!platform::OpenWindow(numbers::kProgressWindow, kWindow)) return false;
  const auto ids = platform::CreateControlRows(numbers::kProgressWindow, kRows);
  progress.overallBar = ids[kOverallBar];
  progress.fileBar = ids[kFileBar];
  progress.statusLine = ids[kStatusLine];
  return true;
}

void ShowProgress(const ProgressWindow& progress, ProgressStep step) {
  // The step's value is its row's index, as the table's static check ensures; Count has no row.
  const ProgressState& state = kProgressSteps[static_cast<std::uint8_t>(step)];
  if (state.overall != kKeep) platform::SetControlState(progress.overallBar, state.overall);
  if (state.fileBar != kKeep) SetFileBar(progress, state.fileBar);
  // E.g. ProgramCopied: overall 25, file bar 0, the status line, then the title
  // "Installationsfortschritt 25%", then 200 ms.
  if (state.titleFirst) ShowTitle(state.percent);
  if (state.status != nullptr) platform::SetControlText(progress.statusLine, state.status);
  if (!state.titleFirst) ShowTitle(state.percent);
  if (state.pause != 0) platform::PauseMilliseconds(state.pause);
}

void SetFileBar(const ProgressWindow& progress, int value) {
  platform::SetControlState(progress.fileBar, value);
}

}  // namespace install
