/*
 * Makes a table's controls in row order and applies any run-time changes meant for each row. It
 * writes each id into ids as soon as the control exists, so that a later row can be placed inside
 * an earlier panel.
 */
#include "platform/control_rows.h"

namespace platform {

void CreateControlRowsInto(WindowNumber window, std::span<const ControlRow> rows, ControlId* ids,
                           std::span<const RowChange> changes) {
  for (std::size_t index = 0; index < rows.size(); ++index) {
    ControlRow row = rows[index];
    for (const RowChange& change : changes) {
      // Several changes for one row apply in list order, so a later instead row replaces a text
      // given earlier.
      if (change.row != static_cast<int>(index)) continue;
      if (change.instead != nullptr) row = *change.instead;
      if (change.text != nullptr) row.text = change.text;
    }
    // Only an earlier index is looked up, because ids of later rows have not been written yet.
    const bool earlierPanel = row.panel >= 0 && row.panel < static_cast<int>(index);
    const ControlId panel = earlierPanel ? ids[row.panel] : 0;
    ControlId id = 0;
    // A row meant for a panel that is missing is not put into the window instead.
    if (row.panel == kInWindow || panel != 0) id = CreateControl(window, panel, row);
    if (id != 0) {
      if (row.background) SetControlBackground(id, *row.background);
      if (row.hidden) SetControlVisible(id, false);
      if (row.disabled) SetControlEnabled(id, false);
    }
    ids[index] = id;
  }
}

}  // namespace platform
