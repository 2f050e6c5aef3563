// Windows and dialogs as tables: one row per control (kind, position, size, text, font, and
// where it goes), made in order by one loop. Portable: built on the control services.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/gui.h"

namespace platform {

// The panel of a row: the window itself, or the row of an earlier panel.
inline constexpr int kInWindow = -1;

// Plain data, so that a table of rows costs no code to build; a text made at run time must
// outlive the making of the controls.
struct ControlRow {
  ControlKind kind = ControlKind::Label;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  const char* text = "";
  FontNumber font = kStandardFont;
  int panel = kInWindow;  // the position is relative to that panel
  std::optional<Colour> background = std::nullopt;
  bool hidden = false;
  bool disabled = false;
  int group = 0;     // RadioOption: its group; Button: the key that presses it
  int picture = -1;  // PictureBox
};

// Makes the rows' controls in a window, in the order of the rows. The ids come in that order;
// 0 where a control could not be made (a row inside a panel that was not made included).
std::vector<ControlId> CreateControlRows(WindowNumber window, std::span<const ControlRow> rows);

}  // namespace platform
