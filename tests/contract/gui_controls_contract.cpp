// Controls: their text, state and flags, what a user's click changes, their fonts, and windows
// made as tables of control rows.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "contract.h"
#include "gui_helpers.h"
#include "platform/control_rows.h"
#include "platform/gui.h"

namespace {

using namespace platform;
using contract::Control;
using contract::DrainSaw;
using contract::kFirst;
using contract::kSecond;
using contract::NextNotableEvent;
using contract::WindowLayout;

// ---- Controls ---------------------------------------------------------------------------

TEST(GuiContract, ControlsKeepTheirTextAndTheirEnabledAndVisibleState) {
  // WindowLayout gives a captioned window at 40,30 with this inner size; every CreateControl call
  // below needs window kFirst to be open.
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(500, 400)));
  // Control makes every row 120 by 20, so the panel is widened here to hold the second round of
  // seven controls.
  ControlRow panelSpec = Control(ControlKind::Panel, 250, 0);
  panelSpec.width = 240;
  panelSpec.height = 390;
  const ControlId panel = CreateControl(kFirst, 0, panelSpec);
  ASSERT_NE(panel, 0);
  const ControlKind kinds[] = {ControlKind::Label,    ControlKind::CentredLabel,
                               ControlKind::Button,   ControlKind::RadioOption,
                               ControlKind::CheckBox, ControlKind::GroupFrame,
                               ControlKind::RichText};
  // The text mixes UTF-8 letters with a tab and a carriage return, so each kind must give back the
  // exact bytes it was made with, control characters included.
  const std::string text = "Größe:\tä\rü ß";
  // y keeps growing across both parents. The window's seven controls sit at 22 to 154 and the
  // panel's at 176 to 308, which fits inside the panel's height of 390.
  int y = 0;
  for (const ControlId parent : {ControlId{0}, panel}) {
    for (const ControlKind kind : kinds) {
      // The trace is the kind's value for the window round and that value plus 100 for the panel
      // round, so a failure names both the kind and the parent.
      SCOPED_TRACE(static_cast<int>(kind) + 100 * (parent != 0));
      const ControlId control =
          CreateControl(kFirst, parent, Control(kind, 4, y += 22, text.c_str()));
      ASSERT_NE(control, 0);
      EXPECT_EQ(ControlText(control), text);
      SetControlText(control, "Weiter");
      EXPECT_EQ(ControlText(control), "Weiter");
      EXPECT_TRUE(IsControlEnabled(control));
      EXPECT_TRUE(IsControlVisible(control));
      // Both flags are cleared together and then set again, so each flag must follow its own
      // setter with no carry-over from the other.
      SetControlEnabled(control, false);
      SetControlVisible(control, false);
      EXPECT_FALSE(IsControlEnabled(control));
      EXPECT_FALSE(IsControlVisible(control));
      SetControlEnabled(control, true);
      SetControlVisible(control, true);
      EXPECT_TRUE(IsControlEnabled(control));
      EXPECT_TRUE(IsControlVisible(control));
    }
  }
  // A label passed as a parent must be refused with 0. Only the window (0) or a panel takes
  // children.
  const ControlId label = CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 4, "x"));
  EXPECT_EQ(CreateControl(kFirst, label, Control(ControlKind::Label, 4, 4, "x")), 0)
      << "a label holds no controls";
}

// Both are the control's own flags: a control in a hidden or disabled panel, or in a hidden
// window, still reports itself shown and enabled, and showing the panel again does not show a
// control that was hidden by itself.
TEST(GuiContract, VisibleAndEnabledAreEachControlsOwnFlags) {
  // The window starts hidden, so the checks below also show that a hidden window does not clear
  // its controls' own shown flag.
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(500, 400, kWindowCaption | kWindowHidden)));
  ControlRow panelSpec = Control(ControlKind::Panel, 250, 0);
  panelSpec.width = 240;
  panelSpec.height = 390;
  const ControlId panel = CreateControl(kFirst, 0, panelSpec);
  ASSERT_NE(panel, 0);
  const ControlId inWindow = CreateControl(kFirst, 0, Control(ControlKind::Button, 4, 4, "a"));
  const ControlId inPanel = CreateControl(kFirst, panel, Control(ControlKind::CheckBox, 4, 4));
  const ControlId hiddenInPanel =
      CreateControl(kFirst, panel, Control(ControlKind::Label, 4, 30, "b"));
  // The label is hidden on its own before its panel is hidden. Showing the panel again can then
  // only reveal it if visibility were inherited rather than stored per control.
  SetControlVisible(hiddenInPanel, false);
  SetControlVisible(panel, false);
  SetControlEnabled(panel, false);

  EXPECT_FALSE(IsControlVisible(panel));
  EXPECT_FALSE(IsControlEnabled(panel));
  // inWindow lies outside the panel and inPanel inside it. Both must still report shown and
  // enabled despite the hidden window and the hidden, disabled panel.
  for (const ControlId control : {inWindow, inPanel}) {
    EXPECT_TRUE(IsControlVisible(control)) << control;
    EXPECT_TRUE(IsControlEnabled(control)) << control;
  }
  SetControlVisible(panel, true);
  EXPECT_FALSE(IsControlVisible(hiddenInPanel));
}

TEST(GuiContract, ARichTextBoxHoldsALongText) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(500, 330)));
  std::string text;
  // The sentence is repeated until the text holds at least 40000 bytes, and the box must give the
  // whole text back unchanged.
  while (text.size() < 40000)
    text += "Nutzungsbedingungen für QVDLumorak. ";
  ControlRow layout = Control(ControlKind::RichText, 10, 60, text.c_str());
  layout.width = 470;
  layout.height = 220;
  const ControlId box = CreateControl(kFirst, 0, layout);
  ASSERT_NE(box, 0);
  EXPECT_EQ(ControlText(box), text);
}

TEST(GuiContract, AProgressBarHoldsItsPositionAndOnlyOneSetsAMark) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 50)));
  const ControlId bar = CreateControl(kFirst, 0, Control(ControlKind::ProgressBar, 4, 2));
  ASSERT_NE(bar, 0);
  // Pairs of value given and value kept: positions are clamped to 0..100, so 250 reads back as 100
  // and -5 as 0.
  const std::pair<int, int> positions[] = {{37, 37}, {100, 100}, {0, 0}, {250, 100}, {-5, 0}};
  for (const auto& [given, kept] : positions) {
    SetControlState(bar, given);
    EXPECT_EQ(ControlState(bar), kept) << given;
    // A different value is first set unpainted (3 when given is 0, else 0), so the next unpainted
    // call must really change the state. For 37: painted 37, unpainted 0, unpainted 37, read 37.
    SetControlStateUnpainted(bar, given == 0 ? 3 : 0);
    SetControlStateUnpainted(bar, given);
    EXPECT_EQ(ControlState(bar), kept) << given << " unpainted";
  }
  const ControlId box = CreateControl(kFirst, 0, Control(ControlKind::CheckBox, 4, 24));
  ASSERT_NE(box, 0);
  // A check box keeps a mark only for exactly 1. After a mark, 2 and -1 clear it just as 0 does.
  const std::pair<int, int> marks[] = {{1, 1}, {2, 0}, {1, 1}, {-1, 0}, {1, 1}, {0, 0}};
  for (const auto& [given, kept] : marks) {
    SetControlState(box, given);
    EXPECT_EQ(ControlState(box), kept) << given;
  }
}

// Ids filled in by OpenChoicePage; any field still 0 was not made because a window failed to open.
// Tests assert on a late field before using the rest.
struct ChoicePage {
  ControlId panel = 0;
  ControlId first = 0;      // radio option, group 1, in the window
  ControlId second = 0;     // radio option, group 1, in the panel
  ControlId other = 0;      // radio option, group 2, in the window
  ControlId box = 0;        // check box, in the panel
  ControlId elsewhere = 0;  // radio option, group 1, in another window
  ControlId label = 0;      // in the window
  ControlId frame = 0;      // group frame, in the window
  // The order first, second, other, box, elsewhere is the order of every expected vector in the
  // tests; panel, label and frame are left out.
  std::vector<int> States() const {
    return {ControlState(first), ControlState(second), ControlState(other), ControlState(box),
            ControlState(elsewhere)};
  }
};

ChoicePage OpenChoicePage() {
  ChoicePage page;
  // On failure the page returns with every id 0, which the caller's ASSERT_NE on a later field
  // catches.
  if (!OpenWindow(kFirst, WindowLayout(500, 390))) return page;
  ControlRow panelSpec = Control(ControlKind::Panel, 130, 0);
  panelSpec.width = 369;
  panelSpec.height = 350;
  page.panel = CreateControl(kFirst, 0, panelSpec);
  page.first = CreateControl(kFirst, 0, Control(ControlKind::RadioOption, 10, 160, "", 1));
  // This label is made between the two group-1 options, so the group must join them across another
  // control as well as across the panel.
  CreateControl(kFirst, 0, Control(ControlKind::Label, 10, 184, "dazwischen"));
  page.second =
      CreateControl(kFirst, page.panel, Control(ControlKind::RadioOption, 10, 184, "", 1));
  page.other = CreateControl(kFirst, 0, Control(ControlKind::RadioOption, 10, 208, "", 2));
  page.box = CreateControl(kFirst, page.panel, Control(ControlKind::CheckBox, 10, 234));
  page.label = CreateControl(kFirst, 0, Control(ControlKind::Label, 10, 260, "installieren"));
  page.frame = CreateControl(kFirst, 0, Control(ControlKind::GroupFrame, 10, 290));
  // The second window holds a group-1 option of its own, marked 1. Every expected state keeps it
  // at 1, so a group never reaches into another window.
  if (!OpenWindow(kSecond, WindowLayout(200, 100))) return page;
  page.elsewhere = CreateControl(kSecond, 0, Control(ControlKind::RadioOption, 10, 10, "", 1));
  SetControlState(page.elsewhere, 1);
  return page;
}

TEST(GuiContract, AClickSelectsARadioOptionInItsGroupAcrossPanelsAndTogglesACheckBox) {
  const ChoicePage page = OpenChoicePage();
  ASSERT_NE(page.elsewhere, 0);
  // Events left over from opening windows and making controls are taken first, so the first
  // NextNotableEvent meets the click's event.
  DrainSaw(EventKind::Control);
  struct Step {
    ControlId control;
    bool click;  // else SetControlState(control, 1), which gives no event
    // Trace: clicking second clears first; other (group 2) leaves second alone; the box turns on,
    // then off; setting first without a click still clears second; clicking the selected second
    // again keeps it selected.
    std::vector<int> states;
  } steps[] = {
      {page.first, true, {1, 0, 0, 0, 1}},  {page.second, true, {0, 1, 0, 0, 1}},
      {page.other, true, {0, 1, 1, 0, 1}},  {page.box, true, {0, 1, 1, 1, 1}},
      {page.box, true, {0, 1, 1, 0, 1}},    {page.first, false, {1, 0, 1, 0, 1}},
      {page.second, true, {0, 1, 1, 0, 1}}, {page.second, true, {0, 1, 1, 0, 1}},
  };
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(number++);
    if (step.click) {
      contract::ClickControl(step.control);
      // NextNotableEvent skips Other events and waits up to 2000 ms. On timeout it returns a
      // default Event, whose kind fails the check.
      const Event event = NextNotableEvent();
      EXPECT_EQ(event.kind, EventKind::Control);
      EXPECT_EQ(event.window, kFirst);
      EXPECT_EQ(event.control, step.control);
    } else {
      SetControlState(step.control, 1);
    }
    EXPECT_EQ(page.States(), step.states);
  }
}

TEST(GuiContract, DisabledOrHiddenControlsGetNoClicksAndKeepTheirMark) {
  const ChoicePage page = OpenChoicePage();
  ASSERT_NE(page.box, 0);
  // Box and other are marked before being disabled, so the final states show the marks surviving
  // both the disabling and the clicks.
  SetControlState(page.box, 1);
  SetControlState(page.other, 1);
  SetControlEnabled(page.box, false);
  SetControlEnabled(page.other, false);
  EXPECT_EQ(ControlState(page.box), 1) << "disabling keeps the mark";
  EXPECT_EQ(ControlState(page.other), 1);
  // first is hidden by its own flag, while second and box become unclickable only through the
  // hidden panel.
  SetControlVisible(page.first, false);
  SetControlVisible(page.panel, false);
  // Events raised by the setup are drained, so a later DrainSaw reports only what a click
  // produced.
  DrainSaw(EventKind::Control);

  for (const ControlId control : {page.box, page.other, page.first, page.second}) {
    contract::ClickControl(control);
    EXPECT_FALSE(DrainSaw(EventKind::Control)) << control;
  }
  // Expected: first and second stay 0, other and box keep their 1, and elsewhere keeps its 1. No
  // click changed anything.
  EXPECT_EQ(page.States(), (std::vector<int>{0, 0, 1, 1, 1}));
}

// What lies in a disabled panel or in a hidden window cannot be clicked either, though its own
// flags say enabled and shown.
TEST(GuiContract, ControlsInADisabledPanelOrAHiddenWindowGetNoClicks) {
  const ChoicePage page = OpenChoicePage();
  ASSERT_NE(page.box, 0);
  // Only the panel is disabled; the box's own enabled flag stays set.
  SetControlEnabled(page.panel, false);
  DrainSaw(EventKind::Control);
  contract::ClickControl(page.box);
  EXPECT_FALSE(DrainSaw(EventKind::Control)) << "in a disabled panel";
  EXPECT_EQ(ControlState(page.box), 0);

  // The panel is enabled again, so the second half tests the hidden window on its own.
  SetControlEnabled(page.panel, true);
  SetWindowVisible(kFirst, false);
  DrainSaw(EventKind::Control);
  for (const ControlId control : {page.box, page.first}) {
    contract::ClickControl(control);
    EXPECT_FALSE(DrainSaw(EventKind::Control)) << "in a hidden window: " << control;
  }
  // Every state in kFirst stays 0 and the other window's option keeps its 1.
  EXPECT_EQ(page.States(), (std::vector<int>{0, 0, 0, 0, 1}));
}

// Only buttons, radio options and check boxes answer a click.
TEST(GuiContract, LabelsAndGroupFramesGiveNoClicks) {
  const ChoicePage page = OpenChoicePage();
  ASSERT_NE(page.frame, 0);
  DrainSaw(EventKind::Control);
  // Clicks go to a label and a group frame, neither of which may raise a Control event.
  for (const ControlId control : {page.label, page.frame}) {
    contract::ClickControl(control);
    EXPECT_FALSE(DrainSaw(EventKind::Control)) << control;
  }
}

// ---- Fonts ------------------------------------------------------------------------------

TEST(GuiContract, AControlShowsTheFontItWasMadeWith) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200)));
  // Fonts are loaded under numbers 3 and 4, which rows then name. The loads must happen before the
  // controls are made.
  ASSERT_TRUE(LoadFont(3, "Arial", 10, kFontBold));
  ASSERT_TRUE(LoadFont(4, "Arial", 9, kFontPlain));
  // font is what the row names and shown is what the control must show. Number 9 was never loaded,
  // so that control falls back to the standard font.
  struct Case {
    ControlKind kind;
    FontNumber font;
    FontNumber shown;
  } cases[] = {
      {ControlKind::Label, 3, 3},
      {ControlKind::Button, 4, 4},
      {ControlKind::RadioOption, 3, 3},
      {ControlKind::Label, kStandardFont, contract::kStandardFont},
      {ControlKind::Label, 9, contract::kStandardFont},  // never loaded
  };
  int y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    ControlRow layout = Control(c.kind, 4, y += 24, "Größe");
    layout.font = c.font;
    const ControlId control = CreateControl(kFirst, 0, layout);
    ASSERT_NE(control, 0);
    EXPECT_TRUE(contract::ControlUsesFont(control, c.shown));
    // Besides the expected font, neither of the other loaded numbers may show.
    for (const FontNumber other : {3, 4}) {
      if (other != c.shown) {
        EXPECT_FALSE(contract::ControlUsesFont(control, other)) << other;
      }
    }
  }
  // LoadFont must refuse -1 as a font number.
  EXPECT_FALSE(LoadFont(-1, "Arial", 10, kFontBold)) << "-1 is no font number";
  // This row sets no font, so the control takes the standard font.
  const ControlId standard = CreateControl(kFirst, 0, Control(ControlKind::Label, 4, 150, "c"));
  EXPECT_TRUE(contract::ControlUsesFont(standard, contract::kStandardFont))
      << "the standard font unless a row names another";
}

TEST(GuiContract, ControlsFollowTheirFontWhenItIsReplacedOrFreed) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200)));
  ControlRow panelSpec = Control(ControlKind::Panel, 150, 0);
  // The panel keeps the default width of 120 from Control and only grows in height.
  panelSpec.height = 190;
  const ControlId panel = CreateControl(kFirst, 0, panelSpec);
  ASSERT_TRUE(LoadFont(3, "Arial", 10, kFontBold));
  ASSERT_TRUE(LoadFont(4, "Arial", 9, kFontPlain));
  ControlRow headingSpec = Control(ControlKind::Label, 4, 4, "a");
  headingSpec.font = 3;
  const ControlId heading = CreateControl(kFirst, 0, headingSpec);
  ControlRow optionSpec = Control(ControlKind::RadioOption, 4, 4);
  optionSpec.font = 3;
  const ControlId option = CreateControl(kFirst, panel, optionSpec);
  ControlRow bodySpec = Control(ControlKind::Button, 4, 30, "b");
  bodySpec.font = 4;
  const ControlId body = CreateControl(kFirst, 0, bodySpec);
  ASSERT_NE(option, 0);

  // Loading another face under number 3 must reach controls already using 3, in the window and in
  // the panel alike.
  ASSERT_TRUE(LoadFont(3, "Arial", 14, kFontItalic));
  for (const ControlId control : {heading, option})
    EXPECT_TRUE(contract::ControlUsesFont(control, 3)) << "the new font of that number";
  EXPECT_TRUE(contract::ControlUsesFont(body, 4));

  // Freeing 3 moves its controls to the standard font while the control on 4 stays put.
  FreeFont(3);
  for (const ControlId control : {heading, option}) {
    EXPECT_TRUE(contract::ControlUsesFont(control, contract::kStandardFont)) << control;
  }
  EXPECT_TRUE(contract::ControlUsesFont(body, 4));
  // Reloading number 3 afterwards must not pull the freed font's controls back to it.
  ASSERT_TRUE(LoadFont(3, "Arial", 10, kFontBold));
  EXPECT_TRUE(contract::ControlUsesFont(heading, contract::kStandardFont))
      << "a freed font's controls stay with the standard font";
}

// ---- Tables of controls -----------------------------------------------------------------

TEST(GuiContract, RowsAreMadeInOrderIntoTheWindowOrAnEarlierPanel) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(500, 390)));
  ASSERT_TRUE(LoadFont(4, "Arial", 9, kFontPlain));
  constexpr Colour kWhite{255, 255, 255};
  // In(n) names the row index of a panel made earlier in this table. Row 3 goes into the hidden
  // panel of row 2, row 6 names a button, and row 7 names no panel made before it.
  const ControlRow rows[] = {
      Panel(130, 0, 369, 350).Font(4).On(kWhite),
      Label(4, 6, 350, 18, "Programm: QVDLumorak").Font(4).In(0).On(kWhite),
      Panel(6, 160, 356, 100).Font(4).In(0).Hidden(),
      Label(6, 8, 340, 82, "Meldung").Font(4).In(2),
      Option(10, 208, 14, 14, 1).Font(4).In(0).Disabled(),
      Button(320, 358, 80, 26, "Weiter"),
      Label(4, 4, 80, 20, "nirgends").Font(4).In(5),  // "into" a button
      Label(4, 4, 80, 20, "später").Font(4).In(8),    // into a row that comes later
  };
  // CreateControlRows gives one id per row in table order, with 0 for each row that was not made.
  const auto ids = CreateControlRows(kFirst, rows);
  for (std::size_t i = 0; i < 6; ++i)
    ASSERT_NE(ids[i], 0) << i;
  EXPECT_EQ(ids[6], 0) << "a row meant for a panel goes nowhere else";
  EXPECT_EQ(ids[7], 0);

  EXPECT_EQ(ControlText(ids[1]), "Programm: QVDLumorak");
  // AskStaticColour reports the brush used for the label, which must be the white that On gave the
  // row.
  EXPECT_EQ(contract::AskStaticColour(kFirst, ids[1]).brushColour, kWhite);
  EXPECT_FALSE(IsControlVisible(ids[2])) << "the message panel starts hidden";
  // The label inside the hidden panel still reports itself shown by its own flag.
  EXPECT_TRUE(IsControlVisible(ids[3])) << "its label is shown with it later";
  EXPECT_FALSE(IsControlEnabled(ids[4]));
  EXPECT_TRUE(IsControlEnabled(ids[5]));
  EXPECT_TRUE(contract::ControlUsesFont(ids[3], 4));
  // The button row names no font, so it gets the standard font even though the other rows use font
  // 4.
  EXPECT_TRUE(contract::ControlUsesFont(ids[5], contract::kStandardFont));

  // The radio option of the table belongs to the group of its row.
  const ControlId sameGroup =
      CreateControl(kFirst, 0, Control(ControlKind::RadioOption, 10, 300, "", 1));
  // The table's option is disabled but can still be set. Marking sameGroup must then clear it,
  // proving that the 1 given to Option made it a member of group 1.
  SetControlState(ids[4], 1);
  SetControlState(sameGroup, 1);
  EXPECT_EQ(ControlState(ids[4]), 0);
}

TEST(GuiContract, ARowInAPanelThatWasNotMadeIsNotMadeEither) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200)));
  const ControlRow rows[] = {
      Panel(4, 4, 100, 100).In(7),  // in a panel that does not exist
      Label(4, 4, 80, 20, "im Feld").In(0),
      Label(4, 120, 80, 20, "im Fenster"),
  };
  const auto ids = CreateControlRows(kFirst, rows);
  // The third entry compares ids[2] with itself, so this line checks only that the first two ids
  // are 0; the next line checks that the third was made.
  EXPECT_EQ(ids, (std::array<ControlId, 3>{0, 0, ids[2]}));
  EXPECT_NE(ids[2], 0);
  // kSecond was never opened, so every row must come back 0.
  EXPECT_EQ(CreateControlRows(kSecond, rows), (std::array<ControlId, 3>{}))
      << "nothing for a window that is not open";
}

// A table stays as written; a making changes a row's text, or puts another row in its place,
// only where it says so.
TEST(GuiContract, RowChangesGiveTextsAndRowsForOneMakingOnly) {
  ASSERT_TRUE(OpenWindow(kFirst, WindowLayout(300, 200)));
  // The table is constexpr, so any change must live in the RowChange list rather than in the rows.
  static constexpr ControlRow kRows[] = {
      Label(4, 4, 80, 20, "Vorgabe"),
      Label(4, 30, 80, 20, "bleibt"),
      Check(4, 60, 80, 20, "Kasten"),
      Label(4, 90, 80, 20, "ohne Wechsel"),
  };
  static constexpr ControlRow kHiddenButton = Button(100, 60, 80, 24, "Knopf").Hidden();
  // The text is built at run time rather than written as a literal, and must still reach the
  // control.
  const std::string madeNow = std::string("Grüße ") + "von jetzt";
  // Row 0 gets a new text; row 2 is replaced by the hidden button and also given new text; {3}
  // names a row with no change.
  const RowChange changes[] = {
      {0, madeNow.c_str()}, {2, "neu", &kHiddenButton}, {3},  // changes nothing
  };
  const auto ids = CreateControlRows(kFirst, kRows, changes);
  EXPECT_EQ(ControlText(ids[0]), "Grüße von jetzt");
  EXPECT_EQ(ControlText(ids[1]), "bleibt");
  EXPECT_EQ(ControlText(ids[2]), "neu") << "the replacing row, with the changed text";
  EXPECT_FALSE(IsControlVisible(ids[2])) << "as the replacing row says";
  EXPECT_EQ(ControlText(ids[3]), "ohne Wechsel");
  EXPECT_STREQ(kRows[0].text, "Vorgabe") << "the table itself is left alone";

  // A second making without changes must give the table's own rows again: the original text and a
  // visible check box in place of the hidden button.
  const auto again = CreateControlRows(kFirst, kRows);
  EXPECT_EQ(ControlText(again[0]), "Vorgabe");
  EXPECT_TRUE(IsControlVisible(again[2]));
}

}  // namespace
