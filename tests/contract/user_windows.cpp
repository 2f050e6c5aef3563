// The user's actions and views of the contract suite on Windows: messages as the system sends
// them for a click, a key or the close button, and what the screen and the window classes show.
#include "contract.h"

#include <cstring>

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

#include <commctrl.h>

namespace contract {

// BM_CLICK is sent, not posted, so the button's click handling has run when this returns; the
// other actions only leave messages pending.
void ClickControl(platform::ControlId control) {
  SendMessageA(platform::win32::ControlHandleOf(control), BM_CLICK, 0, 0);
}

// A folder with no entry in the tree gives no click. The entry is first scrolled into view so its
// rectangle lies inside the control.
void ClickFolderEntry(platform::ControlId tree, const std::string& folder) {
  const HWND handle = platform::win32::ControlHandleOf(tree);
  const HTREEITEM entry = platform::win32::FolderTreeEntry(handle, folder);
  if (entry == nullptr) return;
  SendMessageA(handle, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(entry));
  // The item goes in where the rectangle comes out.
  RECT shown{};
  std::memcpy(&shown, &entry, sizeof(entry));
  SendMessageA(handle, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&shown));
  // The middle of the entry's text rectangle, in the tree's client coordinates; for example a
  // rectangle from (20,40) to (80,56) gives the point (50,48).
  const LPARAM point = MAKELPARAM((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
  PostMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(handle, WM_LBUTTONUP, 0, point);
}

// Posts the command that the close button of the title bar gives, so the window's own close
// handling decides what happens.
void RequestClose(platform::WindowNumber window) {
  PostMessageA(platform::win32::WindowHandleOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void PressKey(platform::WindowNumber window, int key) {
  const HWND root = platform::win32::WindowHandleOf(window);
  HWND target = GetFocus();
  // The key goes to the focused control only while that control lies inside this window; otherwise
  // it goes to the window itself.
  if (target == nullptr || GetAncestor(target, GA_ROOT) != root) target = root;
  // An lParam of 1 is a repeat count of one.
  PostMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
  // This lParam holds a repeat count of one with the previous-state and transition bits set, as a
  // key release carries them.
  PostMessageA(target, WM_KEYUP, static_cast<WPARAM>(key), 0xC0000001);
}

void MoveMouseOver(platform::WindowNumber window) {
  // The point (5,5) is in the window's client coordinates.
  PostMessageA(platform::win32::WindowHandleOf(window), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
}

// A handle that cannot be found leaves every fact at its default.
WindowFacts FactsOf(platform::WindowNumber window) {
  WindowFacts facts;
  const HWND handle = platform::win32::WindowHandleOf(window);
  if (handle == nullptr) return facts;
  wchar_t title[512] = {};
  GetWindowTextW(handle, title, 512);
  facts.title = platform::win32::Utf8(title);
  facts.visible = IsWindowVisible(handle);
  facts.topMost = (GetWindowLongPtrA(handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  facts.owner = platform::win32::NumberOfWindow(GetWindow(handle, GW_OWNER));
  const LONG_PTR background = GetClassLongPtrA(handle, GCLP_HBRBACKGROUND);
  // A class background given as COLOR_BTNFACE + 1 is a system colour index, not a brush, so it is
  // reported as 0 and any other value as the brush.
  facts.background =
      background == COLOR_BTNFACE + 1 ? 0 : static_cast<platform::BrushId>(background);
  return facts;
}

bool ControlUsesFont(platform::ControlId control, platform::FontNumber font) {
  const HWND handle = platform::win32::ControlHandleOf(control);
  return handle != nullptr && reinterpret_cast<HFONT>(SendMessageA(handle, WM_GETFONT, 0, 0)) ==
                                  platform::win32::FontHandleOf(font);
}

// Asks the parent as the system does before a static control paints. The parent's answer sets the
// text colour and background mode on the memory DC, and both are read back from it. The window
// number is not needed here. A brush that is not solid leaves the brush colour at its default.
ColourAnswer AskStaticColour(platform::WindowNumber, platform::ControlId control) {
  ColourAnswer answer;
  const HWND handle = platform::win32::ControlHandleOf(control);
  const platform::win32::MemoryDc memory = platform::win32::MakeMemoryDc(nullptr);
  const HDC dc = memory.get();
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(handle), WM_CTLCOLORSTATIC,
                                                           reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(handle)));
  answer.brush = reinterpret_cast<platform::BrushId>(brush);
  LOGBRUSH description{};
  if (brush != nullptr && GetObjectA(brush, sizeof(description), &description) &&
      description.lbStyle == BS_SOLID) {
    answer.brushColour = {GetRValue(description.lbColor), GetGValue(description.lbColor),
                          GetBValue(description.lbColor)};
  }
  const COLORREF text = GetTextColor(dc);
  answer.textColour = {GetRValue(text), GetGValue(text), GetBValue(text)};
  answer.transparentText = GetBkMode(dc) == TRANSPARENT;
  return answer;
}

// Reads the pixel through the window's device context, so it is what the screen shows at that
// point, including anything drawn over the window.
platform::Colour ShownPixel(platform::WindowNumber window, int x, int y) {
  const platform::win32::WindowDc screen =
      platform::win32::TakeWindowDc(platform::win32::WindowHandleOf(window));
  const COLORREF pixel = GetPixel(screen.get().dc, x, y);
  return {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}
}  // namespace contract
