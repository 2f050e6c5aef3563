// Windows and fonts of the stand-in: recorded for inspection. Closing a window destroys its
// controls and the windows it owns, as Windows does when the owner goes; what happened in it
// and was not yet taken goes with it. Controls follow their font when it is replaced or freed.
#include "platform/gui.h"

#include "platform/headless/control.h"
#include "platform/headless/gui_store.h"
#include "platform/headless/internal.h"
#include "platform/pictures.h"

namespace headless {
namespace {

// The stand-in's screen and frame metrics, from which centred windows get their position.
constexpr int kScreenWidth = 1280;
// Together with the screen width, this gives where centred windows are placed; see
// WindowFramePosition.
constexpr int kScreenHeight = 1024;
constexpr int kTitleBarHeight = 22;
constexpr int kFixedBorder = 3;
constexpr int kSizingBorder = 4;

// Either the caption bit or the system-menu bit is enough to give the window a title bar.
bool HasTitleBar(std::uint32_t style) {
  return (style & (platform::kWindowCaption | platform::kWindowSystemMenu)) != 0;
}

// A window with neither a title bar nor a sizing border has a frame the size of its inside.
// Otherwise a border is added on each side, plus the title bar: a 400x300 inside with a caption
// and a fixed border gives 406x328.
platform::Size FrameSize(const platform::WindowRow& layout) {
  if (!HasTitleBar(layout.style) && (layout.style & platform::kWindowSizingBorder) == 0) {
    return {layout.innerWidth, layout.innerHeight};
  }
  const int border =
      (layout.style & platform::kWindowSizingBorder) != 0 ? kSizingBorder : kFixedBorder;
  const int titleBar = HasTitleBar(layout.style) ? kTitleBarHeight : 0;
  return {layout.innerWidth + 2 * border, layout.innerHeight + 2 * border + titleBar};
}

// The record stays in the windows map with open set to false, so Window() still finds it.
// ChangeWindow also writes the closing into that opening's history entry. Pending events for the
// window are dropped, so no later wait can return them.
void MarkClosed(platform::WindowNumber number) {
  internal::DestroyControlsOf(number);
  internal::ChangeWindow(number, [](WindowRecord& window) {
    window.open = false;
    window.visible = false;
    window.hooked = false;
    window.closedAt = Now();
  });
  internal::Gui().extras[number].hook = nullptr;
  internal::Gui().extras[number].shortcuts.clear();
  std::erase_if(internal::Gui().pending,
                [number](const platform::Event& event) { return event.window == number; });
}

// Gives the live controls that show a font the one now under that number (-1: the standard
// font), as Windows' controls are handed the new font before the earlier one is deleted.
void SwitchControlsOfFont(platform::FontNumber from, platform::FontNumber to) {
  // When the target number has no loaded font, as after FreeFont, the matching controls fall back
  // to -1 with an empty font record.
  const std::optional<FontRecord> font = LoadedFont(to);
  for (ControlRecord& control : internal::Gui().controls) {
    if (control.destroyed || control.fontNumber != from) continue;
    control.fontNumber = font ? to : -1;
    control.font = font;
  }
}

}  // namespace

// A single store, made on first use, is shared by the window, control, event and folder-tree code.
internal::GuiStore& internal::Gui() {
  static GuiStore gui;
  return gui;
}

void internal::ResetGui() {
  // Brush ids keep counting: a brush id that a module kept from before the reset must never
  // name a new brush, or freeing it would delete someone else's.
  const platform::BrushId nextBrush = Gui().nextBrush;
  // Everything else, including windows, history, fonts and pending events, starts over.
  Gui() = GuiStore{};
  Gui().nextBrush = nextBrush;
  platform::FreeAllPictures();
}

// Closes each open window directly, without the owner cascade of CloseWindow. Each one still loses
// its controls and its pending events.
void internal::EndProcessGui() {
  for (auto& [number, window] : Gui().windows) {
    if (window.open) MarkClosed(number);
  }
}

// Returns null for a closed window even though its record is still kept.
WindowRecord* internal::OpenWindowRecord(platform::WindowNumber number) {
  auto it = Gui().windows.find(number);
  return it == Gui().windows.end() || !it->second.open ? nullptr : &it->second;
}

// Extras are handed out only while the window is open.
internal::WindowExtras* internal::OpenWindowExtras(platform::WindowNumber number) {
  if (OpenWindowRecord(number) == nullptr) return nullptr;
  return &Gui().extras[number];
}

// Applies the change to the current record and to the history entry of its latest opening, so the
// history shows each opening as it ended. It also acts on windows that are already closed.
void internal::ChangeWindow(platform::WindowNumber number,
                            const std::function<void(WindowRecord&)>& change) {
  auto it = Gui().windows.find(number);
  if (it == Gui().windows.end()) return;
  change(it->second);
  change(Gui().history[Gui().extras[number].opening]);
}

// Unlike OpenWindowRecord, this also returns windows that have been closed.
const WindowRecord* Window(platform::WindowNumber number) {
  auto it = internal::Gui().windows.find(number);
  return it == internal::Gui().windows.end() ? nullptr : &it->second;
}

// Only open windows are searched; a closed window with the same title is skipped.
std::optional<platform::WindowNumber> FindWindowByTitle(const std::string& title) {
  for (const auto& [number, window] : internal::Gui().windows) {
    if (window.open && window.title == title) return number;
  }
  return std::nullopt;
}

// Holds one entry for each opening, in the order they happened.
const std::vector<WindowRecord>& WindowHistory() {
  return internal::Gui().history;
}

// A refused number still closes the window open under that number, because OpenWindow closes
// before it checks.
void FailOpeningWindow(platform::WindowNumber number, bool fail) {
  if (fail) {
    internal::Gui().refusedWindows.insert(number);
  } else {
    internal::Gui().refusedWindows.erase(number);
  }
}

// Extras survive closing and are replaced on the next opening, so the count and the last image
// describe the latest opening.
const platform::Image* LastImageShown(platform::WindowNumber number) {
  auto it = internal::Gui().extras.find(number);
  if (it == internal::Gui().extras.end() || it->second.imagesShown == 0) return nullptr;
  return &it->second.lastImage;
}

int ImagesShownCount(platform::WindowNumber number) {
  auto it = internal::Gui().extras.find(number);
  return it == internal::Gui().extras.end() ? 0 : it->second.imagesShown;
}

platform::Point LastImagePosition(platform::WindowNumber number) {
  auto it = internal::Gui().extras.find(number);
  return it == internal::Gui().extras.end() ? platform::Point{} : it->second.lastImagePosition;
}

// Returns a copy, so later changes to the font do not reach the caller.
std::optional<FontRecord> LoadedFont(platform::FontNumber number) {
  auto it = internal::Gui().fonts.find(number);
  if (it == internal::Gui().fonts.end()) return std::nullopt;
  return it->second;
}

void FailFontsOfFace(const std::string& face) {
  internal::Gui().failingFace = internal::UpperCaseText(face);
}

}  // namespace headless

namespace platform {

using headless::internal::Gui;

// Closing first means that reopening a number also closes every window owned by its old window.
bool OpenWindow(WindowNumber number, const WindowRow& layout) {
  CloseWindow(number);
  if (Gui().refusedWindows.count(number) != 0) return false;
  headless::WindowRecord window;
  window.number = number;
  window.layout = layout;
  window.layout.title = nullptr;  // a title made at run time goes with the opening
  window.openedTitle = layout.title;
  window.title = layout.title;
  window.open = true;
  window.visible = (layout.style & kWindowHidden) == 0;
  window.topMost = (layout.style & kWindowTopMost) != 0;
  window.background = Gui().classBackground;
  window.openedAt = headless::Now();
  // Windows takes the owner by its handle: a number without an open window owns nothing.
  window.owner = IsWindowOpen(layout.owner) ? layout.owner : kNoWindow;
  Gui().windows[number] = window;
  // The history entry is added before the extras, so extras.opening can hold its index.
  Gui().history.push_back(window);

  headless::internal::WindowExtras extras;
  extras.opening = Gui().history.size() - 1;
  if ((layout.style & kWindowSystemMenu) != 0) {
    // There are seven entries, with a separator at position 5, in the order the system menu shows
    // them.
    extras.systemMenu = {"Restore", "Move", "Size", "Minimize", "Maximize", "", "Close"};
  }
  Gui().extras[number] = extras;
  return true;
}

// Windows owned by this one are closed depth-first before it, so the windows they own go too.
void CloseWindow(WindowNumber number) {
  if (headless::internal::OpenWindowRecord(number) == nullptr) return;
  for (const auto& [other, window] : Gui().windows) {
    if (window.open && other != number && window.owner == number) CloseWindow(other);
  }
  headless::MarkClosed(number);
}

bool IsWindowOpen(WindowNumber number) {
  return headless::internal::OpenWindowRecord(number) != nullptr;
}

void SetWindowVisible(WindowNumber number, bool visible) {
  if (!IsWindowOpen(number)) return;
  headless::internal::ChangeWindow(
      number, [&](headless::WindowRecord& window) { window.visible = visible; });
}

void SetWindowTitle(WindowNumber number, const std::string& title) {
  if (!IsWindowOpen(number)) return;
  headless::internal::ChangeWindow(number,
                                   [&](headless::WindowRecord& window) { window.title = title; });
  // Each title change is also noted in the trace.
  headless::internal::Note(headless::TraceKind::Title, number, title, 0);
}

void SetWindowTopMost(WindowNumber number, bool topMost) {
  if (!IsWindowOpen(number)) return;
  headless::internal::ChangeWindow(
      number, [&](headless::WindowRecord& window) { window.topMost = topMost; });
}

Point WindowFramePosition(WindowNumber number) {
  const headless::WindowRecord* window = headless::internal::OpenWindowRecord(number);
  if (window == nullptr) return {};
  // A window that is not centred keeps its given x and y.
  if ((window->layout.style & kWindowCentred) == 0) return {window->layout.x, window->layout.y};
  const Size frame = headless::FrameSize(window->layout);
  // For a 406x328 frame this gives ((1280-406)/2, (1024-328)/2), which is (437, 348).
  return {(headless::kScreenWidth - frame.width) / 2, (headless::kScreenHeight - frame.height) / 2};
}

Size WindowInnerSize(WindowNumber number) {
  const headless::WindowRecord* window = headless::internal::OpenWindowRecord(number);
  if (window == nullptr) return {};
  return {window->layout.innerWidth, window->layout.innerHeight};
}

// The position counts in the menu as it is now, after earlier removals. Removing position 0 twice
// takes away "Restore" and then "Move", and records 0 both times.
bool RemoveSystemMenuEntry(WindowNumber number, int position) {
  headless::internal::WindowExtras* extras = headless::internal::OpenWindowExtras(number);
  if (extras == nullptr || position < 0 ||
      position >= static_cast<int>(extras->systemMenu.size())) {
    return false;
  }
  extras->systemMenu.erase(extras->systemMenu.begin() + position);
  headless::internal::ChangeWindow(number, [&](headless::WindowRecord& window) {
    window.removedMenuPositions.push_back(position);
  });
  return true;
}

void AddKeyboardShortcut(WindowNumber number, int key, int shortcutId) {
  if (headless::internal::WindowExtras* extras = headless::internal::OpenWindowExtras(number)) {
    extras->shortcuts[key] = shortcutId;
  }
}

bool ShowImageInWindow(WindowNumber number, const Image& image, int x, int y) {
  headless::internal::WindowExtras* extras = headless::internal::OpenWindowExtras(number);
  if (extras == nullptr || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return false;
  }
  extras->lastImage = image;
  extras->lastImagePosition = {x, y};
  ++extras->imagesShown;
  return true;
}

bool LoadFont(FontNumber number, const std::string& face, int points, std::uint32_t style) {
  // Negative numbers are not fonts: -1 stands for the standard control font.
  if (number < 0) return false;
  // Faces are compared without letter case against the face set by FailFontsOfFace.
  if (!Gui().failingFace.empty() && headless::internal::UpperCaseText(face) == Gui().failingFace) {
    return false;
  }
  Gui().fonts[number] = headless::FontRecord{face, points, style};
  // Reloading a number hands its controls the new record, and they keep the same number.
  headless::SwitchControlsOfFont(number, number);
  return true;
}

void FreeFont(FontNumber number) {
  // Only a font that was loaded changes anything; its controls fall back to the standard font, -1.
  if (Gui().fonts.erase(number) != 0) headless::SwitchControlsOfFont(number, -1);
}

bool IsFontLoaded(FontNumber number) {
  return Gui().fonts.count(number) != 0;
}

}  // namespace platform
