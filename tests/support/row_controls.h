// Finding a control as the program names it: by the row of its window's table. A window makes
// its controls in the order of its rows, and the stand-in keeps them in that order.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gui.h"
#include "platform/headless/control.h"

namespace fixture {

// The control of that row in the window's latest opening; 0 when it has none.
inline platform::ControlId RowControl(platform::WindowNumber window, int row) {
  const std::vector<platform::ControlId> controls = headless::ControlsOf(window);
  return row >= 0 && static_cast<std::size_t>(row) < controls.size() ? controls[row] : 0;
}

}  // namespace fixture
