// What the window, control and drawing services hold: the numbered windows with their controls,
// fonts and brushes, the events waiting to be taken, and the libraries and window classes. One
// record for the whole program; ReleaseGui empties it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui.h"
#include "platform/image.h"
#include "platform/numbered.h"

#include "platform/win32/handles.h"

#include <commctrl.h>

namespace platform::win32 {

// A 24-bit top-down DIB section and its pixel rows.
struct Dib {
  GdiObject<HBITMAP> bitmap;
  std::uint8_t* rows = nullptr;
  int width = 0;
  int height = 0;
};
// A DIB section of that size; no bitmap when the system cannot make it.
Dib MakeDib(int width, int height);
// A DIB section holding a copy of the image.
Dib DibOfImage(const Image& image);
// Copies an image into a DIB section of the same size.
void FillDib(Dib& dib, const Image& image);

struct WindowEntry {
  OwnedWindow handle;
  StaticColourHook hook = nullptr;
  std::vector<std::pair<int, int>> shortcuts;  // key, shortcut id
  Dib shownImage;  // the last image copied into the window, kept for repainting
  int shownX = 0;
  int shownY = 0;
};

struct ControlEntry {
  HWND handle = nullptr;  // a child of the window, destroyed with it
  WindowNumber window = kNoWindow;
  ControlKind kind = ControlKind::Label;
  int group = 0;         // RadioOption: its group; Button: the key that presses it
  FontNumber font = -1;  // -1: the standard control font
  bool hasBackground = false;
  Colour background;
  GdiObject<HBRUSH> backgroundBrush;
  GdiObject<HBITMAP> picture;  // what a picture box shows
  int unpaintedState = -1;     // a progress bar's value set without painting, until painted
  ControlId labelled = 0;      // a label: the control it names
  HWND label = nullptr;        // a control named by a label: that label, which shows its focus
};

struct BrushEntry {
  GdiObject<HBRUSH> brush;
  GdiObject<HBITMAP> pattern;  // kept while a pattern brush lives
};

struct GuiState {
  Numbered<WindowNumber, WindowEntry> windows;
  Numbered<ControlId, ControlEntry> controls;  // ids only grow: new ones go to the end
  Numbered<FontNumber, GdiObject<HFONT>> fonts;
  Numbered<BrushId, BrushEntry> brushes;
  // The background brush of the window class (null: the system's face colour). Set on every
  // window made, so that a brush freed meanwhile is never painted with.
  HBRUSH classBackground = nullptr;
  // Control ids start above the dialog manager's IDOK and IDCANCEL, which Enter and Escape
  // would otherwise turn into clicks on the controls that happen to carry them.
  ControlId nextControlId = 1000;
  std::vector<Event> events;
  bool focusCues = false;  // the keyboard has been used: labels show their control's focus
  LoadedLibrary richEdit;
  bool classesRegistered = false;
};
GuiState& Gui();

inline constexpr wchar_t kWindowClass[] = L"QvdSetupWindow";
inline constexpr wchar_t kPanelClass[] = L"QvdSetupPanel";
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// The entry of an open window, or null.
WindowEntry* FindWindowEntry(WindowNumber number);
// The number of the setup's top-level window that holds a window (itself, a control, a panel);
// kNoWindow for windows that are not the setup's.
WindowNumber NumberOfWindow(HWND window);
// The entry of a live control, or null; by id or by its window.
ControlEntry* FindControlEntry(ControlId control);
ControlId ControlIdOf(HWND control);
// Forgets a window that the system is destroying, with its controls and its events not yet taken.
void ForgetWindow(HWND window);
// Forgets the entry of a number the same way, once its window is gone.
void ForgetWindowNumber(WindowNumber number);

// A font as LoadFont makes it; null when the system gives none.
GdiObject<HFONT> MakeFont(const std::string& face, int points, std::uint32_t style);

// Makes a brush (null: the system's face colour) the background of the setup's window class.
void SetClassBackground(HWND window, HBRUSH brush);

// Hands an event to the next WaitEvent or PollEvent.
void QueueEvent(const Event& event);

// The answer to a static control's colour request (WM_CTLCOLORSTATIC) sent to a window or a
// panel; false when the system's normal answer should be given.
bool AnswerStaticColour(HWND parent, HDC dc, HWND control, LRESULT& brush);
// A button's click: radio options and check boxes change as Windows' automatic buttons do,
// then a Control event is queued. Disabled or hidden controls do not react.
void ButtonClicked(HWND control);

// Fills a folder tree anew and opens it at a folder (or the deepest part of it that exists),
// that entry selected.
void OpenFolderTreeAt(HWND tree, const std::string& folder);
// The entry of a folder ("" the computer's) among the entries filled so far; null when none.
HTREEITEM FolderTreeEntry(HWND tree, const std::string& folder);
// The selected folder, ending with a backslash; "" for the computer's entry or no selection.
std::string FolderTreeSelection(HWND tree);
// A folder tree's notification to its parent: clicks become Control events, an entry being
// opened gets its folders. False when the sender is no folder tree.
bool FolderTreeNotified(const NMHDR& header);

}  // namespace platform::win32
