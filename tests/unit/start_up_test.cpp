/*
 * Drives the setup's start-up through driver::RunSetup and driver::InitialiseSettings on the
 * headless platform, then checks what the run left behind: message boxes, program starts, window
 * records, loaded fonts and the shared core::Setup() state. Each test, or each pass of a case
 * loop, starts from fresh headless state, which is why the loops call SetUp() or headless::Reset()
 * again. Registry values, embedded items, command line and scripted wizard clicks are all arranged
 * before RunProcess, which then runs the setup against them. RecordFolder writes the SetPath value
 * that start-up later reads as the recorded folder.
 */
#include "driver/start_up.h"

#include <algorithm>

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "driver/auto_update_hand_over.h"
#include "headless_test.h"
#include "platform/embedded.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "toolkit/registry_access.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

using platform::HKEY_LOCAL_MACHINE;

class StartUpTest : public HeadlessTest {
 protected:
  // Creates the record key under HKEY_LOCAL_MACHINE and stores the folder as its SetPath text, and
  // both calls must report 1; a failing ASSERT_EQ in this static helper returns only from the
  // helper, so the calling test goes on.
  static void RecordFolder(const std::string& folder) {
    ASSERT_EQ(toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
    ASSERT_EQ(toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, core::kRecordKey, "SetPath", folder),
              1);
  }
};

TEST_F(StartUpTest, ASecondCopyIsRefusedWithItsBoxAndEndsWithExitCodeZero) {
  // Another holder of this global mutex makes the run a second copy; the mutex carries the same
  // file name that the box quotes between angle brackets.
  headless::HoldMutexElsewhere("Global\\setup_qvdlumorak.exe");
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const auto& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.title, "ABBRUCH");
  EXPECT_EQ(box.text, "Es kann nur eine Instanz von:\r<setup_qvdlumorak.exe>\rgestartet werden.");
  EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
  // Refused before it prepares anything.
  EXPECT_EQ(core::Setup().infoText, "");
}

// One flipped bit in any item: the refusal, before the single-copy guard, the intro pictures or
// anything else, and exit code 0.
TEST_F(StartUpTest, ADamagedPayloadIsRefusedBeforeAnythingIsWritten) {
  // Every item is damaged in turn, so a check that skipped any one item would fail that pass;
  // SetUp() restarts the headless state so one pass's boxes and files do not count in the next.
  for (int damaged = 0; damaged < platform::kEmbeddedItemCount; ++damaged) {
    SetUp();
    // Items get distinct lengths of 1000 + index bytes, so item 0 has 1000 and item 3 has 1003;
    // the byte at 999 that is damaged below therefore lies inside every item.
    for (int index = 0; index < platform::kEmbeddedItemCount; ++index)
      headless::SetEmbeddedItem(index, std::vector<std::uint8_t>(1000 + index, 0x5A));
    headless::DamageEmbeddedItem(damaged, 999);
    const auto outcome = headless::RunProcess(driver::RunSetup);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u) << "item " << damaged;
    const auto& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.title, "ABBRUCH");
    EXPECT_EQ(box.text,
              "Das Setup ist beschädigt und kann nicht ausgeführt werden.\r"
              "Es wurde nichts verändert.\r\rBitte laden Sie das Setup erneut herunter.");
    EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
    EXPECT_EQ(platform::QueryPath("C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro"),
              platform::PathKind::Missing);
    EXPECT_FALSE(headless::ProgramHoldsMutex("Global\\setup_qvdlumorak.exe"));
  }
}

// Same intact items as above, and the wizard is left through its Abbruch button so the run ends;
// an empty box list means the payload check let the run through.
TEST_F(StartUpTest, AnIntactPayloadPassesTheCheck) {
  for (int index = 0; index < platform::kEmbeddedItemCount; ++index)
    headless::SetEmbeddedItem(index, std::vector<std::uint8_t>(1000 + index, 0x5A));
  fixture::LeaveTheWizardWithAbbruch();
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// With no record key nothing names a folder: the recorded folder stays empty, and neither a box
// nor a program start follows.
TEST_F(StartUpTest, ARunWithoutRecordLeavesTheRecordedFolderEmptyAndEndsWithZero) {
  fixture::LeaveTheWizardWithAbbruch();
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(outcome.exitCode, 0u);
  EXPECT_EQ(core::Setup().recordedFolder, "");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_TRUE(headless::ProgramStarts().empty());
}

// The wizard gets the product's facts and the recorded version, and its choice is the run's.
TEST_F(StartUpTest, TheWizardComparesWithTheRecordedVersionAndItsChoiceIsKept) {
  // choice is the expected core::Setup().installChoice: 2 for the update, 1 for the new
  // installation and 0 when the wizard is cancelled.
  struct Case {
    const char* what;
    const char* version;  // of the record; none when null
    const char* date;
    std::vector<std::string> clicks;
    std::int32_t choice;
    bool leavesTargetDialog;  // a new installation goes on to the target dialog
  };
  const Case cases[] = {
      {"update", "V001.001.017", "30.12.2012", {"UpDate installieren", "Weiter"}, 2, false},
      {"new installation", nullptr, nullptr, {"installieren", "Weiter", "Akzeptieren"}, 1, true},
      {"refused", "V001.001.019", "31.12.2012", {"Abbruch"}, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // Version and Versdat are written only when a version is given, so the new-installation case
    // runs with no record key at all.
    if (c.version != nullptr) {
      ASSERT_EQ(toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
      toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, core::kRecordKey, "Version", c.version);
      toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, core::kRecordKey, "Versdat", c.date);
    }
    std::vector<std::string> shown;
    std::vector<fixture::Step> steps = {
        fixture::Look(), fixture::Look([&shown] {
          for (platform::ControlId id : headless::ControlsOf(numbers::kWizardDialog)) {
            shown.push_back(headless::Control(id)->text);
          }
        })};
    for (const std::string& text : c.clicks)
      steps.push_back(fixture::ClickOn(text));
    if (c.leavesTargetDialog) {
      steps.push_back([] {
        return headless::Click(headless::FindControl(numbers::kTargetDialog,
                                                     platform::ControlKind::Button, "Abbrechen"));
      });
    }
    fixture::PlaySteps(steps);

    const auto outcome = headless::RunProcess(driver::RunSetup);
    ASSERT_TRUE(outcome.ended) << c.what << ": " << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u) << c.what;
    EXPECT_EQ(core::Setup().installChoice, c.choice) << c.what;
    // c.version + 1 skips the leading V, so V001.001.017 is expected as 001.001.017; without a
    // record, the fixed not-stated text is expected instead.
    const std::string installed =
        c.version == nullptr ? "nicht angegeben / installiert" : c.version + 1;
    // The setup's own version 001.001.018 and date 31.12.2012 are the same in every case; the
    // update case's record, 001.001.017, is older, and the refused case's, 001.001.019, is newer.
    for (const std::string& text :
         {std::string("Programm: QVDLumorak"), std::string("Setup-Version\t\t: 001.001.018"),
          std::string("Versionsdatum\t: 31.12.2012"),
          std::string("Copyright ") + core::ProductIdentity::authorName,
          std::string(core::ProductIdentity::webAddress), "Installierte Version\t: " + installed}) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << c.what << ": " << text;
    }
  }
}

// Started by the main program for its update and left in the wizard, the setup starts the main
// program again from the recorded folder, told that nothing was updated, once the hand-over and
// the wizard are over. Not without a recorded folder (rather than whatever program of that name
// the search path would find), nor in normal mode.
TEST_F(StartUpTest, ACancelledUpdateStartsTheMainProgramAgainInTheRecordedFolder) {
  // mode is the expected core::Setup().autoUpdateMode: 1 in these cases only when the update word
  // is given and the hand-over window opens.
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* recordedFolder;  // none when null
    bool handOverOpens;
    int mode;
    bool restarted;
  };
  // The normal-mode case passes a different word, and that word must not count as an update start.
  const std::vector<std::string> update = {driver::kAutoUpdateWord};
  const Case cases[] = {
      {"update cancelled", update, "c:\\Programme\\QVDLumorak\\", true, 1, true},
      {"no recorded folder", update, nullptr, true, 1, false},
      {"empty recorded folder", update, "", true, 1, false},
      {"no hand-over window", update, "C:\\QVD\\", false, 0, false},
      {"normal mode", {"autoupdate_from_maininstance"}, "C:\\QVD\\", true, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.recordedFolder != nullptr) RecordFolder(c.recordedFolder);
    headless::SetCommandLine(c.arguments);
    // When the case says the hand-over window does not open, its opening is made to fail; the mode
    // then stays 0 and nothing is restarted.
    headless::FailOpeningWindow(numbers::kHandOverWindow, !c.handOverOpens);
    fixture::LeaveTheWizardWithAbbruch();

    const auto outcome = headless::RunProcess(driver::RunSetup);
    ASSERT_TRUE(outcome.ended) << c.what << ": " << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u) << c.what;
    EXPECT_EQ(core::Setup().installChoice, 0) << c.what;
    EXPECT_EQ(core::Setup().autoUpdateMode, c.mode) << c.what;
    if (!c.restarted) {
      EXPECT_TRUE(headless::ProgramStarts().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(headless::ProgramStarts().size(), 1u) << c.what;
    const headless::ProgramStart& start = headless::ProgramStarts()[0];
    // The recorded c:\Programme\... folder comes back upper-cased, with the main program's file
    // name appended, and the same folder serves as the working folder.
    EXPECT_EQ(start.file, "C:\\PROGRAMME\\QVDLUMORAK\\qvdlumorak.exe");
    EXPECT_EQ(start.argument, "StartFromUpDater_NotSucces");
    EXPECT_EQ(start.workingFolder, "C:\\PROGRAMME\\QVDLUMORAK\\");

    const headless::WindowRecord* handOver = headless::Window(numbers::kHandOverWindow);
    const headless::WindowRecord* wizard = headless::Window(numbers::kWizardDialog);
    ASSERT_NE(handOver, nullptr);
    ASSERT_NE(wizard, nullptr);
    // The hand-over window stays open exactly 7500 on the headless clock, and the order must be:
    // hand-over closed, wizard opened, wizard closed, program started.
    EXPECT_EQ(handOver->closedAt - handOver->openedAt, 7500u);
    EXPECT_LE(handOver->closedAt, wizard->openedAt);
    EXPECT_LE(wizard->closedAt, start.time);
  }
}

TEST_F(StartUpTest, TheRecordedFolderIsRaisedToUpperCaseUmlautsIncluded) {
  // The drive letter d becomes D and ö becomes Ö, while ß, which has no single upper-case letter,
  // stays ß in the expected text.
  RecordFolder("d:\\Programme\\Größen\\QVDLumorak\\");
  headless::RunProcess(driver::InitialiseSettings);
  EXPECT_EQ(core::Setup().recordedFolder, "D:\\PROGRAMME\\GRÖßEN\\QVDLUMORAK\\");
}

TEST_F(StartUpTest, TheSmallBoldFontKeepsItsSizeInPixels) {
  // The expected sizes follow 8 × 96 / pixels per inch, rounded: 120 gives 6.4, so 6; 144 gives
  // 5.33, so 5; 72 gives 10.67, so 11; an unreadable 0 keeps 8.
  const std::pair<int, int> cases[] = {{96, 8}, {120, 6}, {144, 5}, {72, 11}, {0, 8}};
  for (const auto& [pixelsPerInch, points] : cases) {
    headless::Reset();
    headless::SetPixelsPerInch(pixelsPerInch);
    headless::RunProcess(driver::InitialiseSettings);
    const auto font = headless::LoadedFont(numbers::kSmallBoldFont);
    ASSERT_TRUE(font.has_value()) << pixelsPerInch;
    EXPECT_EQ(*font, (headless::FontRecord{"Arial", points, platform::kFontBold}))
        << pixelsPerInch << " pixels per inch";
  }
}

// 120 pixels per inch gives 96 / 120 = 0.8, compared with EXPECT_DOUBLE_EQ because it is a
// computed fraction; 0 must give exactly 1.0.
TEST_F(StartUpTest, AnUnreadableResolutionScalesByOne) {
  headless::SetPixelsPerInch(0);
  headless::RunProcess(driver::InitialiseSettings);
  EXPECT_EQ(core::Setup().dpiScale, 1.0);
  headless::SetPixelsPerInch(120);
  headless::RunProcess(driver::InitialiseSettings);
  EXPECT_DOUBLE_EQ(core::Setup().dpiScale, 0.8);
}

TEST_F(StartUpTest, TheAnchorWindowIsAHiddenTenByTenWindowAtTheOrigin) {
  headless::RunProcess(driver::InitialiseSettings);
  const headless::WindowRecord* anchor = headless::Window(numbers::kAnchorWindow);
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->title, "setup_qvdlumorak.exe");
  EXPECT_EQ(anchor->layout.x, 0);
  EXPECT_EQ(anchor->layout.y, 0);
  EXPECT_EQ(anchor->layout.innerWidth, 10);
  EXPECT_EQ(anchor->layout.innerHeight, 10);
  // Hidden and not centred, the 10 by 10 window stays invisible and keeps the position it was
  // given.
  EXPECT_NE(anchor->layout.style & platform::kWindowHidden, 0u);
  EXPECT_EQ(anchor->layout.style & platform::kWindowCentred, 0u);
}

}  // namespace
