// Window and control services: numbered windows, controls created into a window or into a
// bordered panel of it, each in its own font, one event at a time, brushes and the
// per-window hook for the static-control colour request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/colour.h"
#include "platform/image.h"
#include "platform/windows_names.h"

namespace platform {

using WindowNumber = int;
inline constexpr WindowNumber kNoWindow = -1;
using ControlId = int;  // 0 = no control
using FontNumber = int;
using BrushId = std::uintptr_t;  // 0 = no brush

// ---- Windows ----------------------------------------------------------------------------

enum WindowStyle : std::uint32_t {
  kWindowCaption = 1u << 0,       // a title bar without system menu (no close button)
  kWindowSystemMenu = 1u << 1,    // a title bar with system menu and close button
  kWindowSizingBorder = 1u << 2,  // a frame the user can drag
  kWindowCentred = 1u << 3,       // x and y are ignored: centred on the screen
  kWindowHidden = 1u << 4,        // created invisible
  kWindowTopMost = 1u << 5,       // kept above all other windows
};

// A copy of a row with one field changed: what each builder of a row does.
template <typename RowType, typename Field, typename Value>
constexpr RowType With(RowType row, Field RowType::*field, Value value) {
  row.*field = value;
  return row;
}

// A window as a row: its inner size, where it goes, its title and style. Plain data with named
// builders, so that a window reads as one line and a table of them costs no code; a title made
// at run time must outlive the opening (Titled on a copy of the row).
struct WindowRow {
  const char* title = "";
  // Narrow fields keep a table small; a window's numbers all fit.
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t innerWidth = 0;
  std::int16_t innerHeight = 0;
  std::uint8_t style = 0;
  std::int8_t owner = kNoWindow;  // owned by that window when it is open

  constexpr WindowRow Titled(const char* text) const {
    return With(*this, &WindowRow::title, text);
  }
  constexpr WindowRow At(int left, int top) const {
    return With(With(*this, &WindowRow::x, left), &WindowRow::y, top);
  }
  constexpr WindowRow OwnedBy(WindowNumber number) const {
    return With(*this, &WindowRow::owner, number);
  }
};
constexpr WindowRow Window(int innerWidth, int innerHeight, std::uint32_t style) {
  WindowRow row;
  row.innerWidth = innerWidth;
  row.innerHeight = innerHeight;
  row.style = style;
  return row;
}

// Opens a window under a number (an open window of that number is closed first); false when it
// could not be made.
bool OpenWindow(WindowNumber number, const WindowRow& layout);
// Closes a window with its controls; a number without window is passed over.
void CloseWindow(WindowNumber number);
bool IsWindowOpen(WindowNumber number);
void SetWindowVisible(WindowNumber number, bool visible);
void SetWindowTitle(WindowNumber number, const std::string& title);
void SetWindowTopMost(WindowNumber number, bool topMost);

struct Point {
  int x = 0;
  int y = 0;
};
struct Size {
  int width = 0;
  int height = 0;
};
// Top-left corner of the window's outer frame on the screen.
Point WindowFramePosition(WindowNumber number);
Size WindowInnerSize(WindowNumber number);

// Deletes the entry at a position (0 first) of the window's system menu; deleting the Close
// entry also disables the close button.
bool RemoveSystemMenuEntry(WindowNumber number, int position);

// Registers a key (virtual-key code) of a window as a shortcut: pressing it gives a Shortcut
// event carrying shortcutId.
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyEnter = 0x0D;
void AddKeyboardShortcut(WindowNumber number, int key, int shortcutId);

// Copies an image into the window's inner area with its top-left corner at (x, y).
bool ShowImageInWindow(WindowNumber number, const Image& image, int x, int y);

// ---- Controls ---------------------------------------------------------------------------

enum class ControlKind : std::uint8_t {
  Label,         // static text
  CentredLabel,  // static text, centred
  Button,        // push button
  RadioOption,   // exclusive within its group number in one window
  CheckBox,
  GroupFrame,   // with a title when text is not empty
  Panel,        // bordered container for controls of its own
  PictureBox,   // shows a numbered picture in its own size
  RichText,     // read-only multi-line rich text with scroll bars
  ProgressBar,  // smooth, range 0..100
  // The computer with its drives and folders (no files), sunken, with connecting lines and no
  // expand buttons: a double click opens an entry. Its text is the selected folder, ending with
  // a backslash, or "" for the computer's own entry; setting the text (or creating it with one)
  // opens the tree at that folder, or at the deepest part of it that exists, and selects it.
  // A left click or double click selects the entry under the mouse and gives a Control event;
  // a selection made with the keyboard gives none.
  FolderTree,
};

// The font of a control: a numbered font, or the platform's standard control font.
inline constexpr FontNumber kStandardFont = -1;

// The panel of a row: the window itself, or the row of an earlier panel (CreateControlRows).
inline constexpr int kInWindow = -1;

// A control as a row: kind, position, size, text, font and what it starts as. Plain data with
// named builders (Check(10, 234, 14, 14).Disabled()), so that a table of rows costs no code to
// build; a text made at run time must outlive the making of the control.
struct ControlRow {
  const char* text = "";
  // Narrow fields keep a table small; the numbers of every control fit.
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  // The standard font, too, when that number holds no font.
  std::int16_t font = kStandardFont;
  std::int16_t picture = -1;  // PictureBox
  ControlKind kind = ControlKind::Label;
  std::uint8_t group = 0;  // RadioOption: the group it is exclusive in
  // Button: the key that presses it as in a dialog, kKeyEnter (unless another push button has
  // the keyboard, which Enter then presses) or kKeyEscape; a shortcut of the key comes first,
  // and a disabled or hidden button does not react.
  std::uint8_t key = 0;
  // Applied by CreateControlRows, which makes a row's control inside the panel of that row and
  // then gives it its background, hides or disables it.
  std::int8_t panel = kInWindow;
  bool hidden = false;
  bool disabled = false;
  std::optional<Colour> background = std::nullopt;

  constexpr ControlRow In(int panelRow) const { return With(*this, &ControlRow::panel, panelRow); }
  constexpr ControlRow Font(FontNumber number) const {
    return With(*this, &ControlRow::font, number);
  }
  constexpr ControlRow On(Colour colour) const {
    return With(*this, &ControlRow::background, std::optional<Colour>(colour));
  }
  constexpr ControlRow Hidden() const { return With(*this, &ControlRow::hidden, true); }
  constexpr ControlRow Disabled() const { return With(*this, &ControlRow::disabled, true); }
  constexpr ControlRow Group(int number) const { return With(*this, &ControlRow::group, number); }
  constexpr ControlRow PressedBy(int keyCode) const {
    return With(*this, &ControlRow::key, keyCode);
  }
};

constexpr ControlRow Row(ControlKind kind, int x, int y, int width, int height,
                         const char* text = "") {
  ControlRow row;
  row.kind = kind;
  row.x = x;
  row.y = y;
  row.width = width;
  row.height = height;
  row.text = text;
  return row;
}
constexpr ControlRow Label(int x, int y, int width, int height, const char* text = "") {
  return Row(ControlKind::Label, x, y, width, height, text);
}
constexpr ControlRow CentredLabel(int x, int y, int width, int height, const char* text = "") {
  return Row(ControlKind::CentredLabel, x, y, width, height, text);
}
constexpr ControlRow Button(int x, int y, int width, int height, const char* text) {
  return Row(ControlKind::Button, x, y, width, height, text);
}
constexpr ControlRow Option(int x, int y, int width, int height, int group) {
  return Row(ControlKind::RadioOption, x, y, width, height).Group(group);
}
constexpr ControlRow Check(int x, int y, int width, int height, const char* text = "") {
  return Row(ControlKind::CheckBox, x, y, width, height, text);
}
constexpr ControlRow Frame(int x, int y, int width, int height, const char* title = "") {
  return Row(ControlKind::GroupFrame, x, y, width, height, title);
}
constexpr ControlRow Panel(int x, int y, int width, int height) {
  return Row(ControlKind::Panel, x, y, width, height);
}
constexpr ControlRow Picture(int x, int y, int width, int height, int number) {
  return With(Row(ControlKind::PictureBox, x, y, width, height), &ControlRow::picture, number);
}
constexpr ControlRow RichText(int x, int y, int width, int height) {
  return Row(ControlKind::RichText, x, y, width, height);
}
constexpr ControlRow ProgressBar(int x, int y, int width, int height) {
  return Row(ControlKind::ProgressBar, x, y, width, height);
}
constexpr ControlRow FolderTree(int x, int y, int width, int height) {
  return Row(ControlKind::FolderTree, x, y, width, height);
}

// Creates a row's control in a window, or inside a panel of that window when panel is not 0, in
// its font. Positions are relative to the window's inner area or to the panel. Returns 0 when
// the control could not be made.
ControlId CreateControl(WindowNumber window, ControlId panel, const ControlRow& layout);
void SetControlText(ControlId control, const std::string& text);
std::string ControlText(ControlId control);
// A label that names a control without text of its own (an option or a box beside it): the
// control takes the label's text, now and whenever it changes, as the name screen readers
// announce, while it still shows only its box; and a click on the label acts as a click on the
// control, while that one can be reached.
void LabelControl(ControlId label, ControlId control);
// Enabled and visible are each control's own flags: a control in a hidden or disabled panel, or
// in a hidden window, still reports itself shown and enabled (a user sees and reaches it only
// when those are shown and enabled too); a control that was not made reports neither.
void SetControlEnabled(ControlId control, bool enabled);
bool IsControlEnabled(ControlId control);
void SetControlVisible(ControlId control, bool visible);
bool IsControlVisible(ControlId control);
// Check mark of a check box or radio option (1 or 0); the value of a progress bar.
int ControlState(ControlId control);
void SetControlState(ControlId control, int state);
// Sets the state as SetControlState does, but a progress bar keeps what the screen shows of it
// until it is next set with SetControlState, which then shows the bar whole: for values that come
// faster than a screen can show them.
void SetControlStateUnpainted(ControlId control, int state);
// Background colour of a label or panel.
void SetControlBackground(ControlId control, Colour colour);

// ---- Fonts ------------------------------------------------------------------------------

enum FontStyle : std::uint32_t {
  kFontPlain = 0,
  kFontBold = 1u << 0,
  kFontItalic = 1u << 1,
  kFontUnderline = 1u << 2,
};

// Loads a font by face, size in points and style under a number, replacing an earlier one.
bool LoadFont(FontNumber number, const std::string& face, int points, std::uint32_t style);
void FreeFont(FontNumber number);
bool IsFontLoaded(FontNumber number);

// ---- Events -----------------------------------------------------------------------------

enum class EventKind {
  None,          // nothing arrived within the time-out / nothing pending
  Control,       // a click on a button, radio option or check box
  CloseRequest,  // the user asked to close a window
  Shortcut,      // a keyboard shortcut of a window
  Other,         // any other window event (mouse movement, painting, ...)
};

struct Event {
  EventKind kind = EventKind::None;
  WindowNumber window = kNoWindow;
  ControlId control = 0;
  int shortcut = 0;
};

inline constexpr int kWaitForever = -1;
// Waits for the next event, at most timeoutMilliseconds (kWaitForever: no limit).
Event WaitEvent(int timeoutMilliseconds);
// The next pending event without waiting.
Event PollEvent();

// ---- Brushes and control colours --------------------------------------------------------

BrushId MakeSolidBrush(Colour colour);
// A brush that tiles a numbered picture; 0 when there is no such picture.
BrushId MakePatternBrush(int picture);
void FreeBrush(BrushId brush);
// Makes a brush the background of a window (its class background) and repaints the window.
bool SetWindowBackground(WindowNumber number, BrushId brush);

// The static-control colour request (WM_CTLCOLORSTATIC) of a control in a window or in one of
// its panels.
struct StaticColourRequest {
  WindowNumber window = kNoWindow;
  std::uint32_t message = WM_CTLCOLORSTATIC;
  ControlId control = 0;
};
struct StaticColourAnswer {
  bool handled = false;  // false: the platform's normal answer
  bool transparentText = false;
  Colour textColour;
  BrushId brush = 0;
};
using StaticColourHook = StaticColourAnswer (*)(const StaticColourRequest& request);
// Installs (or, with null, removes) the hook of a window.
void SetStaticColourHook(WindowNumber number, StaticColourHook hook);

}  // namespace platform
