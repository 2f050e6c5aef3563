// Controls in a window or in a panel of it, and their text, state and visibility.
#include <utility>

#include "platform/gui.h"
#include "platform/pictures.h"

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"
#include "platform/win32/system_libraries.h"
#include "platform/win32/wide_text.h"

#include <commctrl.h>
#include <richedit.h>

namespace platform {
namespace {

using win32::Gui;

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle;
};

ControlClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return {L"Static", SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::CentredLabel:
      return {L"Static", SS_CENTER | SS_NOPREFIX, 0};
    case ControlKind::Button:
      return {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
    // Radio options and check boxes change by this layer's hand: automatic radio buttons would
    // only clear their siblings in the same parent, not the whole group across panels.
    case ControlKind::RadioOption:
      return {L"Button", BS_RADIOBUTTON | WS_TABSTOP, 0};
    case ControlKind::CheckBox:
      return {L"Button", BS_CHECKBOX | WS_TABSTOP, 0};
    case ControlKind::GroupFrame:
      return {L"Button", BS_GROUPBOX, 0};
    // No WS_CLIPCHILDREN: a group frame paints only its lines and shows the panel beneath, so
    // the panel must paint under it too.
    case ControlKind::Panel:
      return {win32::kPanelClass, WS_BORDER, WS_EX_CONTROLPARENT};
    case ControlKind::PictureBox:
      return {L"Static", SS_BITMAP, 0};
    case ControlKind::RichText:
      return {RICHEDIT_CLASSW,
              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::ProgressBar:
      return {PROGRESS_CLASSW, PBS_SMOOTH, 0};
    // No TVS_HASBUTTONS: an entry opens with a double click.
    case ControlKind::FolderTree:
      return {WC_TREEVIEWW, TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
  }
  return {L"Static", 0, 0};
}

bool IsCheckable(ControlKind kind) {
  return kind == ControlKind::RadioOption || kind == ControlKind::CheckBox;
}

void SetCheck(HWND control, bool checked) {
  SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Selects a radio option and clears the others of its group in the same window.
void SelectRadioOption(const win32::ControlEntry& option) {
  for (const auto& [id, control] : Gui().controls) {
    if (control.kind == ControlKind::RadioOption && control.window == option.window &&
        control.group == option.group) {
      SetCheck(control.handle, &control == &option);
    }
  }
}

// Whether a control can be reached by the user: itself and its panels shown and enabled.
bool IsReachable(HWND control) {
  // A user cannot click what is disabled or hidden, nor anything inside a disabled or hidden
  // panel or window: the walk goes up to and including the top-level window.
  const HWND root = GetAncestor(control, GA_ROOT);
  for (HWND window = control; window != nullptr; window = GetParent(window)) {
    if (!IsWindowEnabled(window) || !(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE)) {
      return false;
    }
    if (window == root) break;
  }
  return true;
}

}  // namespace

namespace win32 {

void ButtonClicked(HWND handle) {
  const ControlId id = ControlIdOf(handle);
  const ControlEntry* control = FindControlEntry(id);
  if (control == nullptr) return;
  if (control->kind == ControlKind::Label && control->labelled != 0) {
    if (const HWND named = ControlHandleOf(control->labelled)) ButtonClicked(named);
    return;
  }
  if (!IsReachable(handle)) return;
  if (control->kind == ControlKind::RadioOption) SelectRadioOption(*control);
  if (control->kind == ControlKind::CheckBox) SetCheck(handle, ControlState(id) == 0);
  if (control->kind == ControlKind::Button || IsCheckable(control->kind)) {
    QueueEvent(Event{EventKind::Control, control->window, id, 0});
  }
}

}  // namespace win32

ControlId CreateControl(WindowNumber window, ControlId panel, const ControlRow& layout) {
  HWND parent = win32::WindowHandleOf(window);
  if (panel != 0) {
    const win32::ControlEntry* holder = win32::FindControlEntry(panel);
    if (holder == nullptr || holder->kind != ControlKind::Panel || holder->window != window) {
      return 0;
    }
    parent = holder->handle;
  }
  if (parent == nullptr) return 0;

  win32::ControlEntry control;
  control.window = window;
  control.kind = layout.kind;
  control.group = layout.kind == ControlKind::Button ? layout.key : layout.group;
  if (layout.kind == ControlKind::PictureBox) {
    if (const Image* picture = FindPicture(layout.picture)) {
      control.picture = std::move(win32::DibOfImage(*picture).bitmap);
    }
  }
  // The rich-text library is loaded for the first box that needs it, not before the first
  // window.
  if (layout.kind == ControlKind::RichText && Gui().richEdit.get() == nullptr) {
    Gui().richEdit.reset(win32::LoadSystemLibrary("riched20.dll"));
  }
  const ControlClass controlClass = ClassOf(layout.kind);
  const ControlId id = Gui().nextControlId++;
  // A rich-text box takes its text once its limit is raised.
  const bool hasText =
      layout.kind != ControlKind::PictureBox && layout.kind != ControlKind::Panel &&
      layout.kind != ControlKind::ProgressBar && layout.kind != ControlKind::RichText &&
      layout.kind != ControlKind::FolderTree;
  control.handle = CreateWindowExW(
      controlClass.extendedStyle, controlClass.name,
      hasText ? win32::Wide(layout.text).c_str() : L"", WS_CHILD | WS_VISIBLE | controlClass.style,
      layout.x, layout.y, layout.width, layout.height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (control.handle == nullptr) return 0;

  control.font = layout.font;
  HFONT font = win32::FontHandleOf(control.font);
  if (font == nullptr) {
    font = win32::FontHandleOf(kStandardFont);
    control.font = kStandardFont;
  }
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (control.picture.get() != nullptr) {
    SendMessageW(control.handle, STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(control.picture.get()));
  }
  if (layout.kind == ControlKind::RichText) {
    // Texts longer than the default 32767 characters are not cut off.
    SendMessageW(control.handle, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    win32::SetTextOf(control.handle, layout.text);
  }
  if (layout.kind == ControlKind::ProgressBar) SendMessageW(control.handle, PBM_SETRANGE32, 0, 100);
  const HWND handle = control.handle;
  NumberedSlot(Gui().controls, id) = std::move(control);
  // Filled once it is known as a folder tree: opening its entries notifies the window.
  if (layout.kind == ControlKind::FolderTree) win32::OpenFolderTreeAt(handle, layout.text);
  return id;
}

void SetControlText(ControlId control, const std::string& text) {
  const win32::ControlEntry* entry = win32::FindControlEntry(control);
  if (entry == nullptr) return;
  if (entry->kind == ControlKind::FolderTree) {
    win32::OpenFolderTreeAt(entry->handle, text);
  } else {
    win32::SetTextOf(entry->handle, text);
  }
  win32::SetTextOf(win32::ControlHandleOf(entry->labelled), text);
}

void LabelControl(ControlId label, ControlId control) {
  win32::ControlEntry* entry = win32::FindControlEntry(label);
  const HWND named = win32::ControlHandleOf(control);
  if (entry == nullptr || entry->kind != ControlKind::Label || named == nullptr) return;
  entry->labelled = control;
  win32::FindControlEntry(control)->label = entry->handle;
  // Clicks on a static reach its parent only with SS_NOTIFY.
  SetWindowLongPtrW(entry->handle, GWL_STYLE,
                    GetWindowLongPtrW(entry->handle, GWL_STYLE) | SS_NOTIFY);
  // The text lies beyond the control's own width, where nothing of it is drawn.
  win32::SetTextOf(named, ControlText(label));
}

std::string ControlText(ControlId control) {
  const win32::ControlEntry* entry = win32::FindControlEntry(control);
  if (entry == nullptr) return {};
  const HWND handle = entry->handle;
  if (entry->kind == ControlKind::FolderTree) return win32::FolderTreeSelection(handle);
  if (entry->kind == ControlKind::RichText) {
    // As it was given: the window text would end its paragraphs with "\r\n" instead of "\r".
    constexpr UINT kUtf16 = 1200;
    GETTEXTLENGTHEX lengthRequest{GTL_PRECISE | GTL_NUMCHARS, kUtf16};
    const LRESULT length =
        SendMessageW(handle, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthRequest), 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    GETTEXTEX request{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, kUtf16,
                      nullptr, nullptr};
    const LRESULT filled = SendMessageW(handle, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                        reinterpret_cast<LPARAM>(text.data()));
    return win32::Utf8(text.data(), static_cast<int>(filled));
  }
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
  const int filled = GetWindowTextW(handle, text.data(), static_cast<int>(text.size()));
  return win32::Utf8(text.data(), filled);
}

void SetControlEnabled(ControlId control, bool enabled) {
  if (const HWND handle = win32::ControlHandleOf(control)) EnableWindow(handle, enabled);
}

bool IsControlEnabled(ControlId control) {
  const HWND handle = win32::ControlHandleOf(control);
  return handle != nullptr && IsWindowEnabled(handle);
}

void SetControlVisible(ControlId control, bool visible) {
  if (const HWND handle = win32::ControlHandleOf(control)) {
    ShowWindow(handle, visible ? SW_SHOW : SW_HIDE);
  }
}

bool IsControlVisible(ControlId control) {
  const HWND handle = win32::ControlHandleOf(control);
  return handle != nullptr && (GetWindowLongPtrW(handle, GWL_STYLE) & WS_VISIBLE) != 0;
}

int ControlState(ControlId control) {
  const win32::ControlEntry* entry = win32::FindControlEntry(control);
  if (entry == nullptr) return 0;
  if (IsCheckable(entry->kind)) {
    return SendMessageW(entry->handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  }
  if (entry->kind == ControlKind::ProgressBar) {
    if (entry->unpaintedState >= 0) return entry->unpaintedState;
    return static_cast<int>(SendMessageW(entry->handle, PBM_GETPOS, 0, 0));
  }
  return 0;
}

void SetControlState(ControlId control, int state) {
  win32::ControlEntry* entry = win32::FindControlEntry(control);
  if (entry == nullptr) return;
  if (entry->kind == ControlKind::RadioOption && state == 1) {
    SelectRadioOption(*entry);
  } else if (IsCheckable(entry->kind)) {
    SetCheck(entry->handle, state == 1);
  } else if (entry->kind == ControlKind::ProgressBar) {
    // The bar still holds its last painted value, so it repaints the whole stretch since then.
    entry->unpaintedState = -1;
    SendMessageW(entry->handle, PBM_SETPOS, static_cast<WPARAM>(state), 0);
  }
}

void SetControlStateUnpainted(ControlId control, int state) {
  win32::ControlEntry* entry = win32::FindControlEntry(control);
  if (entry == nullptr || entry->kind != ControlKind::ProgressBar) {
    SetControlState(control, state);
    return;
  }
  // The control itself paints whenever its value changes: it learns the value when the screen
  // is to show it. The range is the one every bar is made with.
  entry->unpaintedState = state < 0 ? 0 : (state > 100 ? 100 : state);
}

}  // namespace platform
