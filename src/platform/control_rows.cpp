#include "platform/control_rows.h"

namespace platform {

std::vector<ControlId> CreateControlRows(WindowNumber window, std::span<const ControlRow> rows) {
  std::vector<ControlId> ids;
  ids.reserve(rows.size());
  for (const ControlRow& row : rows) {
    const bool earlierPanel = row.panel >= 0 && row.panel < static_cast<int>(ids.size());
    const ControlId panel = earlierPanel ? ids[static_cast<std::size_t>(row.panel)] : 0;
    ControlId id = 0;
    // A row meant for a panel that is missing is not put into the window instead.
    if (row.panel == kInWindow || panel != 0) {
      ControlSpec control;
      control.kind = row.kind;
      control.x = row.x;
      control.y = row.y;
      control.width = row.width;
      control.height = row.height;
      control.text = row.text;
      control.font = row.font;
      control.group = row.group;
      control.picture = row.picture;
      id = CreateControl(window, panel, control);
    }
    if (id != 0) {
      if (row.background) SetControlBackground(id, *row.background);
      if (row.hidden) SetControlVisible(id, false);
      if (row.disabled) SetControlEnabled(id, false);
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace platform
