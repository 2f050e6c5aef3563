// Brushes the program makes and frees by id, and the background of the setup's window class.
#include "platform/gui.h"
#include "platform/pictures.h"

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"

namespace platform {
namespace {

using win32::Gui;

// The id is the brush handle's own value, so a failed creation gives 0, which means no brush; the
// entry, pattern bitmap included, stays in the table until FreeBrush.
BrushId Keep(win32::BrushEntry entry) {
  const HBRUSH brush = entry.brush.get();
  if (brush == nullptr) return 0;
  const BrushId id = reinterpret_cast<BrushId>(brush);
  NumberedSlot(Gui().brushes, id) = std::move(entry);
  return id;
}

}  // namespace

namespace win32 {

void SetClassBackground(HWND window, HBRUSH brush) {
  // A system colour index plus one stands for that colour as a class background, so no brush of
  // the program's is needed.
  if (brush == nullptr) brush = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  SetClassLongPtrW(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
}

}  // namespace win32

BrushId MakeSolidBrush(Colour colour) {
  win32::BrushEntry entry;
  entry.brush.reset(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)));
  return Keep(std::move(entry));
}

BrushId MakePatternBrush(int picture) {
  const Image* image = FindPicture(picture);
  if (image == nullptr) return 0;
  win32::BrushEntry entry;
  // The bitmap is kept in the entry beside the brush, so it lives as long as the brush made from
  // it.
  entry.pattern = std::move(win32::DibOfImage(*image).bitmap);
  if (entry.pattern.get() == nullptr) return 0;
  entry.brush.reset(CreatePatternBrush(entry.pattern.get()));
  return Keep(std::move(entry));
}

void FreeBrush(BrushId brush) {
  const win32::BrushEntry* entry = FindNumbered(Gui().brushes, brush);
  if (entry == nullptr) return;
  if (Gui().classBackground == entry->brush.get()) {
    // No window may paint with a deleted brush: the class falls back to the system colour.
    Gui().classBackground = nullptr;
    if (!Gui().windows.empty()) {
      // SetClassLongPtrW changes the class and not one window, so the handle of the first listed
      // window is used to reach it.
      win32::SetClassBackground(Gui().windows.front().value.handle.get(), nullptr);
    }
  }
  EraseNumbered(Gui().brushes, brush);
}

bool SetWindowBackground(WindowNumber number, BrushId brush) {
  const HWND window = win32::WindowHandleOf(number);
  if (window == nullptr) return false;
  const win32::BrushEntry* entry = FindNumbered(Gui().brushes, brush);
  // Brush 0 asks for the system colour; an unknown nonzero id fails and changes nothing.
  if (brush != 0 && entry == nullptr) return false;
  Gui().classBackground = brush != 0 ? entry->brush.get() : nullptr;
  win32::SetClassBackground(window, Gui().classBackground);
  // RDW_ERASE makes the background repaint with the new brush at once, children included.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return true;
}

}  // namespace platform
