// One event at a time: the message pump runs until a click, a close request or a shortcut has
// been queued by the window procedure, or a message of one of the setup's windows has come.
#include "platform/gui.h"

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"

namespace platform {
namespace {

using win32::Gui;

bool TakeQueuedEvent(Event& event) {
  std::vector<Event>& events = Gui().events;
  if (events.empty()) return false;
  event = events.front();
  events.erase(events.begin());
  return true;
}

// A registered key pressed in a window or in one of its controls becomes its shortcut.
bool TakeShortcut(const MSG& message, WindowNumber number) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const win32::WindowEntry* entry = win32::FindWindowEntry(number);
  if (entry == nullptr) return false;
  for (const auto& [key, shortcut] : entry->shortcuts) {
    if (static_cast<WPARAM>(key) == message.wParam) {
      win32::QueueEvent(Event{EventKind::Shortcut, number, 0, shortcut});
      return true;
    }
  }
  return false;
}

// A multi-line rich-text box keeps Tab for itself, so the dialog's Tab would never leave it:
// from there Tab and Shift+Tab move the focus on as from any other control.
bool TabOutOfTextBox(const MSG& message, HWND window) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || window == nullptr) return false;
  const win32::ControlEntry* entry = win32::FindControlEntry(win32::ControlIdOf(message.hwnd));
  if (entry == nullptr || entry->kind != ControlKind::RichText) return false;
  if (const HWND next = GetNextDlgTabItem(window, message.hwnd, GetKeyState(VK_SHIFT) < 0)) {
    SetFocus(next);
  }
  return true;
}

// Enter presses the push button that has the keyboard, else the window's button of the key, as
// Escape does. A key held down presses once: its repeats would go on in the window that follows.
bool PressKeyboardButton(const MSG& message, WindowNumber number) {
  constexpr LPARAM kRepeat = 1 << 30;
  if (message.message != WM_KEYDOWN || (message.lParam & kRepeat)) return false;
  HWND button = nullptr;
  for (const auto& [id, control] : Gui().controls) {
    if (control.kind != ControlKind::Button || control.window != number) continue;
    if (static_cast<WPARAM>(control.group) == message.wParam) button = control.handle;
    if (control.handle == message.hwnd && message.wParam == VK_RETURN) {
      button = control.handle;
      break;
    }
  }
  if (button == nullptr) return false;
  win32::ButtonClicked(button);
  return true;
}

// Focus cues show once the keyboard is used, so that a mouse user sees none. The arrow keys move
// the focus among radio options but pick only automatic ones, which these are not: the option
// that has the focus afterwards is picked here.
void FollowKeyboard(const MSG& message) {
  if (message.message != WM_KEYDOWN) return;
  Gui().focusCues = true;
  if (message.wParam < VK_LEFT || message.wParam > VK_DOWN) return;
  for (const auto& [id, control] : Gui().controls) {
    if (control.kind == ControlKind::RadioOption &&
        (SendMessageW(control.handle, BM_GETSTATE, 0, 0) & BST_FOCUS)) {
      win32::ButtonClicked(control.handle);
    }
  }
}

// Handles the messages waiting in the queue until one gives an event.
bool PumpMessages(Event& event) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    const WindowNumber number = win32::NumberOfWindow(message.hwnd);
    if (!TakeShortcut(message, number) && !PressKeyboardButton(message, number)) {
      // Tab and the arrow keys move the focus between controls as in a dialog.
      const HWND window = win32::WindowHandleOf(number);
      const bool handled = TabOutOfTextBox(message, window) ||
                           (window != nullptr && IsDialogMessageW(window, &message));
      if (!handled) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      FollowKeyboard(message);
    }
    if (TakeQueuedEvent(event)) return true;
    // Timers are the controls' own business (a blinking caret), not an event of the user's.
    if (number != kNoWindow && message.message != WM_TIMER) {
      event = Event{EventKind::Other, number, 0, 0};
      return true;
    }
  }
  return false;
}

}  // namespace

namespace win32 {

void QueueEvent(const Event& event) {
  Gui().events.push_back(event);
}

}  // namespace win32

Event WaitEvent(int timeoutMilliseconds) {
  const DWORD start = GetTickCount();
  Event event;
  for (;;) {
    if (TakeQueuedEvent(event) || PumpMessages(event)) return event;
    DWORD wait = INFINITE;
    if (timeoutMilliseconds != kWaitForever) {
      const DWORD elapsed = GetTickCount() - start;
      const DWORD limit = timeoutMilliseconds > 0 ? static_cast<DWORD>(timeoutMilliseconds) : 0;
      if (elapsed >= limit) return Event{};
      wait = limit - elapsed;
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

Event PollEvent() {
  return WaitEvent(0);
}

}  // namespace platform
