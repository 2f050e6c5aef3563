// What the stand-in's test control adds to its window services (how they behave is the contract
// suite's business): the records of windows, controls and brushes that tests inspect, the
// scripted user and the events it posts, the stand-in's screen, and the faults it can be told
// to produce.
#include "headless_test.h"
#include "platform/gui.h"
#include "platform/pictures.h"

namespace {

using platform::ControlKind;
using platform::EventKind;

// The fixture's helpers build windows and controls with fixed layouts, so each test gives only the
// number, style, owner or kind it cares about.
class HeadlessGuiTest : public HeadlessTest {
 protected:
  // Opens a window at 10, 20 with an inner size of 300 x 200 and the title "window N". Because
  // ASSERT_TRUE sits inside a void helper, a failed opening returns from the helper only, and the
  // calling test goes on.
  static void Open(platform::WindowNumber number, std::uint32_t style = 0,
                   platform::WindowNumber owner = platform::kNoWindow) {
    platform::WindowRow layout;
    layout.x = 10;
    layout.y = 20;
    layout.innerWidth = 300;
    layout.innerHeight = 200;
    const std::string title = "window " + std::to_string(number);
    // The layout holds only a pointer into the local title, which stays valid through the
    // OpenWindow call below.
    layout.title = title.c_str();
    layout.style = style;
    layout.owner = owner;
    ASSERT_TRUE(platform::OpenWindow(number, layout));
  }
  // Makes a 20 x 20 control of the given kind. A panel of 0 puts it directly in the window. The
  // returned id is checked against 0 where the tests need a real control.
  static platform::ControlId Make(platform::WindowNumber window, ControlKind kind,
                                  platform::ControlId panel = 0, int group = 0,
                                  const std::string& text = "",
                                  platform::FontNumber font = platform::kStandardFont) {
    platform::ControlRow layout;
    layout.kind = kind;
    layout.width = 20;
    layout.height = 20;
    layout.group = group;
    layout.text = text.c_str();
    layout.font = font;
    return platform::CreateControl(window, panel, layout);
  }
};

// A click gives a Control event and changes the state only for enabled, visible buttons, check
// boxes and radio options in a shown window and a reachable panel. Every other case gives Other
// and leaves the state at 0.
TEST_F(HeadlessGuiTest, OnlyReachableButtonsOptionsAndBoxesAnswerAClick) {
  Open(1);
  // Window 2 is hidden so that a box inside it tests the window condition on its own.
  Open(2, platform::kWindowHidden);
  const platform::ControlId hiddenPanel = Make(1, ControlKind::Panel);
  platform::SetControlVisible(hiddenPanel, false);
  const platform::ControlId disabledPanel = Make(1, ControlKind::Panel);
  platform::SetControlEnabled(disabledPanel, false);

  struct Case {
    const char* what;
    platform::ControlId control;
    EventKind expected;
    int stateAfter;
  };
  // The disabled box and the hidden button need setter calls, so they are made before the table,
  // whose entries are only expressions.
  const platform::ControlId disabledBox = Make(1, ControlKind::CheckBox);
  platform::SetControlEnabled(disabledBox, false);
  const platform::ControlId hiddenButton = Make(1, ControlKind::Button);
  platform::SetControlVisible(hiddenButton, false);
  const Case cases[] = {
      {"button", Make(1, ControlKind::Button), EventKind::Control, 0},
      {"check box toggles on", Make(1, ControlKind::CheckBox), EventKind::Control, 1},
      {"radio option", Make(1, ControlKind::RadioOption), EventKind::Control, 1},
      {"label", Make(1, ControlKind::Label), EventKind::Other, 0},
      {"group frame", Make(1, ControlKind::GroupFrame), EventKind::Other, 0},
      {"disabled box", disabledBox, EventKind::Other, 0},
      {"hidden button", hiddenButton, EventKind::Other, 0},
      {"box in a hidden panel", Make(1, ControlKind::CheckBox, hiddenPanel), EventKind::Other, 0},
      {"box in a disabled panel", Make(1, ControlKind::CheckBox, disabledPanel), EventKind::Other,
       0},
      {"box in a hidden window", Make(2, ControlKind::CheckBox), EventKind::Other, 0},
  };
  for (const Case& c : cases) {
    // An id of 0 would mean Make failed, and clicking it would prove nothing.
    ASSERT_NE(c.control, 0) << c.what;
    EXPECT_EQ(headless::Click(c.control).kind, c.expected) << c.what;
    EXPECT_EQ(platform::ControlState(c.control), c.stateAfter) << c.what;
  }
  // A fresh box shows toggling: the first click sets the state from 0 to 1 and the second sets it
  // back to 0.
  const platform::ControlId box = Make(1, ControlKind::CheckBox);
  headless::Click(box);
  headless::Click(box);
  EXPECT_EQ(platform::ControlState(box), 0) << "a second click clears the box";
}

// Closing window 0 also closes the windows it owns, directly or through an owned window: here 3
// and then 4. Window 5, opened with the default owner, stays open. The records outlive the close,
// marked as not visible and destroyed, and keep their window number and text.
TEST_F(HeadlessGuiTest, ClosingMarksTheRecordsOfTheWindowsAndControlsThatWent) {
  Open(0, platform::kWindowHidden);
  Open(3, 0, 0);
  Open(4, 0, 3);  // owned by an owned window
  Open(5);
  const platform::ControlId label = Make(3, ControlKind::Label, 0, 0, "text");
  const platform::ControlId panel = Make(3, ControlKind::Panel);
  const platform::ControlId inPanel = Make(3, ControlKind::Button, panel, 0, "Weiter");
  const platform::ControlId elsewhere = Make(5, ControlKind::Label, 0, 0, "stays");

  platform::CloseWindow(0);
  for (platform::WindowNumber number : {0, 3, 4}) {
    EXPECT_FALSE(platform::IsWindowOpen(number)) << number;
    EXPECT_FALSE(headless::Window(number)->visible) << number;
  }
  EXPECT_TRUE(platform::IsWindowOpen(5));
  // This includes the button inside the panel. Clicking a destroyed control gives Other, like an
  // unreachable one.
  for (platform::ControlId id : {label, panel, inPanel}) {
    EXPECT_TRUE(headless::Control(id)->destroyed) << id;
    EXPECT_EQ(headless::Control(id)->window, 3) << id;
    EXPECT_EQ(headless::Click(id).kind, EventKind::Other);
  }
  EXPECT_EQ(headless::Control(inPanel)->text, "Weiter") << "the record keeps what it showed";
  EXPECT_FALSE(headless::Control(elsewhere)->destroyed);
}

// Opening number 3 again destroys the first window's controls and drops its colour hook. The
// history keeps both windows, and only the second is open.
TEST_F(HeadlessGuiTest, ReopeningANumberClosesTheEarlierWindowFirst) {
  Open(3);
  const platform::ControlId first = Make(3, ControlKind::Button, 0, 0, "Weiter");
  // The hook's answer does not matter; it is set only to show that reopening removes it.
  platform::SetStaticColourHook(3, [](const platform::StaticColourRequest&) {
    return platform::StaticColourAnswer{true, false, {}, 0};
  });
  Open(3);
  EXPECT_TRUE(headless::Control(first)->destroyed);
  EXPECT_TRUE(headless::ControlsOf(3).empty());
  EXPECT_EQ(headless::FindControl(3, ControlKind::Button, "Weiter"), 0);
  EXPECT_FALSE(headless::Window(3)->hooked) << "the hook went with the first window";
  ASSERT_EQ(headless::WindowHistory().size(), 2u);
  EXPECT_FALSE(headless::WindowHistory()[0].open);
  EXPECT_TRUE(headless::WindowHistory()[1].open);
}

// Title, visibility and top-most changes must appear both in the live record and in the window's
// latest history entry, while openedTitle keeps the title given at opening.
TEST_F(HeadlessGuiTest, TitleVisibilityAndTopMostChangeTheRecordAndItsHistory) {
  Open(2, platform::kWindowHidden);
  platform::SetWindowTitle(2, "Installationsfortschritt ...");
  platform::SetWindowVisible(2, true);
  platform::SetWindowTopMost(2, true);
  EXPECT_EQ(headless::FindWindowByTitle("Installationsfortschritt ..."), 2);
  for (const headless::WindowRecord* window :
       {headless::Window(2), &headless::WindowHistory().back()}) {
    EXPECT_EQ(window->title, "Installationsfortschritt ...");
    EXPECT_EQ(window->openedTitle, "window 2") << "as opened";
    EXPECT_TRUE(window->visible);
    EXPECT_TRUE(window->topMost);
  }
  platform::CloseWindow(2);
  // After closing, the title no longer finds a window, and the history entry is marked closed.
  EXPECT_FALSE(headless::FindWindowByTitle("Installationsfortschritt ...").has_value());
  EXPECT_FALSE(headless::WindowHistory().back().open);
}

// A control shows whatever font is currently loaded under its number. Reloading the number changes
// the live controls. Freeing it leaves them with no font and fontNumber -1, and they stay that way
// even if the number is loaded again.
TEST_F(HeadlessGuiTest, ControlsShowTheFontNowUnderTheirNumberAndTheStandardOneWhenItGoes) {
  Open(1);
  Open(2);
  const headless::FontRecord arial{"Arial", 9, platform::kFontPlain};
  const headless::FontRecord bold{"Arial", 10, platform::kFontBold};
  ASSERT_TRUE(platform::LoadFont(4, arial.face, arial.points, arial.style));
  ASSERT_TRUE(platform::LoadFont(5, bold.face, bold.points, bold.style));
  const platform::ControlId body = Make(1, ControlKind::Label, 0, 0, "", 4);
  const platform::ControlId gone = Make(2, ControlKind::Label, 0, 0, "", 4);
  const platform::ControlId button = Make(1, ControlKind::Button, 0, 0, "", 5);
  // Font 9 is never loaded, so the control has no font and fontNumber -1, while layout.font still
  // holds the 9 it was made with.
  const platform::ControlId unloaded = Make(1, ControlKind::Label, 0, 0, "", 9);
  EXPECT_EQ(headless::Control(body)->font, arial);
  EXPECT_EQ(headless::Control(body)->layout.font, 4);
  EXPECT_FALSE(headless::Control(unloaded)->font.has_value()) << "font 9 was never loaded";
  EXPECT_EQ(headless::Control(unloaded)->fontNumber, -1);
  EXPECT_EQ(headless::Control(unloaded)->layout.font, 9) << "as made";
  // Window 2 is closed before the reload so that the control gone is already destroyed and must
  // keep showing Arial.
  platform::CloseWindow(2);

  const headless::FontRecord tahoma{"Tahoma", 12, platform::kFontItalic};
  ASSERT_TRUE(platform::LoadFont(4, tahoma.face, tahoma.points, tahoma.style));
  EXPECT_EQ(headless::Control(body)->font, tahoma);
  EXPECT_EQ(headless::Control(body)->fontNumber, 4);
  EXPECT_EQ(headless::Control(gone)->font, arial) << "a destroyed control keeps what it showed";
  EXPECT_EQ(headless::Control(button)->font, bold);

  platform::FreeFont(4);
  EXPECT_FALSE(headless::Control(body)->font.has_value());
  EXPECT_EQ(headless::Control(body)->fontNumber, -1);
  EXPECT_EQ(headless::Control(button)->font, bold) << "another font's controls keep theirs";
  EXPECT_EQ(headless::Control(button)->fontNumber, 5);
  ASSERT_TRUE(platform::LoadFont(4, arial.face, arial.points, arial.style));
  EXPECT_FALSE(headless::Control(body)->font.has_value()) << "freed means freed for good";

  // -1 is refused because fontNumber uses -1 to mean no font.
  EXPECT_FALSE(platform::LoadFont(-1, "Arial", 9, platform::kFontPlain)) << "-1 is no number";
  EXPECT_FALSE(headless::LoadedFont(-1).has_value());
}

// Setting the background on window 0 reaches every window's record, including windows opened
// afterwards. A closed window refuses the change. Freeing the brush resets every record in the
// history to 0.
TEST_F(HeadlessGuiTest, TheBackgroundIsSharedByEveryWindowOfTheSetup) {
  Open(0, platform::kWindowHidden);
  Open(3);
  const platform::BrushId brush = platform::MakeSolidBrush({1, 2, 3});
  EXPECT_TRUE(platform::SetWindowBackground(0, brush));
  Open(5);  // opened afterwards
  for (platform::WindowNumber number : {0, 3, 5}) {
    EXPECT_EQ(headless::Window(number)->background, brush) << number;
  }
  platform::CloseWindow(5);
  // The fresh brush is refused only because window 5 is closed.
  EXPECT_FALSE(platform::SetWindowBackground(5, platform::MakeSolidBrush({})))
      << "a closed window has no class to change";
  EXPECT_EQ(headless::Window(0)->background, brush);

  // Freed, it falls back to the system's colour in every record, the closed window's too.
  platform::FreeBrush(brush);
  // A freed brush is refused even for an open window.
  EXPECT_FALSE(platform::SetWindowBackground(0, brush)) << "a freed brush";
  for (const headless::WindowRecord& window : headless::WindowHistory())
    EXPECT_EQ(window.background, 0u) << window.number;
}

// A solid brush records its colour. A pattern brush needs a stored picture and returns 0 when
// there is none. Freeing one brush leaves the other tracked.
TEST_F(HeadlessGuiTest, BrushesAreTrackedUntilFreed) {
  const platform::BrushId solid = platform::MakeSolidBrush({225, 245, 170});
  EXPECT_EQ(platform::MakePatternBrush(0), 0u) << "no picture 0 yet";
  platform::StorePicture(0, *platform::MakeImage(4, 4));
  const platform::BrushId pattern = platform::MakePatternBrush(0);
  ASSERT_NE(pattern, 0u);
  EXPECT_NE(pattern, solid);

  const auto solidRecord = headless::LiveBrush(solid);
  ASSERT_TRUE(solidRecord.has_value());
  EXPECT_FALSE(solidRecord->pattern);
  EXPECT_EQ(solidRecord->colour, (platform::Colour{225, 245, 170}));
  ASSERT_TRUE(headless::LiveBrush(pattern).has_value());
  EXPECT_EQ(headless::LiveBrush(pattern)->picture, 0);

  platform::FreeBrush(solid);
  EXPECT_FALSE(headless::LiveBrush(solid).has_value());
  EXPECT_TRUE(headless::LiveBrush(pattern).has_value());
}

// Puts the asked control's id into the red byte of the text colour, so the test can see which
// control the hook was asked about. The test compares with the same cast, so truncation to 8 bits
// does not matter.
platform::StaticColourAnswer AnswerEveryRequest(const platform::StaticColourRequest& request) {
  return platform::StaticColourAnswer{
      true, true, {static_cast<std::uint8_t>(request.control), 0, 0}, 7};
}

// A window's hook answers for its controls, including those inside a panel, but not for another
// window's controls. Setting it to nullptr removes it.
TEST_F(HeadlessGuiTest, TheWindowsHookAnswersForItsControlsInPanelsToo) {
  Open(3);
  Open(5);
  const platform::ControlId panel = Make(3, ControlKind::Panel);
  const platform::ControlId inPanel = Make(3, ControlKind::Label, panel);
  const platform::ControlId otherWindows = Make(5, ControlKind::Label);
  // Before any hook is set, the request is reported as not handled.
  EXPECT_FALSE(headless::AskColourHook(3, inPanel).handled) << "no hook yet";

  platform::SetStaticColourHook(3, AnswerEveryRequest);
  EXPECT_TRUE(headless::Window(3)->hooked);
  const platform::StaticColourAnswer answer = headless::AskColourHook(3, inPanel);
  EXPECT_TRUE(answer.handled);
  EXPECT_EQ(answer.textColour.red, static_cast<std::uint8_t>(inPanel)) << "asked for that control";
  EXPECT_FALSE(headless::AskColourHook(3, otherWindows).handled);

  platform::SetStaticColourHook(3, nullptr);
  EXPECT_FALSE(headless::Window(3)->hooked);
  EXPECT_FALSE(headless::AskColourHook(3, inPanel).handled);
}

// Without a script, a timed wait returns None and moves the clock forward by its timeout, here
// 250. A poll returns None without moving the clock. A wait without limit ends the process with
// kExitUnscriptedWait, so the ADD_FAILURE is never reached.
TEST_F(HeadlessGuiTest, WaitsWithoutAnAnswerRunOutOrStopTheProcess) {
  const auto unscripted = headless::RunProcess([] {
    EXPECT_EQ(platform::WaitEvent(250).kind, EventKind::None);
    EXPECT_EQ(platform::PollEvent().kind, EventKind::None);
    platform::WaitEvent(platform::kWaitForever);
    ADD_FAILURE() << "a wait without limit and without script must not return";
  });
  EXPECT_TRUE(unscripted.ended);
  EXPECT_EQ(unscripted.exitCode, headless::kExitUnscriptedWait);
  EXPECT_EQ(headless::Now(), 250u);

  std::vector<int> asked;
  // The script records each timeout it is asked with and returns a default event, which does not
  // count as an answer for the unlimited wait.
  headless::SetScriptedUser([&asked](int timeout) {
    asked.push_back(timeout);
    return platform::Event{};
  });
  const auto scripted = headless::RunProcess([] {
    platform::WaitEvent(100);
    platform::PollEvent();
    platform::WaitEvent(platform::kWaitForever);
  });
  // The unlimited wait still ends the process, even though a script is set.
  EXPECT_EQ(scripted.exitCode, headless::kExitUnscriptedWait);
  EXPECT_EQ(asked, (std::vector<int>{100, 0, platform::kWaitForever}));
  // The clock is not reset between runs: 250 + 100 from the timed wait, and 0 from the poll.
  EXPECT_EQ(headless::Now(), 350u);
}

// Posted events queue up in order and are delivered before the script is asked. Events for windows
// that close are dropped, so closing 1 removes its Other event and the close request for window 2,
// which it owns.
TEST_F(HeadlessGuiTest, TheUsersPendingEventsComeFirstInOrderAndGoWithTheirWindow) {
  Open(1);
  Open(2, 0, 1);
  Open(3);
  const platform::ControlId box = Make(3, ControlKind::CheckBox);
  headless::PostUserEvent(headless::CloseRequestFor(2));
  headless::PostUserEvent(headless::Click(box));
  headless::PostUserEvent(headless::OtherEventIn(1));
  headless::PostUserEvent(headless::CloseRequestFor(3));
  // Window 4 was never opened, so this event is dropped at once.
  headless::PostUserEvent(headless::OtherEventIn(4));  // no window 4: dropped at once
  EXPECT_EQ(platform::ControlState(box), 1) << "the click's change is made at once";
  platform::CloseWindow(1);  // with window 2, which it owns

  std::vector<int> asked;
  headless::SetScriptedUser([&asked](int timeout) {
    asked.push_back(timeout);
    return headless::OtherEventIn(3);
  });
  struct Expected {
    EventKind kind;
    platform::WindowNumber window;
    platform::ControlId control;
  };
  const Expected expected[] = {{EventKind::Control, 3, box},
                               {EventKind::CloseRequest, 3, 0},
                               {EventKind::Other, 3, 0}};  // the script's
  // Even steps poll and odd steps wait 50. Two events come from the queue, and step 2 finds it
  // empty and asks the script with timeout 0. Because step is incremented before the checks, the
  // messages show 1 to 3.
  int step = 0;
  for (const Expected& e : expected) {
    const platform::Event event = step++ % 2 == 0 ? platform::PollEvent() : platform::WaitEvent(50);
    EXPECT_EQ(event.kind, e.kind) << step;
    EXPECT_EQ(event.window, e.window) << step;
    EXPECT_EQ(event.control, e.control) << step;
  }
  EXPECT_EQ(asked, std::vector<int>{0}) << "the script is asked only when nothing is pending";
}

// A registered key pressed in a shown window gives a Shortcut event with that window and the
// registered id. Other keys give Other, and a hidden window gives Other even for a registered key.
TEST_F(HeadlessGuiTest, RegisteredKeysOfAShownWindowGiveShortcuts) {
  Open(6);
  Open(7, platform::kWindowHidden);
  platform::AddKeyboardShortcut(6, platform::kKeyEscape, 42);
  platform::AddKeyboardShortcut(7, platform::kKeyEscape, 43);

  const platform::Event escape = headless::KeyPress(6, platform::kKeyEscape);
  EXPECT_EQ(escape.kind, EventKind::Shortcut);
  EXPECT_EQ(escape.window, 6);
  EXPECT_EQ(escape.shortcut, 42);
  EXPECT_EQ(headless::KeyPress(6, 'A').kind, EventKind::Other);
  EXPECT_EQ(headless::KeyPress(7, platform::kKeyEscape).kind, EventKind::Other)
      << "a hidden window cannot have the keyboard";
}

// Enter and Escape press the window's button of that key while it can be reached; a shortcut of
// the key comes first.
TEST_F(HeadlessGuiTest, EnterAndEscapePressTheButtonsOfTheirKeys) {
  Open(6);
  Open(7);
  // Builds a button that the given key presses, through PressedBy.
  const auto button = [](platform::WindowNumber window, int key) {
    return platform::CreateControl(window, 0, platform::Button(0, 0, 20, 20, "").PressedBy(key));
  };
  const platform::ControlId enter = button(6, platform::kKeyEnter);
  const platform::ControlId escape = button(6, platform::kKeyEscape);
  // This ordinary button has no key, so Enter in window 7 finds no button to press.
  Make(7, ControlKind::Button);

  const platform::Event pressed = headless::KeyPress(6, platform::kKeyEnter);
  EXPECT_EQ(pressed.kind, EventKind::Control);
  EXPECT_EQ(pressed.control, enter);
  EXPECT_EQ(headless::KeyPress(6, platform::kKeyEscape).control, escape);
  EXPECT_EQ(headless::KeyPress(7, platform::kKeyEnter).kind, EventKind::Other)
      << "a window without such a button";
  platform::SetControlEnabled(enter, false);
  EXPECT_EQ(headless::KeyPress(6, platform::kKeyEnter).kind, EventKind::Other)
      << "a disabled button";
  // Once Escape is also a shortcut, the Shortcut event takes precedence over the Escape button.
  platform::AddKeyboardShortcut(6, platform::kKeyEscape, 42);
  EXPECT_EQ(headless::KeyPress(6, platform::kKeyEscape).kind, EventKind::Shortcut);
}

// A close request reaches an open window even when it is hidden, but closes nothing. After the
// window closes, the request gives Other.
TEST_F(HeadlessGuiTest, CloseRequestsReachOpenWindowsHiddenOrNot) {
  Open(0, platform::kWindowHidden);
  EXPECT_EQ(headless::CloseRequestFor(0).kind, EventKind::CloseRequest);
  EXPECT_EQ(headless::CloseRequestFor(0).window, 0);
  EXPECT_TRUE(platform::IsWindowOpen(0)) << "a request alone closes nothing";
  platform::CloseWindow(0);
  EXPECT_EQ(headless::CloseRequestFor(0).kind, EventKind::Other);
}

TEST_F(HeadlessGuiTest, FramesArePlacedAsAskedOrCentredOnTheScreen) {
  Open(1);
  platform::WindowRow centred;
  centred.innerWidth = 500;
  centred.innerHeight = 390;
  // No position is set, so kWindowCentred decides where the frame goes: x = (1280 - 506) / 2 = 387
  // and y = (1024 - 418) / 2 = 303.
  centred.style = platform::kWindowCaption | platform::kWindowCentred;
  ASSERT_TRUE(platform::OpenWindow(3, centred));

  EXPECT_EQ(platform::WindowFramePosition(1).x, 10);
  EXPECT_EQ(platform::WindowFramePosition(1).y, 20);
  // 1280 x 1024 screen; frame 500 + 2 * 3 wide, 390 + 2 * 3 + 22 high.
  EXPECT_EQ(platform::WindowFramePosition(3).x, (1280 - 506) / 2);
  EXPECT_EQ(platform::WindowFramePosition(3).y, (1024 - 418) / 2);
  EXPECT_EQ(platform::WindowInnerSize(3).width, 500);
  EXPECT_EQ(platform::WindowInnerSize(3).height, 390);
  platform::CloseWindow(3);
  // A closed window reports an inner width of 0.
  EXPECT_EQ(platform::WindowInnerSize(3).width, 0);
}

// Entries are removed by their current zero-based position. Removing 6 and then 1 leaves five
// entries at positions 0 to 4, so position 5 fails. Window 1 has a caption but no system menu, so
// any removal fails. The record keeps the positions in the order they were passed.
TEST_F(HeadlessGuiTest, SystemMenuEntriesGoByTheirPositionAsTheyAreLeft) {
  Open(5, platform::kWindowSystemMenu);
  Open(1, platform::kWindowCaption);
  EXPECT_TRUE(platform::RemoveSystemMenuEntry(5, 6));   // Close
  EXPECT_TRUE(platform::RemoveSystemMenuEntry(5, 1));   // Move
  EXPECT_FALSE(platform::RemoveSystemMenuEntry(5, 5));  // only five entries are left
  EXPECT_FALSE(platform::RemoveSystemMenuEntry(1, 0)) << "no system menu";
  EXPECT_EQ(headless::Window(5)->removedMenuPositions, (std::vector<int>{6, 1}));
}

// FailOpeningWindow makes OpenWindow fail for that number until it is turned off. An image can be
// shown only in an open window, and the record keeps the last image's pixels and a count.
TEST_F(HeadlessGuiTest, WindowsCanBeMadeToFailAndShowImagesOnlyWhileOpen) {
  headless::FailOpeningWindow(3, true);
  platform::WindowRow layout;
  layout.innerWidth = 10;
  layout.innerHeight = 10;
  EXPECT_FALSE(platform::OpenWindow(3, layout));
  EXPECT_FALSE(platform::IsWindowOpen(3));
  headless::FailOpeningWindow(3, false);
  EXPECT_TRUE(platform::OpenWindow(3, layout));

  const platform::Image image = *platform::MakeImage(2, 3, {9, 9, 9});
  EXPECT_TRUE(platform::ShowImageInWindow(3, image, 0, 0));
  // Window 4 was never opened, so showing an image there fails.
  EXPECT_FALSE(platform::ShowImageInWindow(4, image, 0, 0));
  ASSERT_NE(headless::LastImageShown(3), nullptr);
  EXPECT_EQ(headless::LastImageShown(3)->pixels, image.pixels);
  EXPECT_EQ(headless::ImagesShownCount(3), 1);
}

}  // namespace
