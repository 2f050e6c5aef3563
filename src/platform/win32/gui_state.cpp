#include "platform/win32/gui_state.h"

#include "platform/win32/internal.h"

namespace platform::win32 {

GuiState& Gui() {
  // Never destroyed: destroying windows from a static destructor would run the window
  // procedure on a state that is itself being torn down. ReleaseGui empties it.
  static GuiState& state = *new GuiState;
  return state;
}

WindowEntry* FindWindowEntry(WindowNumber number) {
  return FindNumbered(Gui().windows, number);
}

WindowNumber NumberOfWindow(HWND window) {
  if (window == nullptr) return kNoWindow;
  const HWND root = GetAncestor(window, GA_ROOT);
  for (const auto& [number, entry] : Gui().windows) {
    if (entry.handle.get() == root) return number;
  }
  return kNoWindow;
}

ControlEntry* FindControlEntry(ControlId control) {
  return FindNumbered(Gui().controls, control);
}

ControlId ControlIdOf(HWND control) {
  if (control == nullptr) return 0;
  const ControlId id = GetDlgCtrlID(control);
  const ControlEntry* entry = FindControlEntry(id);
  return entry != nullptr && entry->handle == control ? id : 0;
}

void ForgetWindow(HWND window) {
  for (auto& [number, entry] : Gui().windows) {
    if (entry.handle.get() != window) continue;
    entry.handle.release();  // the system is destroying it already
    ForgetWindowNumber(number);
    return;
  }
}

void ForgetWindowNumber(WindowNumber number) {
  GuiState& gui = Gui();
  std::erase_if(gui.controls, [number](const auto& item) { return item.value.window == number; });
  // What happened in it before it went is no longer anybody's business.
  std::erase_if(gui.events, [number](const Event& event) { return event.window == number; });
  EraseNumbered(gui.windows, number);
}

HWND WindowHandleOf(int number) {
  const WindowEntry* entry = FindWindowEntry(number);
  return entry != nullptr ? entry->handle.get() : nullptr;
}

HWND ControlHandleOf(int control) {
  const ControlEntry* entry = FindControlEntry(control);
  return entry != nullptr ? entry->handle : nullptr;
}

}  // namespace platform::win32
