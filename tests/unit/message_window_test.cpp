/*
 * Drives install::ShowMessageWindow and the abort message box under the headless platform, which
 * records every window, control and message box so the tests can read back sizes, styles, owners
 * and texts. A scripted user stands in for the person at the screen: each test installs a callback
 * that finds a control in window 9 and clicks it, and the call then returns that button's answer.
 * The shared install::PendingMessage text is set before each call and is expected to read "no
 * message" afterwards.
 */
#include "install/message_window.h"

#include "headless_test.h"
#include "install/messages.h"
#include "platform/pictures.h"

namespace {

using install::ShowMessageWindow;

class MessageWindowTest : public HeadlessTest {
 protected:
  // The user presses the button of that text in window 9 when first asked.
  static void Press(const std::string& button) {
    // The int the callback receives is ignored. FindControl searches window 9 when the callback
    // runs, so the button must exist by the time the window asks the user.
    headless::SetScriptedUser([button](int) {
      return headless::Click(headless::FindControl(9, platform::ControlKind::Button, button));
    });
  }
  static const headless::ControlRecord& Row(std::size_t index) {
    // at() throws on an index past the end instead of reading past it. Indexes follow the order
    // that ControlsOf returns.
    return *headless::Control(headless::ControlsOf(9).at(index));
  }
};

TEST_F(MessageWindowTest, TheAbortBoxShowsThePendingMessageAndResetsTheState) {
  install::AbortTitle() = "anders";
  install::PendingMessage() = "Zeile 1\rZeile 2";
  install::ShowAbortMessage(1);
  install::PendingMessage() = "ohne";
  // The custom title from the first call does not carry over: this second box is expected under
  // "ABBRUCHINFORMATION". Only the call with 1 adds MB_TOPMOST to the flags.
  install::ShowAbortMessage(0);
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Zeile 1\rZeile 2");
  EXPECT_EQ(headless::MessageBoxes()[0].title, "anders");
  EXPECT_EQ(headless::MessageBoxes()[0].flags,
            platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
  EXPECT_EQ(headless::MessageBoxes()[1].title, "ABBRUCHINFORMATION");
  EXPECT_EQ(headless::MessageBoxes()[1].flags, platform::MB_OK | platform::MB_ICONERROR);
  // Both texts are reset after a box is shown, so a later abort cannot repeat a stale message or
  // title.
  EXPECT_EQ(install::PendingMessage(), "no message");
  EXPECT_EQ(install::AbortTitle(), "ABBRUCHINFORMATION");
}

// Sizes are raised to the minimum of their kind; the rows follow the raised size.
TEST_F(MessageWindowTest, SizesAndRowsFollowTheKind) {
  // Picture 4 is 40 wide and 100 high. Picture 5 is never stored, which gives the missing-picture
  // case.
  platform::StorePicture(4, *platform::MakeImage(40, 100));
  struct Case {
    const char* what;
    int kind, width, height, picture;
    int innerWidth, innerHeight;
    std::vector<std::array<int, 4>> rows;  // x, y, width, height of each control in order
  };
  // Worked cases: a message asked for 50 by 20 is raised to 140 by 80, and its one 120-wide button
  // sits at x 10. At 400 wide the button is centred at (400-120)/2 = 140. Two question buttons
  // with a 10-pixel gap take 250, so at 300 wide they start at (300-250)/2 = 25 and 155. With
  // picture 4 the height grows to 140, since the picture's 100 rows push the buttons down to y
  // 106.
  const Case cases[] = {
      {"small message",
       0,
       50,
       20,
       install::kNoPicture,
       140,
       80,
       {{10, 10, 120, 40}, {10, 46, 120, 24}}},
      {"message",
       0,
       400,
       200,
       install::kNoPicture,
       400,
       200,
       {{10, 10, 380, 160}, {140, 166, 120, 24}}},
      {"narrow question",
       1,
       100,
       100,
       install::kNoPicture,
       270,
       100,
       {{10, 2, 250, 60}, {10, 66, 120, 24}, {140, 66, 120, 24}}},
      {"low question with picture",
       1,
       300,
       100,
       4,
       300,
       140,
       {{10, 2, 40, 100}, {60, 2, 220, 100}, {25, 106, 120, 24}, {155, 106, 120, 24}}},
      {"question with a missing picture",
       1,
       300,
       100,
       5,
       300,
       100,
       {{10, 2, 280, 60}, {25, 66, 120, 24}, {155, 66, 120, 24}}},
      {"message ignores a picture",
       0,
       300,
       100,
       4,
       300,
       100,
       {{10, 10, 280, 60}, {90, 66, 120, 24}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::SetScriptedUser([](int) {
      const auto ids = headless::ControlsOf(9);
      // Clicks the last control, which is the last row of each expected list, so every modal call
      // ends.
      return headless::Click(ids.back());
    });
    install::PendingMessage() = "Text";
    ShowMessageWindow(9, c.width, c.height, 30, 40, 0, "T", c.kind, 0, c.picture, 0);
    const headless::WindowRecord* window = headless::Window(9);
    EXPECT_EQ(window->layout.innerWidth, c.innerWidth);
    EXPECT_EQ(window->layout.innerHeight, c.innerHeight);
    const auto ids = headless::ControlsOf(9);
    ASSERT_EQ(ids.size(), c.rows.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const platform::ControlRow& row = headless::Control(ids[i])->layout;
      // The four numbers are compared as one array, so a mismatch prints all of them with the row
      // index.
      EXPECT_EQ((std::array<int, 4>{row.x, row.y, row.width, row.height}), c.rows[i]) << i;
      EXPECT_EQ(row.font, platform::kStandardFont);
    }
  }
}

TEST_F(MessageWindowTest, TheWindowSitsWhereAskedAndAnswersByItsButton) {
  struct Case {
    int kind;
    const char* button;
    int answer;
  };
  // The answers are the usual dialog codes: 1 for OK, 6 for yes and 7 for no.
  const Case cases[] = {{0, "OK", 1}, {1, "Ja", 6}, {1, "Nein", 7}};
  platform::WindowRow owner;
  owner.style = platform::kWindowHidden;
  // A hidden window 0 is opened so that the message window can have an existing owner.
  ASSERT_TRUE(platform::OpenWindow(0, owner));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    install::PendingMessage() = "Frage";
    EXPECT_EQ(ShowMessageWindow(9, 300, 160, 30, 40, 1, "Titel", c.kind, 0, install::kNoPicture, 1),
              c.answer);
    EXPECT_EQ(install::PendingMessage(), "no message");
    const headless::WindowRecord* window = headless::Window(9);
    // The window is closed once the call returns, but its record keeps the last layout, so
    // position and style can still be checked.
    EXPECT_FALSE(window->open);
    EXPECT_EQ(window->layout.x, 30);
    EXPECT_EQ(window->layout.y, 40);
    EXPECT_EQ(window->openedTitle, "Titel");
    EXPECT_EQ(window->layout.style, platform::kWindowCaption | platform::kWindowTopMost);
    EXPECT_EQ(window->owner, 0);
    EXPECT_EQ(Row(0).madeText, "Frage");
  }
  Press("OK");
  // This call names window 7 as owner, and no window 7 was ever opened.
  ShowMessageWindow(9, 300, 160, 30, 40, 0, "Titel", 0, 7, install::kNoPicture, 0);
  EXPECT_EQ(headless::Window(9)->owner, platform::kNoWindow) << "no window 7 to own it";
  EXPECT_EQ(headless::Window(9)->layout.style, platform::kWindowCaption);
}

TEST_F(MessageWindowTest, AWindowThatCannotOpenAnswersZeroAndResetsTheMessage) {
  headless::FailOpeningWindow(9, true);
  install::PendingMessage() = "Frage";
  // When the window cannot open there is no button to press, so the answer is 0, and the pending
  // message is still reset.
  EXPECT_EQ(ShowMessageWindow(9, 300, 160, 0, 0, 1, "T", 1, 0, install::kNoPicture, 1), 0);
  EXPECT_EQ(install::PendingMessage(), "no message");
}

TEST_F(MessageWindowTest, LockWindowPositionRemovesTheMoveEntry) {
  platform::WindowRow layout;
  layout.style = platform::kWindowSystemMenu;
  ASSERT_TRUE(platform::OpenWindow(3, layout));
  // Window 3 was opened with the system-menu style, and exactly one menu entry, at position 1, is
  // expected to be removed.
  install::LockWindowPosition(3);
  EXPECT_EQ(headless::Window(3)->removedMenuPositions, (std::vector<int>{1}));
}

}  // namespace
