// The wizard as its user meets it: the scripted user looks at the windows that are shown, clicks
// the option beside a text or the button of a text, and the test sees what the wizard returns.
#include "wizard/setup_wizard.h"

#include <optional>
#include <string>
#include <vector>

#include "headless_test.h"
#include "platform/pictures.h"
#include "toolkit/resource_numbers.h"
#include "wizard/choice.h"
#include "wizard_user.h"

namespace {

using platform::ControlKind;
using platform::EventKind;
using wizard::WizardChoice;

// Shown when the version numbers are equal and the installed date is later than the setup's, as
// the older setup date row shows. The \r\r breaks are part of the text a lookup must match.
constexpr const char* kOlderSetupDate =
    "Das Setupdatum ist jünger als das der bereits installierten Version und die "
    "Versionsnummer ist gleich der Installierten.\r\rDer Vorgang wird abgebrochen.";
// Shown when the installed number is higher, whatever the dates are.
constexpr const char* kOlderSetupVersion =
    "Die Setupversion ist älter als eine bereits installierte Version.\r\rDer Vorgang wird "
    "abgebrochen.";
// Shown when the setup's number is higher but the installed date is later.
constexpr const char* kNewerVersionOlderDate =
    "Das Setupdatum ist jünger als das der bereits installierten Version und die "
    "Versionsnummer ist größer als die Installierte.\r\rDer Vorgang wird abgebrochen.";

// The defaults describe a machine with nothing installed; Run passes each field to RunSetupWizard
// unchanged.
struct Arguments {
  // Shown as 001.001.018: millions, thousands and units, three digits each, so 1000999 becomes
  // 001.000.999.
  std::int32_t setupVersion = 1001018;
  // Day, month, year with dots. The rows treat another form, such as 2012-12-31, as unreadable and
  // offer only a new installation.
  std::string setupDate = "31.12.2012";
  // 0, or an empty date, counts as nothing installed, and then only install is enabled.
  std::int32_t installedVersion = 0;
  std::string installedDate;
  // Clamped to 0 to 255 before the gradient is drawn; 252 and 0 give the corner colours checked in
  // the gradient rows' first case.
  int topColourIndex = 252;
  int bottomColourIndex = 0;
  // 1 disables uninstall while update stays enabled.
  int uninstallLocked = 0;
  // Allowed only as exactly 1: with 2, a ticked box leaves the choice at Install.
  int desktopLinkAllowed = 1;
  int fileTypeAllowed = 1;
};

using fixture::ClickOn;
using fixture::Look;
using fixture::Meant;
using fixture::Step;
constexpr auto ShownWindow = fixture::ShownWizardWindow;

// A 0 from Meant reads as disabled, so a text with no control behind it fails the expectation
// rather than the lookup.
bool Enabled(const std::string& text) {
  const platform::ControlId control = Meant(text);
  return control != 0 && platform::IsControlEnabled(control);
}

// Same guard as Enabled; visibility is read from the headless record.
bool Visible(const std::string& text) {
  const platform::ControlId control = Meant(text);
  return control != 0 && headless::Control(control)->visible;
}

// The choice starts as Cancelled, which is also what a run that never returned leaves, so returned
// has to be checked alongside it.
struct Outcome {
  WizardChoice choice = wizard::Cancelled;
  // Set only after RunSetupWizard came back inside the process. False means the process ended
  // another way, and failure then says how.
  bool returned = false;
  std::string failure;
  // Read right after the wizard returns. Every choice that goes ahead leaves the main window open,
  // while cancelling closes it.
  bool mainWindowOpen = false;
};

class SetupWizardTest : public HeadlessTest {
 protected:
  // A fresh machine and program for the next case of a table.
  void Restart() { SetUp(); }

  // Runs the wizard in the program's process and notes what it leaves when it returns.
  static Outcome Run(const Arguments& a, std::vector<Step> steps) {
    // The scripted user's steps are queued before the run starts, since Run does not come back
    // until the wizard's process has ended.
    fixture::PlaySteps(std::move(steps));
    Outcome outcome;
    // The lambda writes outcome by reference from inside the process; outcome is read only once
    // RunProcess has returned.
    const headless::ProcessOutcome process = headless::RunProcess([&] {
      outcome.choice = wizard::RunSetupWizard({
          .productName = "QVDLumorak",
          .setupVersionNumber = a.setupVersion,
          .setupVersionDate = a.setupDate,
          .authorName = "Eirik Nordavik",
          .webAddress = "www.nordavik.example",
          .licenceText = "Lizenztext",
          .installedVersionNumber = a.installedVersion,
          .installedVersionDate = a.installedDate,
          .topColourIndex = a.topColourIndex,
          .bottomColourIndex = a.bottomColourIndex,
          .uninstallLocked = a.uninstallLocked,
          .desktopLinkAllowed = a.desktopLinkAllowed,
          .fileTypeAllowed = a.fileTypeAllowed,
      });
      outcome.returned = true;
      outcome.mainWindowOpen = platform::IsWindowOpen(numbers::kWizardMainWindow);
    });
    outcome.failure = process.failure;
    return outcome;
  }
};

TEST_F(SetupWizardTest, ShowsAHiddenMainWindowAndTheDialogWithTheFactsOfBothVersions) {
  Arguments a;
  // Lower in number and earlier in date than the setup, so the dialog offers an update and shows
  // the facts of both versions.
  a.installedVersion = 1000999;
  a.installedDate = "01.02.2011";
  const Outcome outcome =
      Run(a, {Look(), Look([] {
                const headless::WindowRecord& main = *headless::Window(numbers::kWizardMainWindow);
                EXPECT_TRUE(main.open);
                // Opened but kept hidden by kWindowHidden. It owns the dialog and the licence
                // window but is not itself seen.
                EXPECT_FALSE(main.visible);
                EXPECT_EQ(main.title, "SETUP - QVDLumorak");
                // 960 by 720, the size of the gradient picture whose last pixel the gradient test
                // reads at 959, 719.
                EXPECT_EQ(main.layout.innerWidth, 960);
                EXPECT_EQ(main.layout.innerHeight, 720);
                EXPECT_EQ(main.layout.style,
                          platform::kWindowSystemMenu | platform::kWindowSizingBorder |
                              platform::kWindowCentred | platform::kWindowHidden);

                // Asserted, since the record taken next is dereferenced.
                ASSERT_EQ(ShownWindow(), numbers::kWizardDialog);
                const headless::WindowRecord& dialog = *headless::Window(numbers::kWizardDialog);
                EXPECT_EQ(dialog.title, "SETUP - QVDLumorak");
                EXPECT_EQ(dialog.layout.innerWidth, 500);
                EXPECT_EQ(dialog.layout.innerHeight, 390);
                EXPECT_EQ(dialog.layout.style, platform::kWindowCaption | platform::kWindowCentred);
                EXPECT_EQ(dialog.layout.owner, numbers::kWizardMainWindow);
                EXPECT_EQ(dialog.background, main.background)
                    << "the gradient is every window's background";

                // Tabs and the dots in the version are part of each text, and each text must be a
                // visible label of the dialog.
                for (const char* text :
                     {"Programm: QVDLumorak", "Setup-Version\t\t: 001.001.018",
                      "Versionsdatum\t: 31.12.2012", "Copyright Eirik Nordavik",
                      "Installierte Version\t: 001.000.999", "Versionsdatum\t: 01.02.2011",
                      "Bitte eine Option wählen ...", "installieren", "UpDate installieren",
                      "deinstalieren", "Desktop Shortcut?", "Dateityp registrieren?",
                      "www.nordavik.example"}) {
                  const platform::ControlId label =
                      headless::FindControl(numbers::kWizardDialog, ControlKind::Label, text);
                  ASSERT_NE(label, 0) << text;
                  EXPECT_TRUE(headless::Control(label)->visible) << text;
                }
                // The two buttons are found by their captions.
                EXPECT_NE(Meant("Weiter"), 0);
                EXPECT_NE(Meant("Abbruch"), 0);
              }),
              ClickOn("Abbruch")});
  EXPECT_TRUE(outcome.returned) << outcome.failure;
  EXPECT_EQ(outcome.choice, wizard::Cancelled);
  EXPECT_FALSE(outcome.mainWindowOpen) << "Abbruch closes the main window";
}

// One control of a page as the user finds it: kind, place, text, font, the panel that holds it
// (its index in the page; -1: the window itself), a white background, and whether it is shown
// and can be used when the page is first seen.
struct PageControl {
  // Coordinates are relative to the holder: the panel where one is given, the window otherwise.
  ControlKind kind;
  int x, y, width, height;
  std::string text;
  std::optional<headless::FontRecord> font;
  // An index into the same page table, not a control id; ExpectPage turns it into the id of the
  // control made at that index.
  int panel = -1;
  bool white = false;
  bool visible = true;
  bool enabled = true;
};

// Compares the window's controls, in the order they were made, with the table row by row. The
// count is asserted first so each index reaches a row.
void ExpectPage(platform::WindowNumber window, const std::vector<PageControl>& expected) {
  constexpr platform::Colour kWhite{255, 255, 255};
  const std::vector<platform::ControlId> ids = headless::ControlsOf(window);
  ASSERT_EQ(ids.size(), expected.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Puts the index into every failure, pointing at the table row.
    SCOPED_TRACE(i);
    const headless::ControlRecord& control = *headless::Control(ids[i]);
    const PageControl& e = expected[i];
    EXPECT_EQ(control.layout.kind, e.kind);
    EXPECT_EQ(control.layout.x, e.x);
    EXPECT_EQ(control.layout.y, e.y);
    EXPECT_EQ(control.layout.width, e.width);
    EXPECT_EQ(control.layout.height, e.height);
    EXPECT_EQ(control.text, e.text);
    EXPECT_EQ(control.font, e.font);
    // -1 expects 0, the window itself as holder.
    EXPECT_EQ(control.panel, e.panel < 0 ? 0 : ids[static_cast<std::size_t>(e.panel)]);
    // Only pure white sets white; any other colour counts as not white.
    EXPECT_EQ(control.background == kWhite, e.white);
    EXPECT_EQ(control.visible, e.visible);
    EXPECT_EQ(control.enabled, e.enabled);
  }
}

// Every control of the options page and of the licence window, in the order they are made, with
// the fonts at 96 pixels per inch. Nothing is installed: only "installieren" is offered.
TEST_F(SetupWizardTest, ThePagesHoldTheirControlsInTheirPlacesTextsAndFonts) {
  // Sizes at 96 pixels per inch; the font test checks the same places at 120.
  const headless::FontRecord body{"Arial", 9, platform::kFontPlain};
  const headless::FontRecord bold{"Arial", 10, platform::kFontBold};
  const headless::FontRecord base{"Arial", 8, platform::kFontPlain};
  // Index 1 is the white panel that holds most of the page. Index 10 is a panel hidden at first
  // that holds, at index 11, the bold label a refusal is written into. With nothing installed,
  // update, uninstall and both boxes start disabled.
  const std::vector<PageControl> optionPage = {
      {ControlKind::PictureBox, 0, 0, 128, 350, "", body},
      {ControlKind::Panel, 130, 0, 369, 350, "", body, -1, true},
      {ControlKind::Label, 4, 6, 350, 18, "Programm: QVDLumorak", body, 1, true},
      {ControlKind::GroupFrame, 2, 20, 364, 70, "", body, 1},
      {ControlKind::Label, 10, 30, 350, 18, "Setup-Version\t\t: 001.001.018", body, 1, true},
      {ControlKind::Label, 10, 50, 350, 18, "Versionsdatum\t: 31.12.2012", body, 1, true},
      {ControlKind::Label, 10, 70, 350, 18, "Copyright Eirik Nordavik", body, 1, true},
      {ControlKind::GroupFrame, 2, 90, 364, 50, "", body, 1},
      {ControlKind::Label, 10, 100, 350, 18,
       "Installierte Version\t: nicht angegeben / installiert", body, 1, true},
      {ControlKind::Label, 10, 120, 350, 18, "Versionsdatum\t: --.--.----", body, 1, true},
      {ControlKind::Panel, 6, 160, 356, 100, "", body, 1, false, false},
      {ControlKind::Label, 6, 8, 340, 82, "", bold, 10},
      {ControlKind::GroupFrame, 2, 148, 364, 149, "", body, 1},
      {ControlKind::RadioOption, 10, 160, 14, 14, "", body, 1},
      {ControlKind::RadioOption, 10, 184, 14, 14, "", body, 1, false, true, false},
      {ControlKind::RadioOption, 10, 208, 14, 14, "", body, 1, false, true, false},
      {ControlKind::Label, 30, 160, 300, 18, "installieren", body, 1, true},
      {ControlKind::Label, 30, 184, 300, 18, "UpDate installieren", body, 1, true},
      {ControlKind::Label, 30, 208, 300, 18, "deinstalieren", body, 1, true},
      {ControlKind::GroupFrame, 5, 221, 358, 37, "", body, 1},
      {ControlKind::CheckBox, 10, 234, 14, 14, "", body, 1, false, true, false},
      {ControlKind::CheckBox, 160, 234, 14, 14, "", body, 1, false, true, false},
      {ControlKind::Label, 30, 234, 130, 14, "Desktop Shortcut?", body, 1, true},
      {ControlKind::Label, 180, 234, 130, 14, "Dateityp registrieren?", body, 1, true},
      {ControlKind::Label, 4, 140, 200, 14, "Bitte eine Option wählen ...", body, 1, true},
      {ControlKind::Label, 4, 364, 300, 14, "www.nordavik.example", base},
      {ControlKind::Button, 320, 358, 80, 26, "Weiter", body},
      {ControlKind::Button, 418, 358, 80, 26, "Abbruch", body},
  };
  // Index 0 is the panel that holds the two texts; the buttons and the centred web label sit on
  // the window itself.
  const std::vector<PageControl> licencePage = {
      {ControlKind::Panel, 4, 4, 492, 290, "", bold},
      {ControlKind::Label, 10, 10, 470, 40,
       "Diese Programm ist unter deutschem Recht entstanden. Bei Problemen und Wünschen wenden "
       "Sie sich bitte an den Autor der Software.",
       bold, 0},
      {ControlKind::RichText, 10, 60, 470, 220, "Lizenztext", bold, 0},
      {ControlKind::Button, 4, 300, 100, 24, "Akzeptieren", bold},
      {ControlKind::Button, 396, 300, 100, 24, "Abbruch", bold},
      {ControlKind::CentredLabel, 110, 302, 280, 14, "www.nordavik.example", base},
  };
  // Picking install first makes Weiter lead to the licence window, which is checked before
  // Akzeptieren returns Install.
  const Outcome outcome =
      Run({}, {Look(), Look([&] { ExpectPage(numbers::kWizardDialog, optionPage); }),
               ClickOn("installieren"), ClickOn("Weiter"),
               Look([&] { ExpectPage(numbers::kLicenceWindow, licencePage); }),
               ClickOn("Akzeptieren")});
  EXPECT_EQ(outcome.choice, wizard::Install) << outcome.failure;
}

TEST_F(SetupWizardTest, ThePageIsBuiltAtTheFirstEventAfterTheDialogOpened) {
  const Outcome outcome =
      Run({}, {Look([] {
                 // At the first event the dialog is already shown but still has no controls.
                 EXPECT_TRUE(headless::Window(numbers::kWizardDialog)->visible);
                 EXPECT_TRUE(headless::ControlsOf(numbers::kWizardDialog).empty()) << "still empty";
               }),
               Look([] { EXPECT_FALSE(headless::ControlsOf(numbers::kWizardDialog).empty()); }),
               ClickOn("Abbruch")});
  EXPECT_TRUE(outcome.returned) << outcome.failure;
}

// What the comparison of the installed copy with the setup (001.001.018 of 31.12.2012) offers.
TEST_F(SetupWizardTest, TheComparisonDecidesWhichOptionsRemainOrRefuses) {
  struct Case {
    const char* what;
    std::int32_t installedVersion;
    const char* installedDate;
    int uninstallLocked;
    bool install, update, uninstall;  // enabled
    // The update option's label, which reads as the repair text when the versions are equal.
    const char* updateLabel;
    const char* refusal;  // null: the options stay
  };
  const char* kUpdate = "UpDate installieren";
  const char* kRepair = "reparieren (Setup-Version gleich der installierten)";
  // Rows in order: missing or unreadable facts, equal numbers that offer repair, a higher setup
  // number that offers update, then the refusals.
  const Case cases[] = {
      {"nothing recorded", 0, "", 0, true, false, false, kUpdate, nullptr},
      {"a date without version", 0, "31.12.2012", 0, true, false, false, kUpdate, nullptr},
      {"a version without date", 1001018, "", 0, true, false, false, kUpdate, nullptr},
      {"an unreadable date", 1001018, "2012-12-31", 0, true, false, false, kUpdate, nullptr},
      {"same build", 1001018, "31.12.2012", 0, false, true, true, kRepair, nullptr},
      {"newer setup date", 1001018, "30.12.2012", 0, false, true, true, kRepair, nullptr},
      {"same build, uninstall locked", 1001018, "31.12.2012", 1, false, true, false, kRepair,
       nullptr},
      {"newer setup version", 1001017, "31.12.2012", 0, false, true, true, kUpdate, nullptr},
      {"newer setup version and date", 1000000, "01.01.2008", 0, false, true, true, kUpdate,
       nullptr},
      {"older setup date", 1001018, "01.01.2013", 0, false, false, false, nullptr, kOlderSetupDate},
      {"older setup version", 1001019, "31.12.2012", 0, false, false, false, nullptr,
       kOlderSetupVersion},
      {"older setup version, older installed date", 2000000, "01.01.2000", 0, false, false, false,
       nullptr, kOlderSetupVersion},
      {"newer version, older date", 1001017, "01.01.2013", 0, false, false, false, nullptr,
       kNewerVersionOlderDate},
  };
  for (const Case& c : cases) {
    // Restart calls SetUp again so each row meets a fresh machine.
    Restart();
    Arguments a;
    a.installedVersion = c.installedVersion;
    a.installedDate = c.installedDate;
    a.uninstallLocked = c.uninstallLocked;
    // The page is built at the first look and read at the second.
    const Outcome outcome = Run(
        a,
        {Look(), Look(), Look([&c] {
           SCOPED_TRACE(c.what);
           const platform::WindowNumber dialog = numbers::kWizardDialog;
           // 0 when the row expects no refusal; otherwise the label holding the refusal text.
           const platform::ControlId message =
               c.refusal ? headless::FindControl(dialog, ControlKind::Label, c.refusal) : 0;
           if (c.refusal == nullptr) {
             EXPECT_EQ(Enabled("installieren"), c.install);
             EXPECT_EQ(Enabled(c.updateLabel), c.update);
             EXPECT_EQ(Enabled("deinstalieren"), c.uninstall);
             // No colour hook is expected on the dialog unless a refusal is shown.
             EXPECT_FALSE(headless::Window(dialog)->hooked);
             return;
           }
           ASSERT_NE(message, 0) << "the refusal is shown";
           const headless::ControlRecord& label = *headless::Control(message);
           // The refusal's panel is the one hidden at first on the options page; a refusal makes
           // it visible.
           EXPECT_TRUE(headless::Control(label.panel)->visible) << "its panel is shown";
           // Both the control Meant finds for each text and the text's own label must be hidden,
           // so neither an option nor its text stays on screen.
           for (const char* hidden : {"installieren", "UpDate installieren", "deinstalieren",
                                      "Desktop Shortcut?", "Dateityp registrieren?"}) {
             EXPECT_FALSE(Visible(hidden)) << hidden;
             const platform::ControlId text =
                 headless::FindControl(dialog, ControlKind::Label, hidden);
             EXPECT_FALSE(headless::Control(text)->visible) << hidden;
           }
           EXPECT_TRUE(headless::Control(headless::FindControl(dialog, ControlKind::Label,
                                                               "Bitte eine Option wählen ..."))
                           ->visible);
           // With every option gone nothing can be chosen, so Weiter stays disabled and only
           // Abbruch leads out.
           EXPECT_FALSE(Enabled("Weiter")) << "nothing to go on with";
           EXPECT_TRUE(Enabled("Abbruch"));
           // Asks the dialog's colour hook as drawing the refusal label would. It answers with
           // transparent text in 255, 0, 255 on a brush that must still exist and carry the
           // checked colour.
           const platform::StaticColourAnswer colours = headless::AskColourHook(dialog, message);
           EXPECT_TRUE(colours.handled);
           EXPECT_TRUE(colours.transparentText);
           EXPECT_EQ(colours.textColour, (platform::Colour{255, 0, 255}));
           ASSERT_TRUE(headless::LiveBrush(colours.brush).has_value());
           EXPECT_EQ(headless::LiveBrush(colours.brush)->colour, (platform::Colour{225, 245, 170}));
           // Other controls, Abbruch here, are left to the default drawing.
           EXPECT_FALSE(headless::AskColourHook(dialog, Meant("Abbruch")).handled);
         }),
         ClickOn("Abbruch")});
    EXPECT_TRUE(outcome.returned) << c.what << ": " << outcome.failure;
    EXPECT_EQ(outcome.choice, wizard::Cancelled) << c.what;
  }
}

// What "Weiter" gives for each selection and state of the boxes; new installations pass the
// licence window first.
TEST_F(SetupWizardTest, WeiterReturnsTheChoiceOfTheSelectedOptionAndBoxes) {
  struct Case {
    const char* what;
    std::int32_t installedVersion;
    const char* installedDate;
    int desktopLinkAllowed, fileTypeAllowed;
    // Texts clicked in order before Weiter. A second click on a box's text unticks it, and a later
    // option replaces an earlier one.
    std::vector<std::string> clicks;
    WizardChoice expected;
  };
  const Case cases[] = {
      {"install", 0, "", 1, 1, {"installieren"}, wizard::Install},
      {"desktop link",
       0,
       "",
       1,
       1,
       {"installieren", "Desktop Shortcut?"},
       wizard::InstallWithDesktopLink},
      {"file type",
       0,
       "",
       1,
       1,
       {"installieren", "Dateityp registrieren?"},
       wizard::InstallWithFileType},
      {"both",
       0,
       "",
       1,
       1,
       {"installieren", "Desktop Shortcut?", "Dateityp registrieren?"},
       wizard::InstallWithBoth},
      {"both, file type unticked",
       0,
       "",
       1,
       1,
       {"installieren", "Desktop Shortcut?", "Dateityp registrieren?", "Dateityp registrieren?"},
       wizard::InstallWithDesktopLink},
      {"desktop link not allowed",
       0,
       "",
       0,
       1,
       {"installieren", "Desktop Shortcut?", "Dateityp registrieren?"},
       wizard::InstallWithFileType},
      {"allowed only as exactly 1",
       0,
       "",
       2,
       2,
       {"installieren", "Desktop Shortcut?", "Dateityp registrieren?"},
       wizard::Install},
      {"update", 1001017, "31.12.2012", 1, 1, {"UpDate installieren"}, wizard::Update},
      {"repair",
       1001018,
       "31.12.2012",
       1,
       1,
       {"reparieren (Setup-Version gleich der installierten)"},
       wizard::Repair},
      {"uninstall", 1001018, "31.12.2012", 1, 1, {"deinstalieren"}, wizard::Uninstall},
      {"update, then uninstall",
       1001017,
       "30.12.2012",
       1,
       1,
       {"UpDate installieren", "deinstalieren"},
       wizard::Uninstall},
  };
  for (const Case& c : cases) {
    Restart();
    Arguments a;
    a.installedVersion = c.installedVersion;
    a.installedDate = c.installedDate;
    a.desktopLinkAllowed = c.desktopLinkAllowed;
    a.fileTypeAllowed = c.fileTypeAllowed;
    std::vector<Step> steps = {Look()};
    for (const std::string& text : c.clicks)
      steps.push_back(ClickOn(text));
    steps.push_back(ClickOn("Weiter"));
    // The test needs WizardChoice ordered so that the install-with values lie from
    // InstallWithDesktopLink upward, while Update, Repair and Uninstall lie below it.
    const bool newInstallation =
        c.expected == wizard::Install || c.expected >= wizard::InstallWithDesktopLink;
    if (newInstallation) {
      // Only a new installation passes the licence window, so only then does Akzeptieren come
      // before the choice returns.
      steps.push_back(ClickOn("Akzeptieren"));
    }
    const Outcome outcome = Run(a, steps);
    EXPECT_TRUE(outcome.returned) << c.what << ": " << outcome.failure;
    EXPECT_EQ(outcome.choice, c.expected) << c.what;
    EXPECT_TRUE(outcome.mainWindowOpen) << c.what << ": window 0 stays to own what follows";
    const headless::WindowRecord* licence = headless::Window(numbers::kLicenceWindow);
    // A null record means the licence window was never opened in this run.
    EXPECT_EQ(licence != nullptr, newInstallation) << c.what << ": the licence window was shown";
  }
}

// The options and boxes have no text of their own: each is named by its label for screen
// readers, also once the label changes, and a click on the label picks it as a click on the box
// does, but not while the box is disabled.
TEST_F(SetupWizardTest, ALabelNamesItsBoxAndAClickOnItPicksIt) {
  // Clicks the label itself, not the box Meant would pick, in whatever window is shown when the
  // step runs.
  const auto clickLabel = [](const std::string& text) -> Step {
    return [text] {
      return headless::Click(headless::FindControl(ShownWindow(), ControlKind::Label, text));
    };
  };
  const auto named = [](const std::string& box, const std::string& name) {
    const headless::ControlRecord* control = headless::Control(Meant(box));
    ASSERT_NE(control, nullptr) << box;
    EXPECT_EQ(control->accessibleName, name) << box;
  };
  // The page is built at the first event after the dialog opened.
  Outcome outcome =
      Run({}, {Look(), Look([&] {
                 for (const char* text : {"installieren", "UpDate installieren", "deinstalieren",
                                          "Desktop Shortcut?", "Dateityp registrieren?"}) {
                   // Each box's accessible name equals its label text.
                   named(text, text);
                 }
               }),
               clickLabel("deinstalieren"),
               Look([] { EXPECT_EQ(platform::ControlState(Meant("deinstalieren")), 0); }),
               clickLabel("installieren"), clickLabel("Dateityp registrieren?"), ClickOn("Weiter"),
               ClickOn("Akzeptieren")});
  EXPECT_EQ(outcome.choice, wizard::InstallWithFileType) << outcome.failure;

  Restart();
  Arguments same;
  same.installedVersion = 1001018;
  same.installedDate = "31.12.2012";
  const std::string repair = "reparieren (Setup-Version gleich der installierten)";
  // With equal versions the update option's label becomes the repair text, and the option's name
  // must follow it. A click on the changed label picks repair, and Weiter returns it without a
  // licence window.
  outcome = Run(
      same, {Look(), Look([&] { named(repair, repair); }), clickLabel(repair), ClickOn("Weiter")});
  EXPECT_EQ(outcome.choice, wizard::Repair) << outcome.failure;
}

// The keyboard alone: Enter presses "Weiter" and "Akzeptieren", Escape each window's "Abbruch";
// a disabled "Weiter" does not take Enter.
TEST_F(SetupWizardTest, EnterAndEscapePressTheButtonsOfADialog) {
  // Sends the key to the window shown when the step runs, so a second Enter reaches the licence
  // window once Weiter has opened it.
  const auto key = [](int code) -> Step {
    return [code] { return headless::KeyPress(ShownWindow(), code); };
  };
  constexpr int kEnter = platform::kKeyEnter;
  constexpr int kEscape = platform::kKeyEscape;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    WizardChoice choice;
    bool mainWindowOpen;
  };
  std::vector<Case> cases;
  // The first Enter presses Weiter on the options page and the second presses Akzeptieren in the
  // licence window.
  cases.push_back({"Enter, Enter",
                   {Look(), ClickOn("installieren"), key(kEnter), key(kEnter)},
                   wizard::Install,
                   true});
  cases.push_back({"Enter with both extras",
                   {Look(), ClickOn("installieren"), ClickOn("Desktop Shortcut?"),
                    ClickOn("Dateityp registrieren?"), key(kEnter), key(kEnter)},
                   wizard::InstallWithBoth,
                   true});
  // Escape on the options page cancels, and the main window closes with it.
  cases.push_back({"Escape in the wizard", {Look(), key(kEscape)}, wizard::Cancelled, false});
  cases.push_back({"Escape in the licence window",
                   {Look(), ClickOn("installieren"), key(kEnter), key(kEscape)},
                   wizard::Cancelled,
                   false});
  // Enter with Weiter disabled leaves the dialog where it was; Abbruch then ends the run.
  cases.push_back(
      {"Enter before a choice",
       {Look(), Look(), Look([] { EXPECT_FALSE(Enabled("Weiter")); }), key(kEnter),
        Look([] { EXPECT_EQ(ShownWindow(), numbers::kWizardDialog) << "Weiter is disabled"; }),
        ClickOn("Abbruch")},
       wizard::Cancelled,
       false});
  // Non-const so each row's steps can be moved into Run.
  for (Case& c : cases) {
    Restart();
    const Outcome outcome = Run({}, std::move(c.steps));
    EXPECT_TRUE(outcome.returned) << c.what << outcome.failure;
    EXPECT_EQ(outcome.choice, c.choice) << c.what;
    EXPECT_EQ(outcome.mainWindowOpen, c.mainWindowOpen) << c.what;
  }
}

TEST_F(SetupWizardTest, TheLicenceWindowShowsTheTextAndItsAbbruchCancels) {
  const auto licencePage = [] {
    ASSERT_EQ(ShownWindow(), numbers::kLicenceWindow);
    const headless::WindowRecord& licence = *headless::Window(numbers::kLicenceWindow);
    EXPECT_EQ(licence.title, "LIZENZVEREINBARUNG");
    EXPECT_EQ(licence.layout.innerWidth, 500);
    EXPECT_EQ(licence.layout.innerHeight, 330);
    EXPECT_EQ(licence.layout.style, platform::kWindowCaption | platform::kWindowCentred);
    EXPECT_EQ(licence.layout.owner, numbers::kWizardMainWindow);
    // Going on to the licence window hides the dialog.
    EXPECT_FALSE(headless::Window(numbers::kWizardDialog)->visible) << "the dialog is hidden";
    EXPECT_NE(headless::FindControl(numbers::kLicenceWindow, ControlKind::RichText, "Lizenztext"),
              0);
    EXPECT_NE(headless::FindControl(numbers::kLicenceWindow, ControlKind::CentredLabel,
                                    "www.nordavik.example"),
              0);
    EXPECT_NE(Meant("Akzeptieren"), 0);
  };
  const Outcome outcome = Run({}, {Look(), ClickOn("installieren"), ClickOn("Weiter"),
                                   Look(licencePage), ClickOn("Abbruch")});
  EXPECT_TRUE(outcome.returned) << outcome.failure;
  EXPECT_EQ(outcome.choice, wizard::Cancelled);
  EXPECT_FALSE(outcome.mainWindowOpen);
  // Abbruch in the licence window closes it along with the main window.
  EXPECT_FALSE(headless::Window(numbers::kLicenceWindow)->open);
}

TEST_F(SetupWizardTest, WeiterBeforeTheFirstLookAtTheOptionsReturnsNothingChosen) {
  // Weiter comes as the second step with no option picked. The run ends Cancelled and the licence
  // window is never made.
  const Outcome outcome = Run({}, {Look(), ClickOn("Weiter")});
  EXPECT_TRUE(outcome.returned) << outcome.failure;
  EXPECT_EQ(outcome.choice, wizard::Cancelled);
  EXPECT_EQ(headless::Window(numbers::kLicenceWindow), nullptr);
}

TEST_F(SetupWizardTest, OnlyACloseRequestForTheMainWindowEndsTheWizard) {
  // Close requests for the dialog and the licence window are ignored, as the Looks after them
  // show. The main window's request ends the run and closes all three windows.
  const Outcome outcome =
      Run({}, {Look(), [] { return headless::CloseRequestFor(numbers::kWizardDialog); },
               Look([] { EXPECT_TRUE(headless::Window(numbers::kWizardDialog)->visible); }),
               ClickOn("installieren"), ClickOn("Weiter"),
               [] { return headless::CloseRequestFor(numbers::kLicenceWindow); },
               Look([] { EXPECT_EQ(ShownWindow(), numbers::kLicenceWindow); }),
               [] { return headless::CloseRequestFor(numbers::kWizardMainWindow); }});
  EXPECT_TRUE(outcome.returned) << outcome.failure;
  EXPECT_EQ(outcome.choice, wizard::Cancelled);
  for (platform::WindowNumber number :
       {numbers::kWizardMainWindow, numbers::kWizardDialog, numbers::kLicenceWindow}) {
    EXPECT_FALSE(headless::Window(number)->open) << number;
  }
}

TEST_F(SetupWizardTest, ControlsUseTheFontsOfTheirPlaceScaledToTheScreen) {
  // 120 pixels per inch scales the 96-per-inch sizes by 96/120, so 9 becomes 7.2 and is set as 7.
  headless::SetPixelsPerInch(120);
  const auto fontOf = [](platform::WindowNumber window, ControlKind kind, const char* text) {
    return headless::Control(headless::FindControl(window, kind, text))->font;
  };
  const headless::FontRecord body{"Arial", 7, platform::kFontPlain};  // 9 x 0.8
  const headless::FontRecord bold{"Arial", 8, platform::kFontBold};   // 10 x 0.8
  const headless::FontRecord base{"Arial", 6, platform::kFontPlain};  // 8 x 0.8, halves to even
  Arguments a;
  // A higher installed number brings the refusal, whose bold label is checked at this density.
  a.installedVersion = 1001019;
  a.installedDate = "31.12.2012";
  const Outcome outcome =
      Run(a, {Look(), Look([&] {
                const platform::WindowNumber dialog = numbers::kWizardDialog;
                EXPECT_EQ(fontOf(dialog, ControlKind::Label, "installieren"), body);
                EXPECT_EQ(fontOf(dialog, ControlKind::Button, "Weiter"), body);
                EXPECT_EQ(fontOf(dialog, ControlKind::Label, kOlderSetupVersion), bold);
                EXPECT_EQ(fontOf(dialog, ControlKind::Label, "www.nordavik.example"), base);
                // The large font is loaded at 16 points, bold, italic and underlined, though no
                // control checked here uses it.
                EXPECT_EQ(headless::LoadedFont(numbers::kWizardLargeFont),
                          (headless::FontRecord{"Arial", 16,
                                                platform::kFontBold | platform::kFontItalic |
                                                    platform::kFontUnderline}));
              }),
              ClickOn("Abbruch")});
  EXPECT_TRUE(outcome.returned) << outcome.failure;

  // Reset instead of Restart; the licence window's fonts are then expected at the 96-per-inch
  // sizes of the page test.
  headless::Reset();
  const Outcome licence =
      Run({}, {Look(), ClickOn("installieren"), ClickOn("Weiter"), Look([&] {
                 const platform::WindowNumber window = numbers::kLicenceWindow;
                 EXPECT_EQ(fontOf(window, ControlKind::Button, "Akzeptieren"),
                           (headless::FontRecord{"Arial", 10, platform::kFontBold}));
                 EXPECT_EQ(fontOf(window, ControlKind::CentredLabel, "www.nordavik.example"),
                           (headless::FontRecord{"Arial", 8, platform::kFontPlain}));
               }),
               ClickOn("Akzeptieren")});
  EXPECT_EQ(licence.choice, wizard::Install) << licence.failure;
  // Still loaded after the wizard returned Install.
  EXPECT_EQ(headless::LoadedFont(numbers::kBaseFont),
            (headless::FontRecord{"Arial", 8, platform::kFontPlain}))
      << "the base font stays for the installation's windows";
}

TEST_F(SetupWizardTest, TheGradientTakesItsColoursFromTheClampedIndexes) {
  struct Case {
    int top, bottom;
    platform::Colour firstRow, lastRow;
  };
  const Case cases[] = {
      {252, 0, {20, 20, 240}, {0, 0, 1}}, {300, -5, {10, 130, 220}, {0, 1, 1}},  // 255 and 0
  };
  for (const Case& c : cases) {
    Restart();
    Arguments a;
    a.topColourIndex = c.top;
    a.bottomColourIndex = c.bottom;
    // Read at the first event, before the page exists: the gradient is made by then.
    Run(a, {Look([&c] {
              const platform::Image* gradient = platform::FindPicture(numbers::kGradientPicture);
              ASSERT_NE(gradient, nullptr);
              // The top-left pixel takes the top index's colour, and the bottom-right pixel the
              // bottom index's.
              EXPECT_EQ(gradient->At(0, 0), c.firstRow) << c.top;
              EXPECT_EQ(gradient->At(959, 719), c.lastRow) << c.bottom;
            }),
            ClickOn("Abbruch")});
  }
}

TEST_F(SetupWizardTest, TheSidePictureIsTheIntroPictureOrTheGradientsSubstitute) {
  struct Case {
    const char* what;
    std::optional<platform::Image> intro;
    platform::Colour topLeft;
    platform::Colour onTheWord;  // where the substitute shows the white "S" of "Setup"
  };
  constexpr platform::Colour white{255, 255, 255};
  // A 110 by 300 picture is scaled to 128 by 350 and keeps its colour. Without one, or with one
  // that cannot be scaled, a substitute in the gradient's top colour with the white word takes its
  // place.
  const Case cases[] = {
      {"intro picture", platform::MakeImage(110, 300, {1, 2, 3}), {1, 2, 3}, {1, 2, 3}},
      {"no intro picture", std::nullopt, {20, 20, 240}, white},
      {"an intro picture that cannot be scaled", platform::Image{}, {20, 20, 240}, white},
  };
  for (const Case& c : cases) {
    Restart();
    // Stored under the number the wizard reads. In the other rows the wizard stores its substitute
    // under the same number, since the Look finds a picture there.
    if (c.intro) platform::StorePicture(numbers::kIntroPicture1, *c.intro);
    const Outcome outcome = Run(
        {}, {Look(), Look([&c, white] {
               const platform::Image* side = platform::FindPicture(numbers::kIntroPicture1);
               ASSERT_NE(side, nullptr) << c.what;
               EXPECT_EQ(side->width, 128) << c.what;
               EXPECT_EQ(side->height, 350) << c.what;
               EXPECT_EQ(side->At(0, 0), c.topLeft) << c.what;
               EXPECT_EQ(side->At(21, 22), c.onTheWord) << c.what;
               EXPECT_NE(side->At(100, 300), white) << c.what << ": the word stays small";
               // The page's first control is the picture box, and it shows that picture.
               const platform::ControlId box = headless::ControlsOf(numbers::kWizardDialog)[0];
               EXPECT_EQ(headless::Control(box)->layout.kind, ControlKind::PictureBox) << c.what;
               EXPECT_EQ(headless::Control(box)->layout.picture, numbers::kIntroPicture1);
             }),
             ClickOn("Abbruch")});
    EXPECT_TRUE(outcome.returned) << c.what << ": " << outcome.failure;
  }
}

TEST_F(SetupWizardTest, WithoutItsFontsOrItsWindowsTheWizardReturnsNothingChosen) {
  struct Case {
    const char* what;
    bool failFonts;
    platform::WindowNumber failingWindow;
    bool licence;  // the failure comes with "Weiter"
  };
  const Case cases[] = {
      {"no fonts", true, platform::kNoWindow, false},
      {"no main window", false, numbers::kWizardMainWindow, false},
      {"no dialog", false, numbers::kWizardDialog, false},
      {"no licence window", false, numbers::kLicenceWindow, true},
  };
  for (const Case& c : cases) {
    Restart();
    if (c.failFonts) headless::FailFontsOfFace("arial");
    // Given kNoWindow in the font row, where no window is meant to fail.
    headless::FailOpeningWindow(c.failingWindow, true);
    std::vector<Step> steps;
    // Without steps the failure has to end the run on its own; only the licence row needs clicks
    // to reach the window that fails.
    if (c.licence) steps = {Look(), ClickOn("installieren"), ClickOn("Weiter")};
    const Outcome outcome = Run({}, steps);
    EXPECT_TRUE(outcome.returned) << c.what << ": " << outcome.failure;
    EXPECT_EQ(outcome.choice, wizard::Cancelled) << c.what;
    // Each failure leaves the main window closed.
    EXPECT_FALSE(outcome.mainWindowOpen) << c.what;
  }
}

// The page's decisions on their own, with both options offered at once, which the comparison
// never does: a box keeps its mark while another option has it disabled.
TEST_F(SetupWizardTest, ADisabledBoxKeepsItsCheckMarkForTheNextInstallChoice) {
  // Opens the dialog directly, without the wizard, so ReadChoice can be driven control by control.
  platform::WindowRow layout;
  layout.innerWidth = 500;
  layout.innerHeight = 390;
  ASSERT_TRUE(platform::OpenWindow(numbers::kWizardDialog, layout));
  // All controls share group 1, so picking one option clears the others; the switch from install
  // to update relies on this.
  const auto make = [](ControlKind kind) {
    platform::ControlRow control;
    control.kind = kind;
    control.group = 1;
    return platform::CreateControl(numbers::kWizardDialog, 0, control);
  };
  wizard::OptionPage page;
  page.installOption = make(ControlKind::RadioOption);
  page.updateOption = make(ControlKind::RadioOption);
  page.uninstallOption = make(ControlKind::RadioOption);
  page.updateLabel = make(ControlKind::Label);
  page.desktopLinkBox = make(ControlKind::CheckBox);
  page.fileTypeBox = make(ControlKind::CheckBox);
  page.next = make(ControlKind::Button);
  const wizard::AllowedExtras allowed{true, true};

  // Nothing picked yet gives Cancelled, and next is found disabled afterwards.
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::Cancelled);
  EXPECT_FALSE(platform::IsControlEnabled(page.next));
  headless::Click(page.installOption);
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::Install);
  headless::Click(page.desktopLinkBox);
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::InstallWithDesktopLink);
  headless::Click(page.updateOption);
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::Update);
  // Update disables the desktop box, yet its mark stays set.
  EXPECT_FALSE(platform::IsControlEnabled(page.desktopLinkBox));
  EXPECT_EQ(platform::ControlState(page.desktopLinkBox), 1);
  headless::Click(page.installOption);
  // Back on install, the kept mark counts again.
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::InstallWithDesktopLink);

  // Clearing install by state rather than by click leaves no option picked. ReadChoice then
  // answers Cancelled and clears the box's mark.
  platform::SetControlState(page.installOption, 0);
  EXPECT_EQ(wizard::ReadChoice(page, allowed), wizard::Cancelled);
  EXPECT_EQ(platform::ControlState(page.desktopLinkBox), 0) << "no option clears the marks";
}

}  // namespace
