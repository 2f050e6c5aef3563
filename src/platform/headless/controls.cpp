// Controls of the stand-in: recorded with their state; radio options exclusive per group number
// within one top-level window, panels included.
#include "platform/gui.h"
#include "platform/headless/control.h"
#include "platform/headless/gui_store.h"
#include "platform/headless/internal.h"

namespace headless {
namespace {

using internal::Gui;

// Ids are handed out densely from kFirstControlId, so a record sits at id - kFirstControlId in
// Gui().controls and at the same index in the parallel Gui().controlOpening.
std::size_t IndexOf(platform::ControlId id) {
  return static_cast<std::size_t>(id - internal::kFirstControlId);
}

// True for every id ever handed out, destroyed ones included. Records are only flagged, never
// erased, so an id never moves.
bool Exists(platform::ControlId id) {
  return id >= internal::kFirstControlId && IndexOf(id) < Gui().controls.size();
}

bool TakesBackground(platform::ControlKind kind) {
  return kind == platform::ControlKind::Label || kind == platform::ControlKind::CentredLabel ||
         kind == platform::ControlKind::Panel;
}

// The radio options of the same group in the same window opening, the given one excepted.
void ClearOtherRadioOptions(const ControlRecord& chosen) {
  // Matching by window opening rather than window number keeps a reopened window's options apart
  // from those of an earlier opening. Controls in panels carry the same opening, so they take
  // part. Cleared options get no trace entry.
  const std::size_t opening = Gui().controlOpening[IndexOf(chosen.id)];
  for (std::size_t i = 0; i < Gui().controls.size(); ++i) {
    ControlRecord& other = Gui().controls[i];
    if (other.id != chosen.id && !other.destroyed && Gui().controlOpening[i] == opening &&
        other.layout.kind == platform::ControlKind::RadioOption &&
        other.layout.group == chosen.layout.group) {
      other.state = 0;
    }
  }
}

}  // namespace

// Null for ids never handed out and for destroyed controls, so the platform calls below quietly
// ignore such ids.
ControlRecord* internal::LiveControl(platform::ControlId id) {
  if (!Exists(id)) return nullptr;
  ControlRecord& control = Gui().controls[IndexOf(id)];
  return control.destroyed ? nullptr : &control;
}

// Flags every control of the window's current opening as destroyed. Without extras for the number,
// nothing changes.
void internal::DestroyControlsOf(platform::WindowNumber number) {
  auto extras = Gui().extras.find(number);
  if (extras == Gui().extras.end()) return;
  for (std::size_t i = 0; i < Gui().controls.size(); ++i) {
    if (Gui().controlOpening[i] == extras->second.opening) Gui().controls[i].destroyed = true;
  }
}

bool internal::ReachableByUser(const ControlRecord& control) {
  const WindowRecord* window = OpenWindowRecord(control.window);
  if (window == nullptr || !window->visible) return false;
  // Climbs from the control through its panels. Each must be live, enabled and visible, and
  // reaching one without a panel ends the climb with true.
  for (const ControlRecord* c = &control; c != nullptr; c = LiveControl(c->panel)) {
    if (c->destroyed || !c->enabled || !c->visible) return false;
    if (c->panel == 0) return true;
  }
  return false;  // a panel that is gone
}

// Unlike LiveControl, this also returns destroyed records, so tests can inspect them after their
// window closed.
const ControlRecord* Control(platform::ControlId id) {
  return Exists(id) ? &Gui().controls[IndexOf(id)] : nullptr;
}

// Collects by the opening the window's extras hold, destroyed controls included. Ascending indexes
// give the order of creation.
std::vector<platform::ControlId> ControlsOf(platform::WindowNumber window) {
  std::vector<platform::ControlId> ids;
  auto extras = Gui().extras.find(window);
  if (extras == Gui().extras.end()) return ids;
  for (std::size_t i = 0; i < Gui().controls.size(); ++i) {
    if (Gui().controlOpening[i] == extras->second.opening) ids.push_back(Gui().controls[i].id);
  }
  return ids;
}

platform::ControlId FindControl(platform::WindowNumber window, platform::ControlKind kind,
                                const std::string& text) {
  for (platform::ControlId id : ControlsOf(window)) {
    const ControlRecord& control = *Control(id);
    if (!control.destroyed && control.layout.kind == kind && control.text == text) return id;
  }
  return 0;
}

}  // namespace headless

namespace platform {

using headless::internal::Gui;
using headless::internal::LiveControl;

ControlId CreateControl(WindowNumber window, ControlId panel, const ControlRow& layout) {
  headless::internal::WindowExtras* extras = headless::internal::OpenWindowExtras(window);
  // Gives 0 when the window is not open, and when the panel is not a live Panel of the same
  // window.
  if (extras == nullptr) return 0;
  if (panel != 0) {
    const headless::ControlRecord* holder = LiveControl(panel);
    if (holder == nullptr || holder->window != window ||
        holder->layout.kind != ControlKind::Panel) {
      return 0;
    }
  }
  headless::ControlRecord control;
  // The new id follows the last record: with three records already, it gets kFirstControlId + 3.
  control.id = headless::internal::kFirstControlId + static_cast<ControlId>(Gui().controls.size());
  control.window = window;
  control.panel = panel;
  control.layout = layout;
  control.madeText = layout.text;
  control.layout.text = nullptr;  // a text made at run time goes with the making
  // A folder tree's text goes through FolderTreeOpenedAt, while madeText keeps the layout's text
  // as given.
  control.text = layout.kind == ControlKind::FolderTree
                     ? headless::internal::FolderTreeOpenedAt(layout.text)
                     : layout.text;
  control.font = headless::LoadedFont(layout.font);
  // When nothing is loaded under the layout's font number, font stays empty and the number falls
  // back to kStandardFont.
  control.fontNumber = control.font ? layout.font : kStandardFont;
  Gui().controls.push_back(control);
  // Pushed together with the record so the two vectors stay parallel.
  Gui().controlOpening.push_back(extras->opening);
  return control.id;
}

void SetControlText(ControlId control, const std::string& text) {
  headless::ControlRecord* record = LiveControl(control);
  if (record == nullptr) return;
  record->text = record->layout.kind == ControlKind::FolderTree
                     ? headless::internal::FolderTreeOpenedAt(text)
                     : text;
  headless::internal::Note(headless::TraceKind::Text, control, record->text, 0);
  // A label that names a control keeps that control's accessible name in step with its own text.
  if (headless::ControlRecord* named = LiveControl(record->labelled)) {
    named->accessibleName = text;
  }
}

void LabelControl(ControlId label, ControlId control) {
  headless::ControlRecord* record = LiveControl(label);
  headless::ControlRecord* named = LiveControl(control);
  // Only a live Label can name a control. The name is taken from the label's current text and kept
  // up to date by later SetControlText calls.
  if (record == nullptr || record->layout.kind != ControlKind::Label || named == nullptr) return;
  record->labelled = control;
  named->accessibleName = record->text;
}

std::string ControlText(ControlId control) {
  const headless::ControlRecord* record = LiveControl(control);
  return record == nullptr ? std::string() : record->text;
}

void SetControlEnabled(ControlId control, bool enabled) {
  if (headless::ControlRecord* record = LiveControl(control)) record->enabled = enabled;
}

bool IsControlEnabled(ControlId control) {
  const headless::ControlRecord* record = LiveControl(control);
  return record != nullptr && record->enabled;
}

void SetControlVisible(ControlId control, bool visible) {
  if (headless::ControlRecord* record = LiveControl(control)) record->visible = visible;
}

bool IsControlVisible(ControlId control) {
  const headless::ControlRecord* record = LiveControl(control);
  return record != nullptr && record->visible;
}

// Unknown and destroyed controls read as state 0, just as the other getters give false or an empty
// text.
int ControlState(ControlId control) {
  const headless::ControlRecord* record = LiveControl(control);
  return record == nullptr ? 0 : record->state;
}

namespace {

void SetState(ControlId control, int state, bool painted) {
  headless::ControlRecord* record = LiveControl(control);
  if (record == nullptr) return;
  // Only 1 sets a mark: Windows takes any other value as an unchecked state.
  switch (record->layout.kind) {
    case ControlKind::RadioOption:
      // Setting an option to 1 clears the rest of its group; setting it to 0 leaves the others as
      // they are.
      record->state = state == 1 ? 1 : 0;
      if (record->state == 1) headless::ClearOtherRadioOptions(*record);
      break;
    case ControlKind::CheckBox:
      record->state = state == 1 ? 1 : 0;
      break;
    case ControlKind::ProgressBar:
      // Clamped into 0..100: 150 becomes 100 and -5 becomes 0.
      record->state = state < 0 ? 0 : (state > 100 ? 100 : state);
      break;
    // Other kinds keep their state, yet the call is still traced with it.
    default:
      break;
  }
  // The trace records the state as kept, not the value asked for: 2 on a check box shows as 0.
  headless::internal::Note(headless::TraceKind::State, control, {},
                           static_cast<std::uint32_t>(record->state), painted);
}

}  // namespace

void SetControlState(ControlId control, int state) {
  SetState(control, state, true);
}

void SetControlStateUnpainted(ControlId control, int state) {
  SetState(control, state, false);
}

void SetControlBackground(ControlId control, Colour colour) {
  headless::ControlRecord* record = LiveControl(control);
  // Only labels, centred labels and panels take a background; other kinds ignore the call.
  if (record != nullptr && headless::TakesBackground(record->layout.kind)) {
    record->background = colour;
  }
}

}  // namespace platform
