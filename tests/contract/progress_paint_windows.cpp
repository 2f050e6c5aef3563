// What the screen shows of a progress bar set with and without painting. Windows only: the
// stand-in draws nothing, it only notes which values were painted.
#include <gtest/gtest.h>

#include "gui_helpers.h"
#include "platform/gui.h"
#include "platform/win32/internal.h"

namespace {

using namespace platform;
using contract::kFirst;

class ShownBar {
 public:
  explicit ShownBar(ControlId bar) : handle_(win32::ControlHandleOf(bar)) {
    GetClientRect(handle_, &inner_);
  }
  // The pixel in the middle row at that share of the bar's width, as the screen shows it.
  COLORREF At(int percent) const {
    const HDC dc = GetDC(handle_);
    const int x = inner_.left + (inner_.right - inner_.left) * percent / 100;
    const COLORREF pixel = GetPixel(dc, x, (inner_.top + inner_.bottom) / 2);
    ReleaseDC(handle_, dc);
    return pixel;
  }

 private:
  HWND handle_;
  RECT inner_{};
};

TEST(ProgressPaintContract, AnUnpaintedValueShowsOnlyWithTheNextPaintedOneAndThenWhole) {
  ASSERT_TRUE(OpenWindow(kFirst, contract::WindowLayout(300, 50)));
  ControlRow layout = contract::Control(ControlKind::ProgressBar, 4, 2);
  layout.width = 292;
  layout.height = 12;
  const ControlId bar = CreateControl(kFirst, 0, layout);
  ASSERT_NE(bar, 0);
  contract::DrainSaw(EventKind::None);
  SetControlState(bar, 10);
  const ShownBar shown(bar);
  const COLORREF empty = shown.At(90);
  ASSERT_NE(shown.At(5), empty) << "the painted value shows";

  for (int value = 11; value <= 60; ++value)
    SetControlStateUnpainted(bar, value);
  EXPECT_EQ(ControlState(bar), 60);
  EXPECT_EQ(shown.At(30), empty) << "unpainted values leave the screen";

  SetControlState(bar, 61);
  // The whole stretch set while unpainted shows, not only the last step.
  EXPECT_NE(shown.At(30), empty);
  EXPECT_NE(shown.At(55), empty);
  EXPECT_EQ(shown.At(80), empty);

  CloseWindow(kFirst);
}

}  // namespace
