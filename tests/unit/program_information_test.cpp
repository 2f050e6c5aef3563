/*
 * Checks the information text that driver::BuildProgramInformation stores in
 * core::Setup().infoText. The text holds fixed label lines, then the conditions of use as blocks
 * separated by "\r\r", with an "ACHTUNG!" block before the last, each condition wrapped with "\r"
 * to a measured width. Build runs InitialiseSettings and then the builder inside
 * headless::RunProcess. Split and WithoutLineBreaksAndExtraBlanks take the result apart again so
 * each block can be compared with its source paragraph. The last test plays a user through setup
 * to the licence window and compares what it shows.
 */
#include "driver/program_information.h"

#include <vector>

#include "core/setup_state.h"
#include "driver/start_up.h"
#include "headless_test.h"
#include "platform/text.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

// The text opens with a lone "\r", and the last label line ends in "\r\r", so the first condition
// follows a blank line.
const std::string kLabelLines =
    "\r"
    "Willkommen zum Programm\t: QVDLumorak\r"
    "Programmkomponente\t\t: -\r"
    "Erstelldatum\t\t\t: 11.09.2007\r"
    "Versionsdatum\t\t\t: 31.12.2012\r"
    "Programmversion\t\t: V001.001.018\r"
    "Autor\t\t\t\t: Eirik Nordavik\r"
    "Urheberrecht\t\t\t: 2007 - 2012\r"
    "Webseite des Autors\t\t: www.nordavik.example\r\r";

// The conditions of use as the user reads them, before wrapping; "ACHTUNG!" stands between the
// fourth and the fifth.
const char* const kConditions[5] = {
    "DIE RECHTE AN DIESEM PROGRAMM LIEGEN AUSSCHLIESSLICH BEIM OBEN GENANNTEN AUTOR. DAS PROGRAMM "
    "IST IN ALLEN SEINEN BESTANDTEILEN FREEWARE. DENNOCH IST JEDE GEWÄHRLEISTUNG FÜR SCHÄDEN, DIE "
    "AUF DAS PROGRAMM ZURÜCKGEFÜHRT WERDEN, AUSGESCHLOSSEN. IM ZWEIFELSFALL SIND DAS PROGRAMM UND "
    "SEINE BESTANDTEILE NICHT ZU VERWENDEN. DRITTE DÜRFEN KEINE ANDERSLAUTENDEN ZUSAGEN MACHEN "
    "ODER IN AUSSICHT STELLEN.",
    "DAS PROGRAMM DARF WEITERGEGEBEN WERDEN, SOFERN ES IN SEINEN BESTANDTEILEN UNVERÄNDERT IST. "
    "FÜR MEDIALE VERÖFFENTLICHUNG BITTE AN DEN AUTOR WENDEN.",
    "HINWEISE, WÜNSCHE UND SO FORT KÖNNEN SIE AUF MEINER WEBSEITE IM FORUM ODER GÄSTEBUCH "
    "HINTERLASSEN, ICH WERDE SIE DANKBAR ANNEHMEN.",
    "IM PROGRAMM VERWENDETE NAMEN ODER WARENZEICHEN BEGRÜNDEN KEINEN ANSPRUCH AUF DIE SELBEN, SIE "
    "DIENEN FERNER NUR DER KENNZEICHNUNG DER HERKUNFT. ALLE NAMEN ODER/UND WARENZEICHEN SIND "
    "EIGENTUM DES JEWEILIGEN INHABERS.",
    "BITTE DAS PROGRAMM IMMER MIT DEM STARTMENU-EINTRAG <UNINSTALL> ODER ÜBER DAS SETUPPROGRAMM "
    "ENTFERNEN, UM AUCH DIE REGISTRY-EINTRÄGE SICHER ZU BESEITIGEN.",
};

// Splits on every occurrence of separator. Text without one gives a single part, and a separator
// at the very end gives an empty last part, so a trailing "\r\r" would show up as a seventh block.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Each "\r" becomes a blank, and only the first blank of a run is kept. A wrap that replaced a
// blank, or that kept one before the break, therefore compares equal to the unwrapped paragraph.
std::string WithoutLineBreaksAndExtraBlanks(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c == '\r') c = ' ';
    if (c != ' ' || plain.empty() || plain.back() != ' ') plain += c;
  }
  return plain;
}

class ProgramInformationTest : public HeadlessTest {
 protected:
  static std::string Build() {
    headless::RunProcess([] {
      driver::InitialiseSettings();
      driver::BuildProgramInformation();
    });
    return core::Setup().infoText;
  }
};

TEST_F(ProgramInformationTest, LabelLinesThenTheWrappedConditionsWithoutABreakAtTheEnd) {
  const std::string text = Build();
  ASSERT_EQ(text.substr(0, kLabelLines.size()), kLabelLines);
  // Splitting starts after the label lines, so their closing "\r\r" does not produce an empty
  // first block.
  const std::vector<std::string> blocks = Split(text.substr(kLabelLines.size()), "\r\r");
  ASSERT_EQ(blocks.size(), 6u) << text;
  EXPECT_EQ(blocks[4], "ACHTUNG!");
  // Maps each block to its paragraph; -1 marks the "ACHTUNG!" block, which has no source
  // paragraph.
  const int paragraphOf[] = {0, 1, 2, 3, -1, 4};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (paragraphOf[i] < 0) continue;
    const char* paragraph = kConditions[paragraphOf[i]];
    EXPECT_EQ(WithoutLineBreaksAndExtraBlanks(blocks[i]), paragraph);
    // Each condition is expected to come out on at least two lines at this width.
    EXPECT_NE(blocks[i].find('\r'), std::string::npos) << "wrapped: " << blocks[i];
  }
  // "BESEITIGEN." is 11 characters long, so the text must end right after the last paragraph, with
  // no closing break.
  EXPECT_EQ(text.substr(text.size() - 11), "BESEITIGEN.");
}

// 10 points scaled to the screen keep the type 13 pixels high at 96 and 120 pixels per inch; the
// lines fit the width less one margin, and all but a paragraph's last reach it less two.
TEST_F(ProgramInformationTest, TheConditionsAreWrappedInTheScaledBoldFaceWithTheScreensMargin) {
  const struct {
    int pixelsPerInch;
    int points;
  } cases[] = {{96, 10}, {120, 8}, {144, 7}};
  for (const auto& c : cases) {
    // SetUp runs once per test, so the headless state is reset by hand for each density.
    headless::Reset();
    headless::SetPixelsPerInch(c.pixelsPerInch);
    const std::string text = Build();
    const platform::MeasuringSurface surface =
        platform::OpenMeasuringSurface("Arial", c.points, platform::kFontBold);
    // The margin is a 25th of an inch, using integer division: 3 pixels at 96, 4 at 120 and 5 at
    // 144. At 96 every line must be at most 447 wide, and every line but a paragraph's last at
    // least 444.
    const int margin = c.pixelsPerInch / 25;
    for (const std::string& block : Split(text.substr(kLabelLines.size()), "\r\r")) {
      if (block == "ACHTUNG!") continue;
      const std::vector<std::string> lines = Split(block, "\r");
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = platform::MeasureTextWidth(surface, lines[i]);
        EXPECT_LE(width, 450 - margin) << c.pixelsPerInch << ": " << lines[i];
        if (i + 1 < lines.size()) {
          EXPECT_GE(width, 450 - 2 * margin) << lines[i];
        }
      }
    }
  }
}

TEST_F(ProgramInformationTest, WithoutMeasuringTheConditionsStandAsOneLineEach) {
  // Without a measuring surface the conditions are not wrapped. The separators and the "ACHTUNG!"
  // block stay as in the wrapped text.
  headless::FailMeasuringSurfaces(true);
  std::string expected = kLabelLines;
  for (int i = 0; i < 4; ++i)
    expected += std::string(kConditions[i]) + "\r\r";
  // The last paragraph has no "\r\r" after it, as in the wrapped case.
  expected += std::string("ACHTUNG!\r\r") + kConditions[4];
  EXPECT_EQ(Build(), expected);
}

// The licence window of a new installation shows the text the run has built.
TEST_F(ProgramInformationTest, TheLicenceWindowOfTheRunShowsTheText) {
  std::string shown;
  // Takes the text of every RichText control in the licence window while the step runs. If there
  // were several, the last one would win.
  const auto lookAtTheLicence = [&shown] {
    for (platform::ControlId id : headless::ControlsOf(numbers::kLicenceWindow)) {
      const headless::ControlRecord& control = *headless::Control(id);
      if (control.layout.kind == platform::ControlKind::RichText) shown = control.text;
    }
  };
  // Chooses "installieren", then "Weiter" to reach the licence window, reads it, then presses
  // "Abbruch" to end the run.
  fixture::PlaySteps({fixture::Look(), fixture::ClickOn("installieren"), fixture::ClickOn("Weiter"),
                      fixture::Look(lookAtTheLicence), fixture::ClickOn("Abbruch")});
  const auto outcome = headless::RunProcess(driver::RunSetup);
  // ended shows that the cancel finished the run; if it did not, failure is printed.
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(shown.substr(0, kLabelLines.size()), kLabelLines);
  // The text read during the run must equal what the run left in infoText.
  EXPECT_EQ(shown, core::Setup().infoText);
}

}  // namespace
