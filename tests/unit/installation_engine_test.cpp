/*
 * Runs the installation engine headless through fixture::RunEngine and checks what it shows,
 * writes and starts. Each expected progress trace is made by joining named step lists in order, so
 * a variant differs from the full run only in the lists it drops, adds or swaps. Other tests check
 * the layout of the progress window and the start question, what each abort leaves on disk and in
 * the registry, how a full disk is handled for the program and for the help file, and which
 * argument "Ja" or an automatic update passes to the started program.
 */
#include "install/installation_engine.h"

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "headless_test.h"
#include "install/messages.h"
#include "installation_fixture.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "toolkit/registry_access.h"

namespace {

using fixture::kTarget;
using fixture::kTemporary;
using Lines = std::vector<std::string>;
using platform::HKEY_CLASSES_ROOT;
using platform::HKEY_LOCAL_MACHINE;

// The engine's steps as the progress window shows them.
const Lines kStart = {"overall 2",
                      "file 0",
                      "title Installationsfortschritt 0%",
                      "overall 1",
                      "file 0",
                      "title Installationsfortschritt 1%",
                      "status QVDLumorak kopieren ...",
                      "file 1..100",
                      "pause 200",
                      "overall 25",
                      "file 0",
                      "status QVDLumorak kopiert ...",
                      "title Installationsfortschritt 25%",
                      "pause 200",
                      "status QVDLumorak registrieren ...",
                      "pause 200",
                      "pause 100",
                      "overall 30",
                      "file 0",
                      "title Installationsfortschritt 30%",
                      "status Startmenüeinträge erstellen ...",
                      "pause 200"};
// Shown when the Start-menu step succeeds; kMenuFailed replaces it, and the variants show that the
// run still goes on to kFurtherFiles.
const Lines kMenuDone = {"overall 35", "status Startmenüeinträge erstellt ...",
                         "title Installationsfortschritt 35%", "pause 200"};
const Lines kMenuFailed = {"box ABBRUCHINFORMATION"};
const Lines kFurtherFiles = {"overall 40",
                             "file 0",
                             "title Installationsfortschritt 40%",
                             "status weitere Dateien erstellen ...",
                             "pause 200",
                             "overall 85",
                             "status weitere Dateien erstellt ...",
                             "title Installationsfortschritt 85%",
                             "pause 200",
                             "overall 90",
                             "file 0",
                             "status Hilfe kopieren ...",
                             "title Installationsfortschritt 90%"};
const Lines kHelpDone = {"file 1..100", "overall 92", "status Hilfefile kopiert ...",
                         "title Installationsfortschritt 92%", "pause 200"};
// The help step's box replaces kHelpDone; the run continues with the uninstaller.
const Lines kHelpRefused = {"box Achtung die Hilfe ist geöffnet"};
const Lines kUninstaller = {"overall 94", "file 0", "status UnInstaller kopieren ...",
                            "title Installationsfortschritt 94%"};
// Appears only when a file already stands under the uninstaller's name and has to go first.
const Lines kOldUninstallerGone = {"pause 50"};
const Lines kUninstallerDone = {"file 1..100", "overall 96", "status UnInstaller kopiert ...",
                                "title Installationsfortschritt 96%", "pause 200"};
const Lines kDesktopLink = {"overall 98", "file 0", "status Desktop Icon erstellen ...",
                            "title Installationsfortschritt 98%", "pause 200"};
// Shown even when registerFileType is 0; kFileTypeNew or kFileTypeKnown follows only when it is 1.
const Lines kFileType = {"overall 98", "file 0", "status Dateityp *.lmk registrieren ...",
                         "title Installationsfortschritt 98%", "pause 200"};
const Lines kFileTypeNew = {"overall 99", "file 100", "status Dateityp *.lmk ist registriert ...",
                            "title Installationsfortschritt 99%", "pause 200"};
const Lines kFileTypeKnown = {"overall 99", "file 100",
                              "status Dateityp *.lmk ist bereits registriert ...",
                              "title Installationsfortschritt 99%", "pause 200"};
const Lines kFinished = {"overall 100", "status Installation abgeschlossen ...",
                         "title Installationsfortschritt 100%", "pause 500"};

// Concatenates the parts in the given order; the cases hold pointers so they share these
// constants.
Lines Join(const std::vector<const Lines*>& parts) {
  Lines all;
  for (const Lines* part : parts)
    all.insert(all.end(), part->begin(), part->end());
  return all;
}

class InstallationEngineTest : public HeadlessTest {
 protected:
  // Every test starts with a prepared installation and a start question answered "Nein", so unless
  // a test changes that, no program is started.
  void SetUp() override {
    HeadlessTest::SetUp();
    fixture::PrepareInstallation();
    fixture::AnswerStartQuestion("Nein");
  }

  // Reads a text value from the installation record under HKLM.
  static std::string Record(const char* name) {
    return toolkit::RegistryReadText(HKEY_LOCAL_MACHINE, core::kRecordKey, name);
  }
};

TEST_F(InstallationEngineTest, EveryVariantShowsItsStepsInOrderAndTheClockMovesOnlyByPauses) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int desktop;
    int fileType;
    std::vector<const Lines*> steps;
    // Expected clock total. Between variants the totals differ by exactly the pauses of the lists
    // that differ: for example 2650 for an old uninstaller against 2400 when none can be written,
    // which is 50 + 200.
    std::uint32_t paused;
  };
  const std::string uninstaller = std::string(kTemporary) + "LumoUnInst.exe";
  const std::string help = std::string(kTarget) + "QVDLumorak.chm";
  const std::string oldLink = "QVDLumorak.lnk";
  // desktop 0 still gives kDesktopLink when an old link lies on either desktop. kMenuFailed
  // appears only when both programs folders are empty or links fail. The two Windows versions
  // change nothing in the trace.
  const Case cases[] = {
      {"a full new installation",
       [] {},
       1,
       1,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kDesktopLink, &kFileType, &kFileTypeNew, &kFinished},
       3000},
      {"help file open in a viewer",
       [&] {
         // A locked one-byte help file makes the engine show the help box instead of replacing the
         // file.
         platform::WriteWholeFile(help, {1});
         headless::LockFile(help, true);
       },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpRefused, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFinished},
       2400},
      {"uninstaller not writable",
       [] { headless::RefuseCreationIn(kTemporary); },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kFileType, &kFinished},
       2400},
      {"an old uninstaller replaced",
       [&] {
         // A file already under the uninstaller's name adds the 50 ms pause before the copy.
         platform::WriteWholeFile(uninstaller, {1, 2});
       },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kOldUninstallerGone,
        &kUninstallerDone, &kFileType, &kFinished},
       2650},
      {"an old link on the all-users desktop",
       [&] { platform::WriteWholeFile(fixture::kCommonDesktop + oldLink, {1}); },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kDesktopLink, &kFileType, &kFinished},
       2800},
      {"an old link on the user's desktop",
       [&] { platform::WriteWholeFile(fixture::kUserDesktop + oldLink, {1}); },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kDesktopLink, &kFileType, &kFinished},
       2800},
      {"\".lmk\" owned by another program",
       [] { toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, ".lmk"); },
       0,
       1,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFileTypeKnown, &kFinished},
       2800},
      {"Windows 2000",
       [] {
         headless::SetOsVersion({true, platform::VER_PLATFORM_WIN32_NT, 5, 0});
       },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFinished},
       2600},
      {"Windows XP",
       [] {
         headless::SetOsVersion({true, platform::VER_PLATFORM_WIN32_NT, 5, 1});
       },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFinished},
       2600},
      {"a Start-menu link that fails",
       [] { headless::FailShellLinks(true); },
       1,
       0,
       {&kStart, &kMenuFailed, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kDesktopLink, &kFileType, &kFinished},
       2600},
      {"no all-users programs folder",
       [] { headless::SetSpecialFolder(platform::CSIDL_COMMON_PROGRAMS, ""); },
       0,
       0,
       {&kStart, &kMenuDone, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFinished},
       2600},
      {"no programs folder at all",
       [] {
         headless::SetSpecialFolder(platform::CSIDL_COMMON_PROGRAMS, "");
         headless::SetSpecialFolder(platform::CSIDL_PROGRAMS, "");
       },
       0,
       0,
       {&kStart, &kMenuFailed, &kFurtherFiles, &kHelpDone, &kUninstaller, &kUninstallerDone,
        &kFileType, &kFinished},
       2400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Repeats the fixture setup so each case starts from a prepared installation and a "Nein"
    // answer; on the first pass it repeats what the test framework has already done.
    SetUp();
    c.prepare();
    const auto outcome = fixture::RunEngine(c.desktop, 8, c.fileType);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(fixture::ProgressTrace(), Join(c.steps));
    EXPECT_EQ(fixture::CheckClockMovesOnlyByPauses(), c.paused);
  }
}

TEST_F(InstallationEngineTest, TheProgressWindowIsTheWizardsWithoutSystemMenu) {
  ASSERT_TRUE(fixture::RunEngine().ended);
  // The progress window is the second window in the history, and the wizard's main window owns it.
  const headless::WindowRecord& window = headless::WindowHistory().at(1);
  EXPECT_EQ(window.number, numbers::kProgressWindow);
  EXPECT_EQ(window.openedTitle, "Installationsfortschritt ...");
  EXPECT_EQ(window.layout.style, platform::kWindowCaption | platform::kWindowCentred);
  EXPECT_EQ(window.owner, numbers::kWizardMainWindow);
  EXPECT_EQ(window.layout.innerWidth, 300);
  EXPECT_EQ(window.layout.innerHeight, 50);
  // The progress window closes at the clock's final time, that is, when the setup ends.
  EXPECT_EQ(window.closedAt, headless::Now()) << "open until the setup ends";

  struct Row {
    platform::ControlKind kind;
    int x, y, width, height;
    const char* text;
  };
  // 292 is the 300 inner width minus a 4 pixel margin on each side.
  const Row rows[] = {{platform::ControlKind::ProgressBar, 4, 2, 292, 12, ""},
                      {platform::ControlKind::ProgressBar, 4, 18, 292, 12, ""},
                      {platform::ControlKind::Label, 4, 32, 292, 14, "Lade die Komponenten ..."}};
  const auto ids = headless::ControlsOf(numbers::kProgressWindow);
  ASSERT_EQ(ids.size(), std::size(rows));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const headless::ControlRecord& control = *headless::Control(ids[i]);
    EXPECT_EQ(control.layout.kind, rows[i].kind);
    EXPECT_EQ(control.layout.x, rows[i].x);
    EXPECT_EQ(control.layout.y, rows[i].y);
    EXPECT_EQ(control.layout.width, rows[i].width);
    EXPECT_EQ(control.layout.height, rows[i].height);
    EXPECT_EQ(control.madeText, rows[i].text);
    EXPECT_EQ(control.fontNumber, numbers::kBaseFont) << "the wizard's base font";
  }
}

// The setup still exits with code 0, but it shows no box, writes nothing to the target, stages no
// intro picture and starts nothing.
TEST_F(InstallationEngineTest, AProgressWindowThatCannotOpenEndsTheSetupSilently) {
  headless::FailOpeningWindow(numbers::kProgressWindow, true);
  const auto outcome = fixture::RunEngine();
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(outcome.exitCode, 0u);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_TRUE(platform::ListFolder(kTarget).empty());
  EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "kvintro\\pic_001.bmp"));
  EXPECT_TRUE(headless::ProgramStarts().empty());
}

TEST_F(InstallationEngineTest, AFullInstallationWritesItsFilesAndTheRecord) {
  ASSERT_TRUE(fixture::RunEngine().ended);
  EXPECT_EQ(platform::ReadWholeFile(std::string(kTarget) + "qvdlumorak.exe"),
            fixture::MainProgramBytes());
  EXPECT_EQ(platform::ReadWholeFile(std::string(kTarget) + "QVDLumorak.chm"),
            fixture::Pattern(fixture::kHelpFileSize, 5));
  EXPECT_EQ(platform::ReadWholeFile(std::string(kTemporary) + "LumoUnInst.exe"),
            fixture::Pattern(fixture::kUninstallerSize, 3));
  // The uninstaller goes to the temporary folder, so the target holds only these two files.
  EXPECT_EQ(platform::ListFolder(kTarget).size(), 2u) << "only the program and its help";
  // Compared literally as the record stores them.
  EXPECT_EQ(Record("Filedat"), "1356963137");
  EXPECT_EQ(Record("Filelen"), "0b87f06637764ec94693ebbb2c89e5fb");
  EXPECT_EQ(Record("RunPath"), kTarget);
  for (const char* picture : {"pic_001.bmp", "pic_002.bmp", "pic_003.bmp"}) {
    EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "kvintro\\" + picture));
  }
  // Pending message and open file count must both be back to none after a full run.
  EXPECT_EQ(install::PendingMessage(), install::kNoMessage);
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

// What each way out leaves behind: nothing after the step that stopped the run.
TEST_F(InstallationEngineTest, EachAbortShowsItsMessageAndLeavesWhatWasWrittenBefore) {
  const std::string mainProgram = std::string(kTarget) + "qvdlumorak.exe";
  const char* unpacking =
      "Programm wurde nicht entpackt:\r\r- läuft die entsprechende Instanz?\r- beenden Sie "
      "diese vor dem Setup\r- prüfen Sie, ob Sie Administrations-\r  berechtigt sind.";
  const char* rights =
      "Sie benötigen Administratorrechte\rum das Programm zu installieren\roder zu Updaten.";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* message;
    bool programStays;
  };
  // programStays is true when the program was locked before the run, or when registry writes fail
  // after the program has already been copied. A disk that fills after 700000 bytes leaves no
  // partial program behind.
  const Case cases[] = {
      {"target folder not writable", [] { headless::RefuseCreationIn(kTarget); }, unpacking, false},
      {"program running",
       [&] {
         platform::WriteWholeFile(mainProgram, {9});
         headless::LockFile(mainProgram, true);
       },
       unpacking, true},
      {"disk full while the program is written", [] { headless::SetDiskFullAfter(700000); },
       unpacking, false},
      {"no administrator rights", [] { headless::RefuseRegistryWrites(HKEY_LOCAL_MACHINE, true); },
       rights, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.prepare();
    const auto outcome = fixture::RunEngine();
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.title, "ABBRUCHINFORMATION");
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
    EXPECT_EQ(fixture::FileExists(mainProgram), c.programStays);
    EXPECT_FALSE(fixture::FileExists(std::string(kTarget) + "QVDLumorak.chm"));
    EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "LumoUnInst.exe"));
    EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_LOCAL_MACHINE, core::kMakerKey), 0);
    EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_CLASSES_ROOT, "QVD_Lumorak"), 0);
    EXPECT_FALSE(fixture::FileExists(std::string(fixture::kCommonPrograms) + "QVDLumorak.lnk"));
    EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "kvintro\\pic_001.bmp"));
    EXPECT_TRUE(headless::ProgramStarts().empty());
    // The last window opened is still the progress window, so the start question never opened.
    EXPECT_EQ(headless::WindowHistory().back().number, numbers::kProgressWindow)
        << "no start question";
    EXPECT_EQ(install::PendingMessage(), install::kNoMessage);
  }
}

// The old files stay whole until the new ones are: an update on a disk that fills keeps the
// installed program as it was, and a fresh installation leaves no file behind.
TEST_F(InstallationEngineTest, ADiskThatFillsDuringTheProgramKeepsTheInstalledOne) {
  const std::string mainProgram = std::string(kTarget) + "qvdlumorak.exe";
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "update" : "new installation");
    SetUp();
    if (installed) {
      // A 3-byte program stands in for the installed one; it must survive byte for byte.
      ASSERT_TRUE(platform::WriteWholeFile(mainProgram, {7, 7, 7}).Ok());
    }
    headless::SetDiskFullAfter(700000);
    const auto outcome = fixture::RunEngine();
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].title, "ABBRUCHINFORMATION");
    EXPECT_EQ(platform::ReadWholeFile(mainProgram),
              installed ? std::optional(std::vector<std::uint8_t>{7, 7, 7}) : std::nullopt);
    EXPECT_EQ(platform::ListFolder(kTarget).size(), installed ? 1u : 0u) << "no fresh file left";
    EXPECT_EQ(headless::OpenFileCount(), 0);
  }
}

TEST_F(InstallationEngineTest, ADiskThatFillsDuringTheHelpKeepsTheOldOneAndTheRunGoesOn) {
  const std::string help = std::string(kTarget) + "QVDLumorak.chm";
  platform::WriteWholeFile(help, {1, 2, 3});
  // The disk fills 20000 bytes after the main program's size, so the program fits and the help
  // does not.
  headless::SetDiskFullAfter(static_cast<std::int64_t>(fixture::kMainProgramSize) + 20000);
  const auto outcome = fixture::RunEngine(0, 2, 0);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].title, "Achtung die Hilfe ist geöffnet");
  EXPECT_EQ(headless::MessageBoxes()[0].text,
            "Das Hilfefile konnte nicht kopiert werden, da das\rim Ordner befindliche File "
            "geöffnet ist.\r\rSchließen Sie das File und installieren Sie erneut\rum auch die "
            "Hilfe auf den aktuellen Stand zu bringen.");
  // Unlike the abort boxes, this box has no error icon, and the run carries on.
  EXPECT_EQ(headless::MessageBoxes()[0].flags, platform::MB_OK | platform::MB_TOPMOST);
  EXPECT_EQ(platform::ReadWholeFile(help), (std::vector<std::uint8_t>{1, 2, 3}))
      << "no half-written help";
  EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "LumoUnInst.exe"))
      << "the disk is still full: no half-written uninstaller either";
  // The version record is still written after the help step fails.
  EXPECT_EQ(Record("Version"), "V001.001.018");
  const Lines trace = fixture::ProgressTrace();
  // Neither the help copy nor the uninstaller copy reports completion, yet the run reaches 100
  // exactly once.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 92"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 96"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 100"), 1);
}

// ---- The start question -------------------------------------------------------------------

TEST_F(InstallationEngineTest, TheStartQuestionSitsBelowTheProgressWindowWithItsPicture) {
  // Pictures go with the process: look at them while the question waits.
  std::optional<platform::Image> shown;
  int pictureOne = 0;
  // The scripted user runs while the question waits, so it captures the scaled copy shown in the
  // picture box and the width of intro picture 1 at that moment.
  headless::SetScriptedUser([&](int) {
    const auto ids = headless::ControlsOf(numbers::kStartQuestionWindow);
    if (const platform::Image* image =
            platform::FindPicture(headless::Control(ids[0])->layout.picture)) {
      shown = *image;
    }
    pictureOne = platform::FindPicture(numbers::kIntroPicture1)->width;
    return headless::Click(headless::FindControl(numbers::kStartQuestionWindow,
                                                 platform::ControlKind::Button, "Nein"));
  });
  ASSERT_TRUE(fixture::RunEngine().ended);
  const headless::WindowRecord& progress = headless::WindowHistory().at(1);
  const headless::WindowRecord* question = headless::Window(numbers::kStartQuestionWindow);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->openedTitle, "QVDLumorak ...");
  EXPECT_EQ(question->layout.innerWidth, 300);
  EXPECT_EQ(question->layout.innerHeight, 160);
  // The progress window's outer frame is 306 by 78, centred on a 1280 by 1024 screen at (487,
  // 473); the question then sits 80 pixels lower, at (487, 553).
  const platform::Point frame = {(1280 - 306) / 2, (1024 - 78) / 2};  // the progress window's
  EXPECT_EQ(progress.layout.style & platform::kWindowCentred, platform::kWindowCentred);
  EXPECT_EQ(question->layout.x, frame.x);
  EXPECT_EQ(question->layout.y, frame.y + 80);
  EXPECT_EQ(question->layout.style, platform::kWindowCaption | platform::kWindowTopMost);
  EXPECT_EQ(question->owner, numbers::kWizardMainWindow);

  const auto ids = headless::ControlsOf(numbers::kStartQuestionWindow);
  ASSERT_EQ(ids.size(), 4u);
  const auto& picture = headless::Control(ids[0])->layout;
  EXPECT_EQ(picture.kind, platform::ControlKind::PictureBox);
  EXPECT_EQ(picture.x, 10);
  EXPECT_EQ(picture.y, 2);
  EXPECT_EQ(picture.width, 40);
  EXPECT_EQ(picture.height, 100);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->width, 40);
  EXPECT_EQ(shown->height, 100);
  EXPECT_EQ(shown->At(20, 50), (platform::Colour{40, 80, 120})) << "intro picture 1, scaled";
  // The question shows a separate 40 by 100 copy, while intro picture 1 keeps its width of 110.
  EXPECT_EQ(pictureOne, 110) << "picture 1 itself is left as it was";

  const auto& text = headless::Control(ids[1])->layout;
  EXPECT_EQ(text.kind, platform::ControlKind::Label);
  // The picture spans x 10 to 50, so the text starts at 60 and is 220 wide, 60 less than the 280
  // it gets without a picture.
  EXPECT_EQ(text.x, 60);
  EXPECT_EQ(text.y, 2);
  EXPECT_EQ(text.width, 220);
  EXPECT_EQ(text.height, 120);
  EXPECT_EQ(headless::Control(ids[1])->madeText,
            "Version\t: V001.001.018\rDatum\t: 31.12.2012\r\rist auf Ihrem System installiert."
            "\r\rSoll jetzt gestartet werden? Der Start erfolgt\rbei Neuinstallation mit dem "
            "Standardvorgaben\rfür die Einstellungen, ansonsten mit den ge-\rsicherten Daten des "
            "letzten Laufs (Update).");
  EXPECT_EQ(text.font, platform::kStandardFont);
  const auto& yes = headless::Control(ids[2])->layout;
  const auto& no = headless::Control(ids[3])->layout;
  EXPECT_EQ(headless::Control(ids[2])->madeText, "Ja");
  EXPECT_EQ(yes.x, 25);
  // Both buttons sit at y 126, below the label, which ends at 2 + 120 = 122.
  EXPECT_EQ(yes.y, 126);
  EXPECT_EQ(headless::Control(ids[3])->madeText, "Nein");
  EXPECT_EQ(no.x, 155);
  EXPECT_EQ(no.y, 126);
  EXPECT_TRUE(headless::ProgramStarts().empty()) << "Nein starts nothing";
}

TEST_F(InstallationEngineTest, WithoutIntroPictureTheQuestionTextStartsAtTheMargin) {
  platform::FreePicture(numbers::kIntroPicture1);
  ASSERT_TRUE(fixture::RunEngine().ended);
  const auto ids = headless::ControlsOf(numbers::kStartQuestionWindow);
  // Without the picture there are only three controls, so the label moves to ids[0].
  ASSERT_EQ(ids.size(), 3u);
  const auto& text = headless::Control(ids[0])->layout;
  EXPECT_EQ(text.kind, platform::ControlKind::Label);
  EXPECT_EQ(text.x, 10);
  EXPECT_EQ(text.width, 280);
  EXPECT_EQ(text.height, 120);
}

TEST_F(InstallationEngineTest, OnlyJaOrNeinEndTheQuestion) {
  std::vector<bool> openWhenAsked;
  int asked = 0;
  headless::SetScriptedUser([&](int) {
    openWhenAsked.push_back(platform::IsWindowOpen(numbers::kStartQuestionWindow));
    // A close request for the question, Escape and a close request for the progress window are
    // each tried in turn; the question must still be open at every ask, and only the Ja click ends
    // it.
    switch (asked++) {
      case 0:
        return headless::CloseRequestFor(numbers::kStartQuestionWindow);
      case 1:
        return headless::KeyPress(numbers::kStartQuestionWindow, platform::kKeyEscape);
      case 2:
        return headless::CloseRequestFor(numbers::kProgressWindow);
      default:
        return headless::Click(headless::FindControl(numbers::kStartQuestionWindow,
                                                     platform::ControlKind::Button, "Ja"));
    }
  });
  ASSERT_TRUE(fixture::RunEngine().ended);
  EXPECT_EQ(openWhenAsked, (std::vector<bool>{true, true, true, true}));
  ASSERT_EQ(headless::ProgramStarts().size(), 1u);
}

TEST_F(InstallationEngineTest, JaStartsTheProgramWithTheWordOfItsChoice) {
  struct Case {
    std::int32_t choice;
    const char* argument;
  };
  // Choices 1, 6, 7 and 8 start with "newinstall"; choices 2, 3 and 4 start with an empty
  // argument.
  const Case cases[] = {{1, "newinstall"},
                        {6, "newinstall"},
                        {7, "newinstall"},
                        {8, "newinstall"},
                        {2, ""},
                        {3, ""},
                        {4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    SetUp();
    fixture::AnswerStartQuestion("Ja");
    ASSERT_TRUE(fixture::RunEngine(0, c.choice, 0).ended);
    ASSERT_EQ(headless::ProgramStarts().size(), 1u);
    const headless::ProgramStart& start = headless::ProgramStarts()[0];
    EXPECT_EQ(start.file, std::string(kTarget) + "qvdlumorak.exe");
    EXPECT_EQ(start.argument, c.argument);
    EXPECT_EQ(start.workingFolder, kTarget);
    EXPECT_TRUE(start.started);
  }
}

TEST_F(InstallationEngineTest, AnAutomaticUpdateStartsTheProgramWithoutAsking) {
  core::Setup().autoUpdateMode = 1;
  // With no scripted user, any start question would go unanswered; the test expects none to be
  // asked.
  headless::SetScriptedUser(nullptr);
  const auto outcome = fixture::RunEngine(0, 2, 0);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(headless::Window(numbers::kStartQuestionWindow), nullptr);
  ASSERT_EQ(headless::ProgramStarts().size(), 1u);
  // The argument is compared exactly as written.
  EXPECT_EQ(headless::ProgramStarts()[0].argument, "StartFromUpDater_Succesfull");
  EXPECT_EQ(headless::ProgramStarts()[0].workingFolder, kTarget);
  EXPECT_FALSE(fixture::FileExists(std::string(kTemporary) + "kvintro\\pic_001.bmp"));
}

}  // namespace
