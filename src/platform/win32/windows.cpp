// Numbered top-level windows of one shared class.
#include "platform/gui.h"

#include <utility>

#include "platform/win32/dib_rows.h"
#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

using win32::Gui;

// Every window is a clipping popup; a system menu also brings a caption, so kWindowSystemMenu
// alone gives WS_POPUP, WS_CLIPCHILDREN, WS_CAPTION and WS_SYSMENU.
DWORD StyleOf(std::uint32_t style) {
  DWORD windowStyle = WS_POPUP | WS_CLIPCHILDREN;
  if (style & (kWindowCaption | kWindowSystemMenu)) windowStyle |= WS_CAPTION;
  if (style & kWindowSystemMenu) windowStyle |= WS_SYSMENU;
  if (style & kWindowSizingBorder) windowStyle |= WS_THICKFRAME;
  return windowStyle;
}

}  // namespace

bool OpenWindow(WindowNumber number, const WindowRow& layout) {
  // A number opened again first loses its old window.
  CloseWindow(number);
  const DWORD style = StyleOf(layout.style);
  const DWORD extendedStyle = (layout.style & kWindowTopMost) ? WS_EX_TOPMOST : 0;
  RECT frame{0, 0, layout.innerWidth, layout.innerHeight};
  // The layout gives the inner size; the frame grows around it, and its left and top go negative,
  // which is why the width and height are taken as differences.
  AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  int x = layout.x;
  int y = layout.y;
  if (layout.style & kWindowCentred) {
    // Centring ignores layout.x and layout.y: on a 1920-pixel screen a 600-pixel frame gets x =
    // (1920 - 600) / 2 = 660.
    x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  const HWND window = CreateWindowExW(
      extendedStyle, win32::kWindowClass, win32::Wide(layout.title).c_str(), style, x, y, width,
      height, win32::WindowHandleOf(layout.owner), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return false;
  win32::SetClassBackground(window, Gui().classBackground);
  // The slot takes the handle only after creation succeeds; on failure it stays empty, as
  // CloseWindow left it.
  NumberedSlot(Gui().windows, number).handle.reset(window);
  // A hidden window stays unshown until SetWindowVisible shows it.
  if (!(layout.style & kWindowHidden)) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
  }
  return true;
}

void CloseWindow(WindowNumber number) {
  win32::WindowEntry* entry = win32::FindWindowEntry(number);
  if (entry == nullptr) return;
  // Out of its entry before it goes, so that the window procedure finds nothing of it to forget
  // while the system destroys it (the windows it owns go with it and are forgotten there).
  win32::OwnedWindow closing = std::move(entry->handle);
  closing.reset();
  // The number's entry goes only after its window has been destroyed.
  win32::ForgetWindowNumber(number);
}

bool IsWindowOpen(WindowNumber number) {
  // Open means only that the number maps to a handle.
  return win32::WindowHandleOf(number) != nullptr;
}

void SetWindowVisible(WindowNumber number, bool visible) {
  if (const HWND window = win32::WindowHandleOf(number)) {
    ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
  }
}

void SetWindowTitle(WindowNumber number, const std::string& title) {
  win32::SetTextOf(win32::WindowHandleOf(number), title);
}

void SetWindowTopMost(WindowNumber number, bool topMost) {
  if (const HWND window = win32::WindowHandleOf(number)) {
    SetWindowPos(window, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

Point WindowFramePosition(WindowNumber number) {
  RECT frame{};
  if (const HWND window = win32::WindowHandleOf(number)) GetWindowRect(window, &frame);
  // An unknown number gives (0, 0).
  return {frame.left, frame.top};
}

Size WindowInnerSize(WindowNumber number) {
  RECT inner{};
  if (const HWND window = win32::WindowHandleOf(number)) GetClientRect(window, &inner);
  // The client rectangle starts at (0, 0), so its right and bottom are the inner width and height;
  // an unknown number gives 0 by 0.
  return {inner.right, inner.bottom};
}

bool RemoveSystemMenuEntry(WindowNumber number, int position) {
  const HWND window = win32::WindowHandleOf(number);
  if (window == nullptr) return false;
  const HMENU menu = GetSystemMenu(window, FALSE);
  // The position counts from zero in the window's own system menu; false when there is no window,
  // no menu, or nothing at that position.
  return menu != nullptr && DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
}

void AddKeyboardShortcut(WindowNumber number, int key, int shortcutId) {
  if (win32::WindowEntry* entry = win32::FindWindowEntry(number)) {
    // Shortcuts are only appended: a key added twice is kept twice, and an unknown number is
    // ignored.
    entry->shortcuts.emplace_back(key, shortcutId);
  }
}

// Draws the image at once and keeps it, so that painting the window later shows it again at the
// same place.
bool ShowImageInWindow(WindowNumber number, const Image& image, int x, int y) {
  win32::WindowEntry* entry = win32::FindWindowEntry(number);
  if (entry == nullptr || !win32::IsWholeImage(image)) return false;
  win32::Dib& shown = entry->shownImage;
  // The intro sends a frame of the same size many times a second: the bitmap is kept.
  if (shown.width != image.width || shown.height != image.height) {
    shown = win32::MakeDib(image.width, image.height);
    if (shown.rows == nullptr) return false;
  }
  // The pixels are copied into the kept bitmap on every call, even when its size is unchanged.
  win32::FillDib(shown, image);
  // The position is recorded before the blit, so later painting uses it even if the immediate
  // drawing fails.
  entry->shownX = x;
  entry->shownY = y;
  const HWND window = entry->handle.get();
  const win32::WindowDc screen = win32::TakeWindowDc(window);
  const win32::MemoryDc source = win32::MakeMemoryDc(screen.get().dc);
  if (!source) return false;
  const win32::SelectGuard selected(source.get(), shown.bitmap.get());
  return BitBlt(screen.get().dc, x, y, image.width, image.height, source.get(), 0, 0, SRCCOPY);
}

}  // namespace platform
