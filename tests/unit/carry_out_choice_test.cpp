/*
 * Tests how the wizard's install choice is decided and carried out, with a headless target-folder
 * dialog driven by scripted user steps. Play installs a user that answers each unlimited wait with
 * the next step, then clicks "Ja" in the engine's start question. Carry writes the choice and
 * recorded folder into the shared setup state, runs DecideChoice and then CarryOut inside a
 * headless process, and checks the engine's traces against the decision: RunPath in the registry,
 * the desktop link, the last program start and the file-type key. Play and AnswerQuestionsWith
 * must be set before Carry, because the dialog and the boxes only wait during it. Looping tests
 * call SetUp again for each case.
 */
#include "install/carry_out_choice.h"

#include <algorithm>

#include "core/intro_pictures.h"
#include "core/product_identity.h"
#include "core/setup_state.h"
#include "driver/start_up.h"
#include "headless_test.h"
#include "install/messages.h"
#include "install/target_dialog.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "row_controls.h"
#include "toolkit/registry_access.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

using fixture::Step;
using platform::ControlKind;

// Tests compare every message box's flags with one of these two. Refusals titled ABBRUCH are
// OK-only errors, and ORDNER? questions are yes/no warnings, both kept on top.
constexpr std::uint32_t kRefusal = platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST;
constexpr std::uint32_t kQuestion =
    platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TOPMOST;

// ---- The user at the target dialog --------------------------------------------------------

platform::ControlId InDialog(ControlKind kind, const std::string& text) {
  // Yields 0 when the dialog holds no control of that kind and text, and Press relies on this to
  // fall back to a check box.
  return headless::FindControl(numbers::kTargetDialog, kind, text);
}

// Returns the first control whose layout kind is FolderTree, or 0 when the dialog has none. Choose
// and the accessible-name check therefore only work while the dialog is open.
platform::ControlId Tree() {
  for (platform::ControlId id : headless::ControlsOf(numbers::kTargetDialog)) {
    if (headless::Control(id)->layout.kind == ControlKind::FolderTree) return id;
  }
  return 0;
}

// The three display fields, beside their labels, top to bottom, and whether "OK" can be pressed.
struct Fields {
  // Texts of the value labels in rows kDrive, kFolder and kOwn. For C:\Daten they read "C:\",
  // "Daten\" and "QVDLumorak\".
  std::string drive, folder, own;
  bool okEnabled = false;
  // Defaulted equality compares all four members, and the printer below lets a failed EXPECT_EQ
  // show both sides.
  friend bool operator==(const Fields&, const Fields&) = default;
};
std::ostream& operator<<(std::ostream& out, const Fields& f) {
  return out << "[" << f.drive << "|" << f.folder << "|" << f.own << "|" << f.okEnabled << "]";
}

// Reads each row's value label through RowControl. A missing row records a failure and yields an
// empty text instead of dereferencing null.
Fields ShownFields() {
  namespace row = install::target_controls;
  const auto text = [](int field) {
    const headless::ControlRecord* control =
        headless::Control(fixture::RowControl(numbers::kTargetDialog, field));
    EXPECT_NE(control, nullptr) << "no control in row " << field;
    return control == nullptr ? std::string() : control->text;
  };
  return {text(row::kDrive), text(row::kFolder), text(row::kOwn),
          headless::Control(InDialog(ControlKind::Button, "OK"))->enabled};
}

// Looks for a button first and then a check box, so one helper serves "OK", "Abbrechen" and both
// extras. The click event becomes the answer to the dialog's wait.
Step Press(const std::string& text) {
  return [text] {
    platform::ControlId control = InDialog(ControlKind::Button, text);
    if (control == 0) control = InDialog(ControlKind::CheckBox, text);
    EXPECT_NE(control, 0) << "no \"" << text << "\" in the target dialog";
    return headless::Click(control);
  };
}

// An empty folder clicks the computer's own entry, which the tests expect to empty the fields. A
// non-Control event means the tree had no such entry.
Step Choose(const std::string& folder) {
  return [folder] {
    const platform::Event event = headless::ClickFolderTree(Tree(), folder);
    EXPECT_EQ(event.kind, platform::EventKind::Control) << "no entry for " << folder;
    return event;
  };
}

// Runs the checks while the dialog is waiting, then ends that wait with an unrelated event, so
// nothing is pressed and the next step answers the next wait.
Step Look(std::function<void()> check) {
  return [check] {
    check();
    return headless::OtherEventIn(numbers::kTargetDialog);
  };
}

// Only boxes titled "ORDNER?" get the given answer; every other box, such as an ABBRUCH refusal,
// is confirmed with IDOK.
void AnswerQuestionsWith(int answer) {
  headless::SetMessageBoxAnswerer([answer](const headless::MessageBoxRecord& box) {
    return box.title == "ORDNER?" ? answer : platform::IDOK;
  });
}

// Answers the waits without limit with the steps in turn; then the engine's start question with
// "Ja", so that the start shows what kind of installation it was. Nothing else is done.
void Play(std::vector<Step> steps) {
  // The counter lives behind a shared pointer so the stored lambda can advance it from its const
  // call operator and every copy of the lambda shares one position.
  auto next = std::make_shared<std::size_t>(0);
  headless::SetScriptedUser([steps = std::move(steps), next](int timeout) -> platform::Event {
    // Waits with a timeout are polls; they get an empty event and consume no step.
    if (timeout != platform::kWaitForever) return {};
    if (*next < steps.size()) return steps[(*next)++]();
    // Once the steps are spent, each unlimited wait looks for "Ja" in the start question window.
    // While that window is absent, it gives an empty event.
    const platform::ControlId yes =
        headless::FindControl(numbers::kStartQuestionWindow, ControlKind::Button, "Ja");
    return yes == 0 ? platform::Event{} : headless::Click(yes);
  });
}

// What the engine did, read from what it left: the folder as it received it (the record's
// "RunPath"), a desktop link (which the engine also makes to replace an old one), the kind of
// installation (the program started after Ja: "newinstall" after a new one) and the document file
// type. The dispatch's tests read its decision; this shows that the decision was carried out.
struct EngineRun {
  // The folder as the engine stored it under "RunPath" in the record key.
  std::string targetFolder;
  // 1 when QVDLumorak.lnk exists on the all-users desktop, else 0.
  int desktopLink = 0;
  // True when the last program started took the argument "newinstall".
  bool newInstallation = false;
  // 1 when the ".lmk" key exists under HKEY_CLASSES_ROOT, else 0.
  int fileType = 0;
  friend bool operator==(const EngineRun&, const EngineRun&) = default;
};
std::ostream& operator<<(std::ostream& out, const EngineRun& run) {
  return out << "[" << run.targetFolder << " desktop " << run.desktopLink << " new "
             << run.newInstallation << " file type " << run.fileType << "]";
}

// Predicts the engine's traces from a decision. Choices 1 and 6 or more count as new
// installations, so 8 gives true and update choice 2 gives false.
EngineRun Engine(const std::string& targetFolder, int desktopLink, std::int32_t choice,
                 int fileType) {
  return {targetFolder, desktopLink, choice == 1 || choice >= 6, fileType};
}

}  // namespace

namespace install {
// These printers live in namespace install so gtest finds them by argument-dependent lookup when
// it prints a ChoiceAction or ChoiceDecision.
std::ostream& operator<<(std::ostream& out, ChoiceAction action) {
  return out << "action " << static_cast<int>(action);
}
std::ostream& operator<<(std::ostream& out, const ChoiceDecision& d) {
  return out << "[" << d.action << " " << d.targetFolder << " desktop " << d.createDesktopLink
             << " choice " << d.installChoice << " file type " << d.registerFileType << " refusal "
             << d.refusal << "]";
}
}  // namespace install

namespace {

using install::ChoiceAction;
using install::ChoiceDecision;

// The engine on that folder with these extras, for that choice.
ChoiceDecision RunEngine(const std::string& targetFolder, int desktopLink, std::int32_t choice,
                         int fileType) {
  // Fills the fields in declaration order: action, folder, desktop link, choice and file type. The
  // refusal stays empty.
  return {ChoiceAction::RunEngine, targetFolder, desktopLink, choice, fileType};
}

// The setup ends, with that refusal shown first where there is one.
ChoiceDecision Leave(std::string refusal = "") {
  // Only action and refusal are set. Folder and extras stay value-initialised, so the comparison
  // also demands that they are empty and zero.
  return {.action = ChoiceAction::Leave, .refusal = std::move(refusal)};
}

// None when the engine never opened its progress window.
std::optional<EngineRun> EngineRan() {
  // The progress window is the sign that the engine ran at all. Without it, none of the traces
  // below are read.
  if (headless::Window(numbers::kProgressWindow) == nullptr) return std::nullopt;
  EngineRun run;
  run.targetFolder =
      toolkit::RegistryReadText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "RunPath");
  // The engine makes its desktop link on the all-users desktop.
  run.desktopLink =
      fixture::FileExists(std::string(fixture::kCommonDesktop) + "QVDLumorak.lnk") ? 1 : 0;
  // Only the last start counts, because the engine's own start after "Ja" comes after any earlier
  // one.
  const auto& starts = headless::ProgramStarts();
  run.newInstallation = !starts.empty() && starts.back().argument == "newinstall";
  // The check is for == 1 and maps to exactly 0 or 1, matching the decision's registerFileType.
  run.fileType = toolkit::RegistryKeyExists(platform::HKEY_CLASSES_ROOT, ".lmk") == 1 ? 1 : 0;
  return run;
}

// An existing folder makes creation fail, so either a successful creation or an existing folder is
// accepted. Anything else stops the helper with the folder's name.
void MakeFolders(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    ASSERT_TRUE(platform::MakeFolder(folder).Ok() ||
                platform::QueryPath(folder) == platform::PathKind::Folder)
        << folder;
  }
}

// ---- The run -----------------------------------------------------------------------------

constexpr const char* kPictureFiles[] = {"pic_001.bmp", "pic_002.bmp", "pic_003.bmp"};

class CarryOutChoiceTest : public HeadlessTest {
 protected:
  // Play({}) drops the previous case's script, so a leftover step cannot answer this case's waits.
  // With no steps, the user only clicks "Ja".
  void SetUp() override {
    HeadlessTest::SetUp();
    // What the wizard leaves behind: its hidden main window, its base font, intro picture 1,
    // the payload and the staged intro pictures.
    fixture::PrepareInstallation();
    Play({});
  }

  // The result of one dispatch, as Carry collects it.
  struct Outcome {
    ChoiceDecision decision;
    // Copied from the process: true when the code under test ended the process.
    bool ended = false;
    // Stays -1 when the process ended inside CarryOut before it returned.
    std::int32_t result = -1;  // when it returned
    // True only when none of the three staged intro pictures remain.
    bool picturesRemoved = false;
  };

  // The dialog refuses the first folder as too long, takes the second and installs there.
  static void ExpectRefusedThenTaken(const std::string& tooLong, const std::string& longest) {
    // The product folder inside longest exists beforehand, so pressing OK raises no ORDNER?
    // question.
    MakeFolders({tooLong, longest, longest + "QVDLumorak"});
    // "OK" is pressed while disabled after the refusal. It must not close the dialog, so the next
    // step can still choose longest.
    Play({Choose(tooLong), Look([] {
            EXPECT_EQ(ShownFields(),
                      (Fields{"", "Pfadname zu lang, bitte andere Auswahl treffen!", "", false}));
          }),
          Press("OK"), Choose(longest), Look([&] {
            // substr(3) drops the "C:\" that the drive field shows.
            EXPECT_EQ(ShownFields(), (Fields{"C:\\", longest.substr(3), "QVDLumorak\\", true}));
          }),
          Press("OK")});
    const Outcome outcome = Carry(1);
    ASSERT_TRUE(outcome.ended);
    // Choice 1 offers neither extra, so both stay 0.
    EXPECT_EQ(outcome.decision, RunEngine(longest + "QVDLumorak\\", 0, 1, 0));
  }

  // The dispatch as the driver calls it after the wizard: deciding, then carrying out.
  static Outcome Carry(std::int32_t choice, const std::string& recordedFolder = "") {
    Outcome outcome;
    core::Setup().recordedFolder = recordedFolder;
    core::Setup().installChoice = choice;
    // Taken before the run so the picture check afterwards looks in the same folder.
    const std::string pictures = core::IntroFolder();
    const auto process = headless::RunProcess([&] {
      outcome.decision = install::DecideChoice(choice);
      outcome.result = install::CarryOut(outcome.decision);
    });
    EXPECT_EQ(process.failure, "");
    const ChoiceDecision& decided = outcome.decision;
    // Only a RunEngine decision may leave engine traces; every other action must leave no progress
    // window.
    if (decided.action == ChoiceAction::RunEngine) {
      EXPECT_EQ(EngineRan(), (Engine(decided.targetFolder, decided.createDesktopLink,
                                     decided.installChoice, decided.registerFileType)));
    } else {
      EXPECT_FALSE(EngineRan().has_value()) << decided;
    }
    outcome.ended = process.ended;
    // A process that ends from here must end with exit code 0.
    if (process.ended) {
      EXPECT_EQ(process.exitCode, 0u);
    }
    outcome.picturesRemoved =
        std::none_of(std::begin(kPictureFiles), std::end(kPictureFiles), [&](const char* file) {
          return platform::QueryPath(pictures + file) != platform::PathKind::Missing;
        });
    return outcome;
  }

  // Title and text pairs in the order shown, so tests compare the whole sequence of boxes at once.
  static std::vector<std::pair<std::string, std::string>> Boxes() {
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const auto& box : headless::MessageBoxes())
      boxes.emplace_back(box.title, box.text);
    return boxes;
  }
};

// ---- New installation --------------------------------------------------------------------

TEST_F(CarryOutChoiceTest, TheTargetDialogIsATableOfControlsInTheBaseFont) {
  // The target already exists, so "OK" goes straight to the engine without a question.
  MakeFolders({"C:\\Program Files\\QVDLumorak"});
  std::vector<std::tuple<ControlKind, int, int, int, int, std::string>> rows;
  Play({Look([&] {
          for (platform::ControlId id : headless::ControlsOf(numbers::kTargetDialog)) {
            const headless::ControlRecord& c = *headless::Control(id);
            // madeText is the text at creation. For the tree it is the starting folder, spelled in
            // upper case as the shell names it.
            rows.emplace_back(c.layout.kind, c.layout.x, c.layout.y, c.layout.width,
                              c.layout.height, c.madeText);
            EXPECT_EQ(c.layout.font, numbers::kBaseFont) << c.madeText;
            EXPECT_EQ(c.fontNumber, numbers::kBaseFont) << c.madeText;
          }
        }),
        Press("OK")});
  const Outcome outcome = Carry(1);
  ASSERT_TRUE(outcome.ended);

  // Label column at x 10 and width 80, value column at x 100 and width 370, rows 20 apart from y
  // 220, buttons below at y 330.
  const decltype(rows) expected = {
      {ControlKind::FolderTree, 10, 10, 460, 200, "C:\\PROGRAM FILES\\"},
      {ControlKind::Label, 10, 220, 80, 14, "Laufwerk"},
      {ControlKind::Label, 100, 220, 370, 14, ""},
      {ControlKind::Label, 10, 240, 80, 14, "Ordner"},
      {ControlKind::Label, 100, 240, 370, 14, ""},
      {ControlKind::Label, 10, 260, 80, 14, "eigener Ordner"},
      {ControlKind::Label, 100, 260, 370, 14, ""},
      {ControlKind::CheckBox, 10, 280, 200, 14, "Desktop Link erstellen"},
      {ControlKind::CheckBox, 10, 300, 200, 14, "Dateityp anmelden"},
      {ControlKind::Button, 10, 330, 120, 24, "OK"},
      {ControlKind::Button, 350, 330, 120, 24, "Abbrechen"},
  };
  EXPECT_EQ(rows, expected);

  const headless::WindowRecord* dialog = headless::Window(numbers::kTargetDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, "Installationspfad auswählen ...");
  EXPECT_EQ(dialog->layout.innerWidth, 480);
  EXPECT_EQ(dialog->layout.innerHeight, 360);
  EXPECT_EQ(dialog->layout.style, platform::kWindowSystemMenu | platform::kWindowCentred);
  EXPECT_EQ(dialog->owner, numbers::kWizardMainWindow);
  // Close first, then Move.
  EXPECT_EQ(dialog->removedMenuPositions, (std::vector<int>{6, 1}));
  // Closed before the engine starts.
  EXPECT_FALSE(dialog->open);
}

// Pressing "OK" at once installs into the program files folder as the shell names it, with the
// extras the wizard offered and the user kept.
TEST_F(CarryOutChoiceTest, OkAtOnceInstallsIntoTheProgramFilesFolderWithTheOfferedExtras) {
  // Each case gives the choice, which extras the dialog must offer, the boxes the user clicks, and
  // the extras expected in the decision.
  struct Case {
    std::int32_t choice;
    bool desktopOffered, fileTypeOffered;
    std::vector<std::string> unticked;
    int desktop, fileType;
  };
  // Choice 6 offers only the desktop link, 7 only the file type, 8 both and 1 neither.
  const Case cases[] = {
      {1, false, false, {}, 0, 0},
      {6, true, false, {}, 1, 0},
      {7, false, true, {}, 0, 1},
      {8, true, true, {}, 1, 1},
      {8, true, true, {"Desktop Link erstellen"}, 0, 1},
      {8, true, true, {"Dateityp anmelden"}, 1, 0},
      // A box that is not offered cannot be ticked.
      {1, false, false, {"Desktop Link erstellen", "Dateityp anmelden"}, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly prepared installation and an empty script.
    SetUp();
    MakeFolders({"C:\\Program Files\\QVDLumorak"});
    std::vector<Step> steps = {Look([&c] {
      const auto* desktop =
          headless::Control(InDialog(ControlKind::CheckBox, "Desktop Link erstellen"));
      const auto* fileType =
          headless::Control(InDialog(ControlKind::CheckBox, "Dateityp anmelden"));
      // Together, the two checks per box allow only ticked-and-enabled or unticked-and-disabled,
      // never a mixed state.
      EXPECT_EQ(desktop->state == 1 && desktop->enabled, c.desktopOffered) << c.choice;
      EXPECT_EQ(desktop->state == 0 && !desktop->enabled, !c.desktopOffered) << c.choice;
      EXPECT_EQ(fileType->state == 1 && fileType->enabled, c.fileTypeOffered) << c.choice;
      EXPECT_EQ(fileType->state == 0 && !fileType->enabled, !c.fileTypeOffered) << c.choice;
      EXPECT_EQ(ShownFields(), (Fields{"C:\\", "PROGRAM FILES\\", "QVDLumorak\\", true}));
    })};
    // Each press unticks an offered box; in the last case both boxes are disabled and the presses
    // change nothing.
    for (const std::string& box : c.unticked)
      steps.push_back(Press(box));
    steps.push_back(Press("OK"));
    Play(steps);

    const Outcome outcome = Carry(c.choice);
    ASSERT_TRUE(outcome.ended) << c.choice;
    // The shell's upper-case program files folder with "QVDLumorak\" appended.
    EXPECT_EQ(outcome.decision,
              RunEngine("C:\\PROGRAM FILES\\QVDLumorak\\", c.desktop, c.choice, c.fileType));
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }
}

// The folder chosen lacks the product subfolder, so pressing OK asks whether to create it.
TEST_F(CarryOutChoiceTest, AMissingTargetFolderIsCreatedOnlyWhenTheUserAgrees) {
  struct Case {
    const char* what;
    int answer;
    bool refused;
    bool installed;
    std::vector<std::pair<std::string, std::string>> boxes;
  };
  const std::pair<std::string, std::string> question = {
      "ORDNER?", "Das Verzeichnis existiert nicht,\rsoll es erzeugt werden?"};
  const Case cases[] = {
      {"Ja", platform::IDYES, false, true, {question}},
      {"Nein", platform::IDNO, false, false, {question}},
      {"Ja without the right to create it",
       platform::IDYES,
       true,
       false,
       {question,
        {"ABBRUCH",
         "Das Verzeichnis <QVDLumorak\\> konnte nicht\rerstellt werden. Stellen Sie sicher, "
         "das\rSie Administrationsberechtigt sind."}}},
  };
  for (const Case& c : cases) {
    SetUp();
    MakeFolders({"C:\\Apps"});
    // Creation inside C:\Apps then fails, which adds the ABBRUCH box after the question.
    if (c.refused) headless::RefuseCreationIn("C:\\Apps");
    AnswerQuestionsWith(c.answer);
    // The folder is chosen in lower case; the expected target keeps the folder's own spelling,
    // C:\Apps.
    Play({Choose("c:\\apps"), Press("OK")});
    // Choice 8 offers both extras, which stay ticked, hence 1 and 1 on success.
    const Outcome outcome = Carry(8);
    ASSERT_TRUE(outcome.ended) << c.what;
    EXPECT_EQ(Boxes(), c.boxes) << c.what;
    for (const auto& box : headless::MessageBoxes()) {
      EXPECT_EQ(box.flags, box.title == "ORDNER?" ? kQuestion : kRefusal) << c.what;
    }
    EXPECT_EQ(platform::QueryPath("C:\\Apps\\QVDLumorak") == platform::PathKind::Folder,
              c.installed)
        << c.what;
    if (c.installed) {
      EXPECT_EQ(outcome.decision, RunEngine("C:\\Apps\\QVDLumorak\\", 1, 8, 1));
    } else {
      // The Leave decision carries the ABBRUCH text only when creation failed. After "Nein" it is
      // empty.
      EXPECT_EQ(outcome.decision, Leave(c.refused ? c.boxes.back().second : "")) << c.what;
      EXPECT_FALSE(EngineRan().has_value()) << c.what;
      EXPECT_TRUE(outcome.picturesRemoved) << c.what;
    }
    // In all three cases nothing may remain pending.
    EXPECT_EQ(install::PendingMessage(), "no message") << c.what;
  }
}

TEST_F(CarryOutChoiceTest, AbbrechenEndsTheSetupWithItsBoxAndInstallsNothing) {
  // Abbrechen after a selection still leaves; choice 6 makes no difference.
  Play({Choose("C:\\Users"), Press("Abbrechen")});
  const Outcome outcome = Carry(6);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.decision, Leave("Abbruch durch Benutzer"));
  EXPECT_EQ(Boxes(), (decltype(Boxes()){{"ABBRUCH", "Abbruch durch Benutzer"}}));
  EXPECT_EQ(headless::MessageBoxes()[0].flags, kRefusal);
  EXPECT_FALSE(EngineRan().has_value());
  EXPECT_TRUE(outcome.picturesRemoved);
}

// Without the mouse: Enter presses OK, Escape Abbrechen; the tree is announced by the label
// "Ordner", as the boxes are by their own texts.
TEST_F(CarryOutChoiceTest, EnterPressesOkAndEscapeAbbrechen) {
  // Builds a step that sends a key press straight to the dialog instead of clicking.
  const auto key = [](int code) -> Step {
    return [code] { return headless::KeyPress(numbers::kTargetDialog, code); };
  };
  MakeFolders({"C:\\Program Files\\QVDLumorak"});
  // A hand-written Look: it checks the tree's accessible name, then ends the wait without pressing
  // anything.
  Play({[] {
          EXPECT_EQ(headless::Control(Tree())->accessibleName, "Ordner");
          return headless::OtherEventIn(numbers::kTargetDialog);
        },
        Press("Dateityp anmelden"), key(platform::kKeyEnter)});
  ASSERT_TRUE(Carry(8).ended);
  EXPECT_EQ(EngineRan(), (Engine("C:\\PROGRAM FILES\\QVDLumorak\\", 1, 8, 0)));

  // The second half starts afresh and uses Escape alone.
  SetUp();
  Play({key(platform::kKeyEscape)});
  const Outcome outcome = Carry(8);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.decision, Leave("Abbruch durch Benutzer"));
  EXPECT_EQ(Boxes(), (decltype(Boxes()){{"ABBRUCH", "Abbruch durch Benutzer"}}));
  EXPECT_FALSE(EngineRan().has_value());
}

TEST_F(CarryOutChoiceTest, AClosedOrUnopenableDialogCannotBeLeftWithoutItsButtons) {
  // A close request is no way out.
  MakeFolders({"C:\\Program Files\\QVDLumorak"});
  // The close request answers the first wait. The dialog stays open, so "OK" still answers the
  // next one.
  Play({[] { return headless::CloseRequestFor(numbers::kTargetDialog); }, Press("OK")});
  const Outcome closed = Carry(1);
  ASSERT_TRUE(closed.ended);
  EXPECT_EQ(closed.decision.action, ChoiceAction::RunEngine);

  SetUp();
  // When the dialog cannot open, the dispatch leaves with no refusal text and shows no box.
  headless::FailOpeningWindow(numbers::kTargetDialog, true);
  const Outcome outcome = Carry(1);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.decision, Leave()) << "without a box";
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_TRUE(outcome.picturesRemoved);
  EXPECT_FALSE(EngineRan().has_value());
}

// The computer's own entry names no folder: a target of the product folder alone would land
// wherever the setup was started from. "OK" waits for a folder.
TEST_F(CarryOutChoiceTest, TheComputersEntryEmptiesTheFieldsAndDisablesOkUntilAFolderIsChosen) {
  // Only C:\Daten exists, so the product folder inside it must be created after a "Ja".
  MakeFolders({"C:\\Daten"});
  // The computer's entry empties all fields and disables OK, so the first "OK" changes nothing.
  Play({Choose(""), Look([] {
          EXPECT_EQ(ShownFields(), (Fields{"", "", "", false}));
        }),
        Press("OK"), Choose("C:\\Daten"), Look([] {
          EXPECT_EQ(ShownFields(), (Fields{"C:\\", "Daten\\", "QVDLumorak\\", true}));
        }),
        Press("OK")});
  // The answerer only takes effect during Carry, so setting it after Play is in time.
  AnswerQuestionsWith(platform::IDYES);
  const Outcome outcome = Carry(1);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.decision, RunEngine("C:\\Daten\\QVDLumorak\\", 0, 1, 0));
}

TEST_F(CarryOutChoiceTest, TheProgramFilesFolderUnknownLeavesOkDisabledLikeTheComputersEntry) {
  // An empty program files folder gives the dialog no starting folder, so the fields stay empty as
  // for the computer's entry.
  headless::SetSpecialFolder(platform::CSIDL_PROGRAM_FILES, "");
  Play({Look([] { EXPECT_EQ(ShownFields(), (Fields{"", "", "", false})); }), Press("Abbrechen")});
  const Outcome outcome = Carry(1);
  ASSERT_TRUE(outcome.ended);
  EXPECT_FALSE(EngineRan().has_value());
}

TEST_F(CarryOutChoiceTest, ASelectionOverTwoHundredCharactersIsRefusedUntilAShorterOne) {
  // C:\ + 100 + \ + 96 + \ is 201 characters; one less in the second name is 200.
  const std::string first = "C:\\" + std::string(100, 'a');
  // 3 + 100 + 1 + 96 + 1 gives 201.
  const std::string tooLong = first + "\\" + std::string(96, 'b') + "\\";
  const std::string longest = first + "\\" + std::string(95, 'c') + "\\";
  ASSERT_EQ(tooLong.size(), 201u);
  ASSERT_EQ(longest.size(), 200u);
  MakeFolders({first});
  ExpectRefusedThenTaken(tooLong, longest);
}

// The limit counts letters as the user sees them: "ä" takes two bytes and is one letter.
TEST_F(CarryOutChoiceTest, TheTwoHundredCharactersAreLettersNotBytes) {
  // Each "ä" is two bytes in UTF-8. longest has 3 + 100 + 1 + 95 + 1 = 200 letters but 3 + 100 + 1
  // + 190 + 1 = 295 bytes. The "ö" in tooLong makes 201 letters.
  std::string umlauts;
  for (int i = 0; i < 95; ++i)
    umlauts += "ä";
  const std::string first = "C:\\" + std::string(100, 'a');
  const std::string longest = first + "\\" + umlauts + "\\";
  const std::string tooLong = first + "\\" + umlauts + "ö\\";
  ASSERT_EQ(longest.size(), 295u);
  MakeFolders({first});
  ExpectRefusedThenTaken(tooLong, longest);
}

TEST_F(CarryOutChoiceTest, ASelectionMadeWithTheKeyboardIsNotTakenOver) {
  // The program files target exists, so OK installs without a question.
  MakeFolders({"C:\\Daten", "C:\\Program Files\\QVDLumorak"});
  // The keyboard moves the tree to C:\Daten, but the fields keep the program files folder, and OK
  // uses the fields.
  Play({[] { return headless::SelectInFolderTreeByKeyboard(Tree(), "C:\\Daten"); }, Look([] {
          EXPECT_EQ(headless::Control(Tree())->text, "C:\\Daten\\");
          EXPECT_EQ(ShownFields().folder, "PROGRAM FILES\\");
        }),
        Press("OK")});
  const Outcome outcome = Carry(1);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.decision.targetFolder, "C:\\PROGRAM FILES\\QVDLumorak\\");
}

// ---- Update and repair -------------------------------------------------------------------

TEST_F(CarryOutChoiceTest, AnUpdateRunsTheEngineOnTheRecordedFolderWithoutTheDialog) {
  // desktop is what the shell reports as the desktop folder; an empty text means it has none.
  struct Case {
    const char* what;
    std::int32_t choice;
    std::string desktop;  // the user's desktop as the shell names it
    bool linkOnDesktop;
    int desktopLink;
  };
  const Case cases[] = {
      {"update with a desktop link", 2, "C:\\Users\\Tester\\Desktop", true, 1},
      {"repair without", 3, "C:\\Users\\Tester\\Desktop", false, 0},
      {"refresh", 4, "C:\\Users\\Tester\\Desktop", true, 1},
      // Without a desktop folder there is nothing to look at: not the working folder either.
      {"no desktop folder", 2, "", true, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    headless::AddDrive("D:\\");
    MakeFolders({"D:\\Apps", "D:\\Apps\\QVDLumorak"});
    if (c.linkOnDesktop) {
      ASSERT_TRUE(platform::WriteWholeFile("C:\\Users\\Tester\\Desktop\\QVDLumorak.lnk", {}).Ok());
      ASSERT_TRUE(platform::WriteWholeFile("C:\\QVDLumorak.lnk", {}).Ok());
    }
    headless::SetSpecialFolder(platform::CSIDL_DESKTOP, c.desktop);
    // The record is in upper case. The expected target keeps "D:\APPS\" and replaces the last
    // segment with "QVDLumorak\".
    const Outcome outcome = Carry(c.choice, "D:\\APPS\\QVDLUMORAK\\");
    ASSERT_TRUE(outcome.ended) << c.what;
    // An update never registers the file type. A desktop link is expected only when one already
    // lies on the desktop.
    EXPECT_EQ(outcome.decision, RunEngine("D:\\APPS\\QVDLumorak\\", c.desktopLink, c.choice, 0))
        << c.what;
    EXPECT_TRUE(headless::MessageBoxes().empty()) << c.what;
    // An update must not create the target dialog at all.
    EXPECT_EQ(headless::Window(numbers::kTargetDialog), nullptr) << c.what;
  }
}

TEST_F(CarryOutChoiceTest, ARecordedFolderInTheWrongPlaceOffersANewInstallation) {
  const std::string lines =
      "Das Programm konnte nicht:\r\r- geupdatet\r- aktualisiert\r- repariert\r\r";
  const std::string offer = "Abhilfe: Neuinstallation\r\rWollen Sie jetzt neu installieren?";
  struct Case {
    const char* recorded;
    std::string question;
  };
  // A subfolder of the right folder gives the text without a colon. An empty record gives a colon
  // and an empty line. Another folder is shown on its own line.
  const Case cases[] = {
      {"D:\\APPS\\QVDLUMORAK\\OLD\\",
       lines + "werden, weil der Pfad auf einen falschen Ort verweist\r\r" + offer},
      {"", lines + "werden, weil der Pfad auf einen falschen Ort verweist:\r\r\r" + offer},
      {"C:\\PROGRAMME\\LUMORAK\\",
       lines +
           "werden, weil der Pfad auf einen falschen Ort verweist:\r\rC:\\PROGRAMME\\LUMORAK\\\r" +
           offer},
  };
  for (const Case& c : cases) {
    for (int answer : {platform::IDYES, platform::IDNO}) {
      SetUp();
      AnswerQuestionsWith(answer);
      const Outcome outcome = Carry(2, c.recorded);
      EXPECT_EQ(Boxes(), (decltype(Boxes()){{"ORDNER?", c.question}})) << c.recorded;
      EXPECT_EQ(headless::MessageBoxes()[0].flags, kQuestion);
      EXPECT_FALSE(EngineRan().has_value());
      EXPECT_EQ(install::PendingMessage(), "no message");
      // After "Ja", the process goes on, CarryOut asks for a reinstallation and the intro pictures
      // stay.
      if (answer == platform::IDYES) {
        EXPECT_FALSE(outcome.ended) << c.recorded;
        EXPECT_EQ(outcome.decision, ChoiceDecision{.action = ChoiceAction::InstallAnew});
        EXPECT_EQ(outcome.result, install::kReinstallRequested);
        EXPECT_FALSE(outcome.picturesRemoved);
      } else {
        // After "Nein", the setup ends without a refusal and removes the pictures.
        EXPECT_TRUE(outcome.ended) << c.recorded;
        EXPECT_EQ(outcome.decision, Leave());
        EXPECT_TRUE(outcome.picturesRemoved);
      }
    }
  }
}

TEST_F(CarryOutChoiceTest, AMissingRecordedFolderIsCreatedOnlyWhenTheUserAgrees) {
  const std::pair<std::string, std::string> question = {
      "ORDNER?", "Das Verzeichnis exisitiert nicht,\rsoll es erzeugt werden?"};
  const std::pair<std::string, std::string> refusal = {
      "ABBRUCH",
      "Das Verzeichnis \\QVDLumorak\\ konnte nicht\rerstellt werden. Stellen Sie sicher, "
      "das\rSie Administrationsberechtigt sind."};
  struct Case {
    int answer;
    bool refused;
    std::vector<std::pair<std::string, std::string>> boxes;
    bool installed;
  };
  const Case cases[] = {{platform::IDYES, false, {question}, true},
                        {platform::IDNO, false, {question}, false},
                        {platform::IDYES, true, {question, refusal}, false}};
  for (const Case& c : cases) {
    SetUp();
    MakeFolders({"C:\\Apps"});
    if (c.refused) headless::RefuseCreationIn("C:\\Apps");
    AnswerQuestionsWith(c.answer);
    // Choice 3 repairs into C:\APPS\QVDLUMORAK\, which does not exist yet because only C:\Apps
    // does.
    const Outcome outcome = Carry(3, "C:\\APPS\\QVDLUMORAK\\");
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(Boxes(), c.boxes) << c.answer << c.refused;
    if (c.installed) {
      // A repair offers no extras, so both are 0. The folder is created as C:\Apps\QVDLumorak.
      EXPECT_EQ(outcome.decision, RunEngine("C:\\APPS\\QVDLumorak\\", 0, 3, 0));
      EXPECT_EQ(platform::QueryPath("C:\\Apps\\QVDLumorak"), platform::PathKind::Folder);
    } else {
      EXPECT_EQ(outcome.decision, Leave(c.refused ? refusal.second : ""));
      EXPECT_FALSE(EngineRan().has_value());
      EXPECT_TRUE(outcome.picturesRemoved);
    }
  }
}

// ---- Removal and nothing -----------------------------------------------------------------

TEST_F(CarryOutChoiceTest, TheRemovalIsHandedToTheProgramInItsRecordedFolder) {
  const std::string moved =
      "Das Programm wurde verschoben und kann nicht auf diesem\rWeg entfernt werden. Starten Sie "
      "das Programm an seinem\raktuellen Ort oder verschieben Sie es an seinen Ursprung.\rDas "
      "Programm muß sich außerdem in seinem Stammordner\rbefinden. Möglicherweise haben Sie es "
      "auch manuell entfernt.";
  struct Case {
    const char* what;
    const char* recorded;
    const char* program;  // what stands there; none when null
    bool folder;
    bool handedOver;
  };
  // Only the first case hands over. The others lack the program, find a folder under its name,
  // find it outside a folder of its own, or have no record.
  const Case cases[] = {
      {"present", "C:\\PROGRAMME\\QVDLUMORAK\\", "C:\\Programme\\QVDLumorak\\qvdlumorak.exe", false,
       true},
      {"missing", "C:\\PROGRAMME\\QVDLUMORAK\\", nullptr, false, false},
      {"a folder of its name", "C:\\PROGRAMME\\QVDLUMORAK\\",
       "C:\\Programme\\QVDLumorak\\qvdlumorak.exe", true, false},
      {"outside its own folder", "C:\\PROGRAMME\\", "C:\\Programme\\qvdlumorak.exe", false, false},
      {"no record", "", "C:\\qvdlumorak.exe", false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    MakeFolders({"C:\\Programme", "C:\\Programme\\QVDLumorak"});
    if (c.program != nullptr) {
      if (c.folder) {
        MakeFolders({c.program});
      } else {
        // A small file, so the program's path exists as a file and not as a folder.
        ASSERT_TRUE(platform::WriteWholeFile(c.program, {0x4D, 0x5A}).Ok());
      }
    }
    // Choice 5 is the removal.
    const Outcome outcome = Carry(5, c.recorded);
    ASSERT_TRUE(outcome.ended) << c.what;
    EXPECT_TRUE(outcome.picturesRemoved) << c.what;
    // A handed-over removal carries the recorded folder; a refused one carries nothing.
    const ChoiceDecision removal =
        c.handedOver
            ? ChoiceDecision{.action = ChoiceAction::HandRemovalOver, .targetFolder = c.recorded}
            : ChoiceDecision{.action = ChoiceAction::RefuseRemoval};
    EXPECT_EQ(outcome.decision, removal) << c.what;
    if (c.handedOver) {
      EXPECT_TRUE(headless::MessageBoxes().empty());
      ASSERT_EQ(headless::ProgramStarts().size(), 1u);
      const headless::ProgramStart& start = headless::ProgramStarts()[0];
      // The program is started from the recorded folder in its recorded spelling, with "UnInstall"
      // and that folder as its working folder.
      EXPECT_EQ(start.file, "C:\\PROGRAMME\\QVDLUMORAK\\qvdlumorak.exe");
      EXPECT_EQ(start.argument, "UnInstall");
      EXPECT_EQ(start.workingFolder, "C:\\PROGRAMME\\QVDLUMORAK\\");
    } else {
      EXPECT_TRUE(headless::ProgramStarts().empty()) << c.what;
      // Every refused case shows the same single ABBRUCH box.
      EXPECT_EQ(Boxes(), (decltype(Boxes()){{"ABBRUCH", moved}})) << c.what;
      EXPECT_EQ(headless::MessageBoxes()[0].flags, kRefusal);
    }
  }
}

TEST_F(CarryOutChoiceTest, NoChoiceReturnsAtOnceWithNothingShown) {
  // Values outside 1 to 8 decide nothing. The process goes on, CarryOut returns 0 and nothing is
  // shown or removed.
  for (std::int32_t choice : {0, 9, 81, -1}) {
    SetUp();
    const Outcome outcome = Carry(choice, "C:\\PROGRAMME\\QVDLUMORAK\\");
    EXPECT_FALSE(outcome.ended) << choice;
    EXPECT_EQ(outcome.decision, ChoiceDecision{}) << choice;
    EXPECT_EQ(outcome.result, 0) << choice;
    EXPECT_FALSE(outcome.picturesRemoved) << choice;
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(headless::Window(numbers::kTargetDialog), nullptr);
  }
}

// ---- The whole run -----------------------------------------------------------------------

// An update the recorded folder does not allow turns, with the user's Ja, into a new
// installation with both extras offered and ticked, as the wizard's choice 8 would.
TEST_F(CarryOutChoiceTest, JaToTheWrongPlaceLeadsToANewInstallationWithBothBoxesTicked) {
  for (int answer : {platform::IDYES, platform::IDNO}) {
    SetUp();
    // The record points SetPath to C:\Woanders\, which the update refuses as the wrong place.
    ASSERT_EQ(toolkit::RegistryCreateKey(platform::HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
    for (const auto& [name, value] :
         {std::pair<const char*, const char*>{"Version", "V001.001.017"},
          {"Versdat", "30.12.2012"},
          {"SetPath", "C:\\Woanders\\"}}) {
      toolkit::RegistryWriteText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, name, value);
    }
    MakeFolders({"C:\\Program Files\\QVDLumorak"});
    AnswerQuestionsWith(answer);
    // Whole wizard: look, choose the update and press Weiter. After a "Ja", the target dialog
    // opens with both boxes ticked. After "Nein", the later steps are never used.
    Play({fixture::Look(), fixture::ClickOn("UpDate installieren"), fixture::ClickOn("Weiter"),
          Look([] {
            for (const char* box : {"Desktop Link erstellen", "Dateityp anmelden"}) {
              const auto* control = headless::Control(InDialog(ControlKind::CheckBox, box));
              EXPECT_EQ(control->state, 1) << box;
              EXPECT_TRUE(control->enabled) << box;
            }
          }),
          Press("OK")});
    // The driver runs wizard and dispatch end to end here, instead of Carry.
    const auto outcome = headless::RunProcess(driver::RunSetup);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].title, "ORDNER?");
    if (answer == platform::IDYES) {
      // After "Ja", the choice is rewritten to 8 and the engine installs into program files with
      // both extras.
      EXPECT_EQ(core::Setup().installChoice, 8);
      EXPECT_EQ(EngineRan(), (Engine("C:\\PROGRAM FILES\\QVDLumorak\\", 1, 8, 1)));
    } else {
      // After "Nein", the choice stays the update's 2, and neither the engine nor the dialog runs.
      EXPECT_EQ(core::Setup().installChoice, 2);
      EXPECT_FALSE(EngineRan().has_value());
      EXPECT_EQ(headless::Window(numbers::kTargetDialog), nullptr);
    }
  }
}

}  // namespace
