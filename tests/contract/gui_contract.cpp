/*
 * Contract tests for the platform window layer, covering how windows open, change, own one another
 * and are replaced, and then the events, pictures, background brushes and label colour hook that
 * belong to them. Each test drives the platform as a user or another program would, through
 * contract helpers that click, press keys or ask a window to close, and reads the outcome back
 * through FactsOf, ShownPixel and AskStaticColour. The window numbers kFirst, kSecond and kThird
 * are reused from test to test. DrainSaw is called before most checks so that events already
 * waiting do not disturb the wait or the pixels under test. The colour hook test shares
 * hookedLabel, hookBrush and lastRequest with its hook function.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "contract.h"
#include "gui_helpers.h"
#include "platform/gui.h"
#include "platform/pictures.h"
#include "platform/system.h"

namespace {

using namespace platform;
using contract::Control;
using contract::DrainSaw;
using contract::kFirst;
using contract::kSecond;
using contract::kThird;
using contract::NextNotableEvent;
using contract::WindowLayout;

// ---- Windows ----------------------------------------------------------------------------

TEST(GuiContract, AWindowOpensWithItsInnerSizeTitleAndStyle) {
  // The expected visibility is false exactly where kWindowHidden is in the style, and the expected
  // topMost is true only where kWindowTopMost is set.
  struct Case {
    std::uint32_t style;
    int width, height;
    bool visible, topMost;
  } cases[] = {
      {kWindowCaption, 300, 200, true, false},
      {kWindowSystemMenu | kWindowSizingBorder | kWindowHidden, 500, 390, false, false},
      {kWindowCaption | kWindowTopMost | kWindowCentred, 360, 50, true, true},
      {kWindowCaption | kWindowHidden | kWindowCentred, 960, 720, false, false},
  };
  // Every case opens at kFirst without closing the previous one, relying on a reopened number
  // replacing its window, as a later test in this file checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    WindowRow layout = WindowLayout(c.width, c.height, c.style);
    // The umlauts in the title check that non-ASCII text survives the round trip to FactsOf
    // unchanged.
    layout.title = "Größe ändern - QVD";
    ASSERT_TRUE(OpenWindow(kFirst, layout));
    EXPECT_TRUE(IsWindowOpen(kFirst));
    const Size inner = WindowInnerSize(kFirst);
    EXPECT_EQ(inner.width, c.width);
    EXPECT_EQ(inner.height, c.height);
    const contract::WindowFacts facts = contract::FactsOf(kFirst);
    EXPECT_EQ(facts.title, layout.title);
    EXPECT_EQ(facts.visible, c.visible);
    EXPECT_EQ(facts.topMost, c.topMost);
    const Point frame = WindowFramePosition(kFirst);
    // A centred window ignores layout.x and layout.y, so only its rough placement is checked:
    // right of the requested x and below the top of the screen.
    if (c.style & kWindowCentred) {
      EXPECT_GT(frame.x, layout.x);
      EXPECT_GT(frame.y, 0);
    } else {
      EXPECT_EQ(frame.x, layout.x);
      EXPECT_EQ(frame.y, layout.y);
    }
  }
}

TEST(GuiContract, TitleVisibilityAndTopMostChangeOnRequest) {
  // The window starts hidden so that SetWindowVisible(true) makes a change the facts can show.
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(200, 100, kWindowCaption | kWindowHidden)));
  SetWindowTitle(kFirst, "Installationsfortschritt ...");
  SetWindowVisible(kFirst, true);
  SetWindowTopMost(kFirst, true);
  contract::WindowFacts facts = contract::FactsOf(kFirst);
  EXPECT_EQ(facts.title, "Installationsfortschritt ...");
  EXPECT_TRUE(facts.visible);
  EXPECT_TRUE(facts.topMost);
  // Turning both off again checks that the setters work in each direction, not only when switching
  // on.
  SetWindowVisible(kFirst, false);
  SetWindowTopMost(kFirst, false);
  facts = contract::FactsOf(kFirst);
  EXPECT_FALSE(facts.visible);
  EXPECT_FALSE(facts.topMost);
}

// Marks every request as handled with transparent text, whichever control it is for; later checks
// use it to tell whether any hook is active.
StaticColourAnswer AnswerEveryRequest(const StaticColourRequest&) {
  return {true, true, {255, 0, 255}, 0};
}

TEST(GuiContract, ReopeningANumberReplacesItsWindowAndClosingFreesIt) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200, kWindowSystemMenu)));
  const ControlId button = CreateControl(kFirst, 0, Control(ControlKind::Button, 4, 4, "alt"));
  ASSERT_NE(button, 0);
  // The shortcut, the hook, the pending click and the close request are all tied to this window
  // and must vanish when the number is reopened.
  AddKeyboardShortcut(kFirst, kKeyEscape, 7);
  SetStaticColourHook(kFirst, AnswerEveryRequest);
  contract::ClickControl(button);
  contract::RequestClose(kFirst);
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(200, 100, kWindowSystemMenu)));
  EXPECT_EQ(WindowInnerSize(kFirst).width, 200);
  EXPECT_FALSE(IsControlVisible(button)) << "the controls went with the earlier window";
  EXPECT_FALSE(IsControlEnabled(button));
  EXPECT_EQ(ControlText(button), "");
  EXPECT_EQ(NextNotableEvent(300).kind, EventKind::None)
      << "the earlier window's click and close request went with it";
  const ControlId label = CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 4, "neu"));
  EXPECT_FALSE(contract::AskStaticColour(kFirst, label).transparentText)
      << "the hook went with the earlier window";
  contract::PressKey(kFirst, kKeyEscape);
  EXPECT_FALSE(DrainSaw(EventKind::Shortcut)) << "so did the shortcuts";

  CloseWindow(kFirst);
  EXPECT_FALSE(IsWindowOpen(kFirst));
  // Closing an already closed number, or setting its title, does nothing and does not bring the
  // window back.
  CloseWindow(kFirst);  // passed over
  SetWindowTitle(kFirst, "x");
  EXPECT_FALSE(IsWindowOpen(kFirst));
  // A control cannot be created in a window number that is not open, which is reported as id 0.
  EXPECT_EQ(CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 4, "x")), 0);
}

TEST(GuiContract, AWindowIsOwnedOnlyByAnOpenWindowAndGoesWithIt) {
  // Together with kSecond owned by kFirst, this number makes an ownership chain two deep below
  // kFirst.
  constexpr WindowNumber kOwnedByOwned = 14;
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200, kWindowCaption | kWindowHidden)));
  ASSERT_TRUE(OpenWindow(kSecond, WindowLayout(200, 100, kWindowCaption, kFirst)));
  // Number 13 is not open at this point, so kThird gets no owner, as the check of kNoWindow below
  // expects.
  ASSERT_TRUE(OpenWindow(kThird, WindowLayout(200, 100, kWindowCaption, 13)));
  ASSERT_TRUE(OpenWindow(kOwnedByOwned, WindowLayout(200, 100, kWindowCaption, kSecond)));
  EXPECT_EQ(contract::FactsOf(kSecond).owner, kFirst);
  EXPECT_EQ(contract::FactsOf(kThird).owner, kNoWindow);
  const ControlId button = CreateControl(kSecond, 0, Control(ControlKind::Button, 4, 4, "OK"));
  ASSERT_NE(button, 0);
  ControlRow panelSpec = Control(ControlKind::Panel, 4, 30);
  panelSpec.height = 60;
  const ControlId panel = CreateControl(kOwnedByOwned, 0, panelSpec);
  const ControlId inPanel =
      CreateControl(kOwnedByOwned, panel, Control(ControlKind::Label, 4, 4, "im Feld"));
  const ControlId elsewhere = CreateControl(kThird, 0, Control(ControlKind::Label, 4, 4, "bleibt"));
  ASSERT_NE(inPanel, 0);
  // Pending events are drained first so that only the click and the close request for kSecond
  // remain, and they must vanish with that window.
  DrainSaw(EventKind::Other);
  contract::ClickControl(button);
  contract::RequestClose(kSecond);

  CloseWindow(kFirst);
  EXPECT_FALSE(IsWindowOpen(kSecond)) << "the system destroys owned windows with their owner";
  EXPECT_FALSE(IsWindowOpen(kOwnedByOwned)) << "and the windows those own";
  EXPECT_EQ(ControlText(inPanel), "") << "with their controls";
  EXPECT_TRUE(IsWindowOpen(kThird));
  EXPECT_EQ(ControlText(elsewhere), "bleibt");
  EXPECT_EQ(NextNotableEvent(300).kind, EventKind::None)
      << "the owned window's click and close request went with it";
  // Opening and closing 13 afterwards checks that kThird was not linked to 13 later on, once such
  // a window existed.
  ASSERT_TRUE(OpenWindow(13, WindowLayout(200, 100)));
  CloseWindow(13);
  EXPECT_TRUE(IsWindowOpen(kThird)) << "a number that was not open when it opened owns nothing";
  EXPECT_TRUE(OpenWindow(kSecond, WindowLayout(200, 100))) << "the number is free again";
}

TEST(GuiContract, SystemMenuEntriesAreRemovedByPosition) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200, kWindowSystemMenu)));
  // Position 1 exists in a system menu, while 50 lies past its end and is refused.
  EXPECT_TRUE(RemoveSystemMenuEntry(kFirst, 1));
  EXPECT_FALSE(RemoveSystemMenuEntry(kFirst, 50));
  EXPECT_FALSE(RemoveSystemMenuEntry(kSecond, 1)) << "no such window";
}

// ---- Events -----------------------------------------------------------------------------

TEST(GuiContract, AWaitWithNothingHappeningRunsOutAfterItsTime) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200)));
  // Startup events are drained so that nothing waiting can cut the 300 ms wait short.
  DrainSaw(EventKind::Other);
  EXPECT_EQ(PollEvent().kind, EventKind::None);
  const std::uint32_t start = TickCount();
  EXPECT_EQ(WaitEvent(300).kind, EventKind::None);
  const std::uint32_t elapsed = TickCount() - start;
  // The lower bound allows for tick granularity, and the upper bound only catches a wait that
  // clearly hangs.
  EXPECT_GE(elapsed, 280u);
  EXPECT_LT(elapsed, 1500u);
}

TEST(GuiContract, UserActionsGiveTheirEventsAtOnce) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200, kWindowSystemMenu)));
  ASSERT_TRUE(OpenWindow(kSecond, WindowLayout(300, 200, kWindowCaption, kFirst)));
  const ControlId button = CreateControl(kSecond, 0, Control(ControlKind::Button, 10, 10, "OK"));
  AddKeyboardShortcut(kFirst, kKeyEscape, 7);
  AddKeyboardShortcut(kSecond, kKeyEscape, 8);
  DrainSaw(EventKind::Other);

  const std::uint32_t start = TickCount();
  // A mouse move yields an Other event for kFirst, which ends even an endless wait at once.
  contract::MoveMouseOver(kFirst);
  Event event = WaitEvent(kWaitForever);
  EXPECT_EQ(event.kind, EventKind::Other);
  EXPECT_EQ(event.window, kFirst);
  EXPECT_LT(TickCount() - start, 1000u) << "the wait returns when the event comes";

  contract::RequestClose(kFirst);
  event = NextNotableEvent();
  EXPECT_EQ(event.kind, EventKind::CloseRequest);
  EXPECT_EQ(event.window, kFirst);
  EXPECT_TRUE(IsWindowOpen(kFirst)) << "only the program closes a window";

  contract::PressKey(kFirst, kKeyEscape);
  event = NextNotableEvent();
  EXPECT_EQ(event.kind, EventKind::Shortcut);
  EXPECT_EQ(event.window, kFirst);
  EXPECT_EQ(event.shortcut, 7);

  contract::ClickControl(button);  // the keyboard is now with the button in the second window
  EXPECT_EQ(NextNotableEvent().control, button);
  // The same key is registered in each window with a different id, and after the click the id
  // comes from kSecond's registration.
  contract::PressKey(kSecond, kKeyEscape);
  event = NextNotableEvent();
  EXPECT_EQ(event.kind, EventKind::Shortcut);
  EXPECT_EQ(event.window, kSecond);
  EXPECT_EQ(event.shortcut, 8);

  // 'A' was never registered, so pressing it produces no Shortcut event.
  contract::PressKey(kFirst, 'A');
  EXPECT_FALSE(DrainSaw(EventKind::Shortcut)) << "only registered keys are shortcuts";
}

// Any program can ask a window to close, a hidden one too; only the program closes it.
TEST(GuiContract, ACloseRequestReachesAHiddenWindow) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200, kWindowSystemMenu | kWindowHidden)));
  DrainSaw(EventKind::Other);
  contract::RequestClose(kFirst);
  const Event event = NextNotableEvent();
  EXPECT_EQ(event.kind, EventKind::CloseRequest);
  EXPECT_EQ(event.window, kFirst);
  EXPECT_TRUE(IsWindowOpen(kFirst));
}

// ---- Pictures in windows, backgrounds and colours ---------------------------------------

Image TwoColourImage(int width, int height, Colour left, Colour right) {
  // The whole image is filled with the left colour, then columns from width / 2 onwards are
  // overwritten, so for width 40, columns 0 to 19 stay left and 20 to 39 become right.
  Image image = *MakeImage(width, height, left);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x)
      image.At(x, y) = right;
  }
  return image;
}

constexpr Colour kRed{200, 0, 0};
constexpr Colour kBlue{0, 0, 200};
constexpr Colour kGreen{0, 160, 0};

TEST(GuiContract, AnImageShownInAWindowAppearsAtItsPlaceAndStays) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(200, 100)));
  DrainSaw(EventKind::Other);
  const Image image = TwoColourImage(40, 30, kRed, kBlue);
  ASSERT_TRUE(ShowImageInWindow(kFirst, image, 20, 10));
  // The image spans 40 by 30 pixels from (20,10), so (20,10) is its first red pixel and (59,39)
  // its last blue pixel.
  EXPECT_EQ(contract::ShownPixel(kFirst, 20, 10), kRed);
  EXPECT_EQ(contract::ShownPixel(kFirst, 59, 39), kBlue);

  // A repaint of the whole window draws it again.
  SetWindowBackground(kFirst, MakeSolidBrush(kGreen));
  DrainSaw(EventKind::Other);
  // The new background forces a full repaint, and the red inside the image shows it was drawn
  // again, while (5,5) outside it shows the green.
  EXPECT_EQ(contract::ShownPixel(kFirst, 21, 11), kRed);
  EXPECT_EQ(contract::ShownPixel(kFirst, 5, 5), kGreen);

  EXPECT_FALSE(ShowImageInWindow(kSecond, image, 0, 0)) << "no such window";
  // Halving the pixel vector leaves fewer pixels than width times height, which must be refused
  // without changing what is shown.
  Image torn = image;
  torn.pixels.resize(torn.pixels.size() / 2);
  EXPECT_FALSE(ShowImageInWindow(kFirst, torn, 0, 0)) << "fewer pixels than its size";
  EXPECT_FALSE(ShowImageInWindow(kFirst, Image{}, 0, 0)) << "no pixels";
  EXPECT_EQ(contract::ShownPixel(kFirst, 20, 10), kRed);
}

TEST(GuiContract, TheBackgroundBrushIsSharedByAllWindows) {
  // kSecond is owned by the hidden kFirst, yet one background set on kFirst reaches kSecond and
  // also kThird, which opens later.
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(200, 100, kWindowCaption | kWindowHidden)));
  ASSERT_TRUE(OpenWindow(kSecond, WindowLayout(200, 100, kWindowCaption, kFirst)));
  const BrushId green = MakeSolidBrush(kGreen);
  ASSERT_NE(green, 0u);
  ASSERT_TRUE(SetWindowBackground(kFirst, green));
  EXPECT_EQ(contract::FactsOf(kFirst).background, green);
  EXPECT_EQ(contract::FactsOf(kSecond).background, green);
  ASSERT_TRUE(OpenWindow(kThird, WindowLayout(200, 100)));
  EXPECT_EQ(contract::FactsOf(kThird).background, green);
  DrainSaw(EventKind::Other);
  EXPECT_EQ(contract::ShownPixel(kThird, 100, 50), kGreen);
  EXPECT_FALSE(SetWindowBackground(13, green)) << "no such window";

  // A freed brush is no window's background any more, nor can it become one.
  FreeBrush(green);
  // Freeing the brush resets the shared background to 0 and makes the freed id unusable.
  EXPECT_EQ(contract::FactsOf(kSecond).background, 0u);
  EXPECT_FALSE(SetWindowBackground(kFirst, green));
  EXPECT_EQ(contract::FactsOf(kFirst).background, 0u);
  // Freeing another brush leaves the background alone.
  const BrushId red = MakeSolidBrush(kRed);
  ASSERT_TRUE(SetWindowBackground(kFirst, red));
  // Freeing a brush that is not the background must leave the current one in place.
  FreeBrush(MakeSolidBrush(kBlue));
  EXPECT_EQ(contract::FactsOf(kThird).background, red);
}

TEST(GuiContract, APatternBrushTilesItsPicture) {
  // No picture numbered 7 is stored yet, so no pattern brush can be made from it.
  EXPECT_EQ(MakePatternBrush(7), 0u) << "no picture 7";
  StorePicture(7, TwoColourImage(8, 8, kRed, kBlue));
  const BrushId pattern = MakePatternBrush(7);
  ASSERT_NE(pattern, 0u);
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(200, 100)));
  ASSERT_TRUE(SetWindowBackground(kFirst, pattern));
  DrainSaw(EventKind::Other);
  // The tile is 8 wide with its left 4 columns red: x=11 gives 11 % 8 = 3, red, and x=100 gives 4,
  // blue.
  for (const int x : {0, 3, 8, 11, 100, 150})
    EXPECT_EQ(contract::ShownPixel(kFirst, x, 21), x % 8 < 4 ? kRed : kBlue) << x;
}

// Set by the test and read by PaleMessageColours; lastRequest records whatever the hook was last
// asked.
ControlId hookedLabel = 0;
BrushId hookBrush = 0;
StaticColourRequest lastRequest;

StaticColourAnswer PaleMessageColours(const StaticColourRequest& request) {
  lastRequest = request;
  StaticColourAnswer answer;
  // Controls other than hookedLabel get the default answer, which is unhandled, so they keep their
  // own colour.
  if (request.control != hookedLabel) return answer;
  answer.handled = true;
  answer.transparentText = true;
  answer.textColour = {255, 0, 255};
  answer.brush = hookBrush;
  return answer;
}

TEST(GuiContract, TheColourHookAnswersForLabelsInPanelsBeforeTheirOwnColour) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(500, 390)));
  ControlRow panelSpec = Control(ControlKind::Panel, 6, 160);
  panelSpec.width = 356;
  panelSpec.height = 100;
  const ControlId panel = CreateControl(kFirst, 0, panelSpec);
  hookedLabel = CreateControl(kFirst, panel, Control(ControlKind::Label, 6, 8, "Abbruch"));
  const ControlId plain = CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 4, "a"));
  const ControlId white = CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 30, "b"));
  SetControlBackground(white, Colour{255, 255, 255});
  // hookedLabel is given its own white background, so the hook's answer must win over it.
  SetControlBackground(hookedLabel, Colour{255, 255, 255});
  hookBrush = MakeSolidBrush(Colour{225, 245, 170});
  SetStaticColourHook(kFirst, PaleMessageColours);

  contract::ColourAnswer answer = contract::AskStaticColour(kFirst, hookedLabel);
  EXPECT_EQ(lastRequest.window, kFirst);
  EXPECT_EQ(lastRequest.control, hookedLabel);
  EXPECT_EQ(answer.brush, hookBrush);
  EXPECT_EQ(answer.textColour, (Colour{255, 0, 255}));
  EXPECT_TRUE(answer.transparentText);

  answer = contract::AskStaticColour(kFirst, white);
  // white is not hooked, so its own white colour comes through instead of the hook brush.
  EXPECT_NE(answer.brush, hookBrush);
  EXPECT_EQ(answer.brushColour, (Colour{255, 255, 255}));

  answer = contract::AskStaticColour(kFirst, plain);
  EXPECT_NE(answer.brush, hookBrush);
  EXPECT_FALSE(answer.transparentText);

  ASSERT_TRUE(OpenWindow(kSecond, WindowLayout(200, 100)));
  const ControlId otherWindows = CreateControl(kSecond, 0, Control(ControlKind::Label, 4, 4, "c"));
  // Replacing the hook makes even the plain label transparent, while kSecond, which has no hook,
  // stays as it was.
  SetStaticColourHook(kFirst, AnswerEveryRequest);
  EXPECT_TRUE(contract::AskStaticColour(kFirst, plain).transparentText);
  EXPECT_FALSE(contract::AskStaticColour(kSecond, otherWindows).transparentText)
      << "a window's hook answers for its own controls only";

  // Passing nullptr removes the hook, so hookedLabel falls back to its own white background.
  SetStaticColourHook(kFirst, nullptr);
  answer = contract::AskStaticColour(kFirst, hookedLabel);
  EXPECT_EQ(answer.brushColour, (Colour{255, 255, 255})) << "its own colour without the hook";
  EXPECT_FALSE(answer.transparentText);
}

}  // namespace
