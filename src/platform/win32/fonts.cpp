// Numbered fonts, and the controls that show them.
#include "platform/gui.h"

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"

namespace platform {
namespace {

using win32::Gui;

// Gives the controls that use a font another one before the font is deleted.
void SwitchControlsOfFont(FontNumber from, FontNumber to) {
  // Looks up the replacement handle once: the stock GUI font for -1, null for a number with no
  // font. Each control on `from` then takes `to` and redraws; when both are the same, it only gets
  // the new handle.
  const HFONT font = win32::FontHandleOf(to);
  for (auto& [id, control] : Gui().controls) {
    if (control.font != from) continue;
    control.font = to;
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

}  // namespace

namespace win32 {

GdiObject<HFONT> MakeFont(const std::string& face, int points, std::uint32_t style) {
  const WindowDc screen = TakeWindowDc(nullptr);
  if (!screen) return {};
  // Converts points to pixels at the screen's dots per inch, negated to ask for character height:
  // 12 points at 96 dpi gives -16.
  const int height = -MulDiv(points, GetDeviceCaps(screen.get().dc, LOGPIXELSY), 72);
  return GdiObject<HFONT>(CreateFontA(
      height, 0, 0, 0, (style & kFontBold) ? FW_BOLD : FW_NORMAL, (style & kFontItalic) != 0,
      (style & kFontUnderline) != 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

HFONT FontHandleOf(int font) {
  // -1 is the standard control font that ControlEntry starts with.
  if (font == -1) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const GdiObject<HFONT>* loaded = FindNumbered(Gui().fonts, font);
  return loaded == nullptr ? nullptr : loaded->get();
}

}  // namespace win32

bool LoadFont(FontNumber number, const std::string& face, int points, std::uint32_t style) {
  if (number < 0) return false;
  win32::GdiObject<HFONT> font = win32::MakeFont(face, points, style);
  if (font.get() == nullptr) return false;
  win32::GdiObject<HFONT>& slot = NumberedSlot(Gui().fonts, number);
  // Keeps the old font alive to the end of the call, so controls are moved to the new handle
  // before the old one is deleted.
  const win32::GdiObject<HFONT> earlier(slot.release());  // deleted once no control uses it
  slot.reset(font.release());
  if (earlier.get() != nullptr) SwitchControlsOfFont(number, number);
  return true;
}

void FreeFont(FontNumber number) {
  if (!IsFontLoaded(number)) return;
  // Controls fall back to the standard font before the numbered font is erased.
  SwitchControlsOfFont(number, -1);
  EraseNumbered(Gui().fonts, number);
}

bool IsFontLoaded(FontNumber number) {
  return FindNumbered(Gui().fonts, number) != nullptr;
}

}  // namespace platform
