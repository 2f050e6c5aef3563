/*
 * Builds the wizard's two pages from constant tables of control rows: the option page in the
 * dialog and the licence page in its own window. Each table lists its rows under the names of its
 * enum, and a static_assert ties the table's size to the enum's count. RowChange entries give
 * run-time texts or put a whole replacement row in place of the table's. The control ids that come
 * back are stored in the WizardRun, where the event handler and ReadChoice look up buttons,
 * options and boxes.
 */
#include <iterator>
#include <string>
#include <utility>

#include "platform/control_rows.h"
#include "toolkit/resource_numbers.h"
#include "wizard/side_picture.h"
#include "wizard/version_facts.h"
#include "wizard/wizard_run.h"

namespace wizard {
namespace {

// The background of the panel and of every panel line.
constexpr platform::Colour kWhite{255, 255, 255};
// The single group number shared by the three options.
constexpr int kOptionGroup = 1;
constexpr platform::FontNumber kBody = numbers::kWizardBodyFont;
constexpr platform::FontNumber kBold = numbers::kWizardBoldFont;
// The small lines of the web address, in the dialog and in the licence window alike.
constexpr platform::FontNumber kBase = numbers::kBaseFont;

constexpr const char* kLicenceNote =
    "Diese Programm ist unter deutschem Recht entstanden. Bei Problemen und Wünschen wenden Sie "
    "sich bitte an den Autor der Software.";

// The rows of the option page, in the order they are made.
enum OptionPageRow {
  // The enum values are indexes into kRows and into the ids CreateControlRows returns. A row moved
  // here must move in the table as well.
  kSidePicture,
  kPanel,  // holds the rows up to the choice's label
  kProgramLine,
  kSetupFrame,
  kSetupVersionLine,
  kSetupDateLine,
  kCopyrightLine,
  kInstalledFrame,
  kInstalledVersionLine,
  kInstalledDateLine,
  kMessagePanel,
  kMessageLabel,
  kOptionsFrame,
  kInstallOption,
  kUpdateOption,
  kUninstallOption,
  kInstallLabel,
  kUpdateLabel,
  kUninstallLabel,
  kExtrasFrame,
  kDesktopLinkBox,
  kFileTypeBox,
  kDesktopLinkLabel,
  kFileTypeLabel,
  kChoiceLabel,
  kWebAddress,
  kNext,
  kDialogCancel,
  // The count of rows, checked against the table's size.
  kOptionPageRows
};

// The texts of the option page that are made at run time.
struct OptionPageTexts {
  std::string programLine;
  std::string setupVersionLine;
  std::string setupDateLine;
  std::string copyrightLine;
  std::string installedVersionLine;
  std::string installedDateLine;
};

// Builds the run-time texts of the page. The installed date line is given the installed version as
// well as the date, so its wording can depend on the version.
OptionPageTexts TextsOf(const WizardRun& run) {
  const VersionFacts& facts = run.facts;
  return {"Programm: " + run.productName,
          SetupVersionLine(facts.setupVersion),
          SetupDateLine(facts.setupDate),
          "Copyright " + run.authorName,
          InstalledVersionLine(facts.installedVersion),
          InstalledDateLine(facts.installedVersion, facts.installedDate)};
}

// The rows of the licence window, in the order they are made.
enum LicencePageRow {
  // Indexes into the licence table and its ids, like the option page rows.
  kLicencePanel,
  kLicenceNoteLabel,
  kLicenceText,
  kAccept,
  kLicenceCancel,
  kLicenceWebAddress,
  kLicencePageRows
};

}  // namespace

namespace {

// The rows of the panel's white lines and of the dialog's buttons.
constexpr platform::ControlRow Line(int x, int y, int width, int height, const char* text = "") {
  // A label inside the panel in the body font on white. Its text is empty by default for lines
  // whose text comes from a RowChange.
  return platform::Label(x, y, width, height, text).Font(kBody).In(kPanel).On(kWhite);
}
constexpr platform::ControlRow InPanel(platform::ControlRow row) {
  return row.Font(kBody).In(kPanel);
}
// Every dialog button sits at y 358 and is 80 by 26. The key (Enter or Escape) presses the button
// as a click would.
constexpr platform::ControlRow DialogButton(int x, const char* text, int key) {
  return platform::Button(x, 358, 80, 26, text).Font(kBody).PressedBy(key);
}

}  // namespace

// Makes the option page's controls in the open dialog, fills the run's OptionPage with their ids,
// shows the dialog and compares the setup with the installed version.
void BuildOptionPage(WizardRun& run) {
  const platform::WindowNumber dialog = numbers::kWizardDialog;
  using namespace platform;
  // With the picture beside the panel; the texts made at run time are given below. The check
  // boxes wait for "installieren", the options for the comparison.
  static constexpr auto kRows = RowsInNamedOrder({
      {kSidePicture,
       Picture(0, 0, kSidePictureWidth, kSidePictureHeight, numbers::kIntroPicture1).Font(kBody)},
      {kPanel, Panel(130, 0, 369, 350).Font(kBody).On(kWhite)},
      {kProgramLine, Line(4, 6, 350, 18)},
      {kSetupFrame, InPanel(Frame(2, 20, 364, 70))},
      {kSetupVersionLine, Line(10, 30, 350, 18)},
      {kSetupDateLine, Line(10, 50, 350, 18)},
      {kCopyrightLine, Line(10, 70, 350, 18)},
      {kInstalledFrame, InPanel(Frame(2, 90, 364, 50))},
      {kInstalledVersionLine, Line(10, 100, 350, 18)},
      {kInstalledDateLine, Line(10, 120, 350, 18)},
      {kMessagePanel, InPanel(Panel(6, 160, 356, 100)).Hidden()},
      {kMessageLabel, Label(6, 8, 340, 82).Font(kBold).In(kMessagePanel)},
      {kOptionsFrame, InPanel(Frame(2, 148, 364, 149))},
      {kInstallOption, InPanel(Option(10, 160, 14, 14, kOptionGroup))},
      {kUpdateOption, InPanel(Option(10, 184, 14, 14, kOptionGroup))},
      {kUninstallOption, InPanel(Option(10, 208, 14, 14, kOptionGroup))},
      {kInstallLabel, Line(30, 160, 300, 18, "installieren")},
      {kUpdateLabel, Line(30, 184, 300, 18, "UpDate installieren")},
      {kUninstallLabel, Line(30, 208, 300, 18, "deinstalieren")},
      {kExtrasFrame, InPanel(Frame(5, 221, 358, 37))},
      {kDesktopLinkBox, InPanel(Check(10, 234, 14, 14)).Disabled()},
      {kFileTypeBox, InPanel(Check(160, 234, 14, 14)).Disabled()},
      {kDesktopLinkLabel, Line(30, 234, 130, 14, "Desktop Shortcut?")},
      {kFileTypeLabel, Line(180, 234, 130, 14, "Dateityp registrieren?")},
      {kChoiceLabel, Line(4, 140, 200, 14, "Bitte eine Option wählen ...")},
      {kWebAddress, Label(4, 364, 300, 14).Font(kBase)},
      {kNext, DialogButton(320, "Weiter", kKeyEnter)},
      {kDialogCancel, DialogButton(418, "Abbruch", kKeyEscape)},
  });
  // Stops the build if a row is added to the enum without a table entry, or the other way round.
  static_assert(kRows.size() == kOptionPageRows);
  // Without the picture, its place says so and the web address moves beneath the panel.
  static constexpr ControlRow kNoPicture =
      Label(0, 0, kSidePictureWidth, kSidePictureHeight, "kein Bild geladen").Font(kBody);
  // The replacement web address starts at x 130, the panel's left edge, instead of x 4 beneath the
  // picture. It is 180 wide instead of 300.
  static constexpr ControlRow kWebAddressBeneathPanel = Label(130, 364, 180, 14).Font(kBase);
  // The table's uninstall option with the disabled mark, put in its place when the run locks
  // uninstalling.
  static constexpr ControlRow kLockedUninstall = kRows[kUninstallOption].Disabled();

  const OptionPageTexts texts = TextsOf(run);
  const bool picture = run.pictureReady;
  // Each change names a row, an optional text and an optional replacement row; a null pointer
  // keeps the table's. The c_str pointers come from texts and run, both alive for the whole call
  // to CreateControlRows.
  const RowChange changes[] = {
      {kSidePicture, nullptr, picture ? nullptr : &kNoPicture},
      {kProgramLine, texts.programLine.c_str()},
      {kSetupVersionLine, texts.setupVersionLine.c_str()},
      {kSetupDateLine, texts.setupDateLine.c_str()},
      {kCopyrightLine, texts.copyrightLine.c_str()},
      {kInstalledVersionLine, texts.installedVersionLine.c_str()},
      {kInstalledDateLine, texts.installedDateLine.c_str()},
      {kUninstallOption, nullptr, run.uninstallLocked ? &kLockedUninstall : nullptr},
      {kWebAddress, run.webAddress.c_str(), picture ? nullptr : &kWebAddressBeneathPanel},
  };
  // The ids are indexed by OptionPageRow, so ids[kNext] is the Weiter button.
  const auto ids = CreateControlRows(dialog, kRows, changes);
  OptionPage& page = run.page;
  page.dialog = dialog;
  page.installOption = ids[kInstallOption];
  page.updateOption = ids[kUpdateOption];
  page.uninstallOption = ids[kUninstallOption];
  page.installLabel = ids[kInstallLabel];
  page.updateLabel = ids[kUpdateLabel];
  page.uninstallLabel = ids[kUninstallLabel];
  page.desktopLinkBox = ids[kDesktopLinkBox];
  page.fileTypeBox = ids[kFileTypeBox];
  page.desktopLinkLabel = ids[kDesktopLinkLabel];
  page.fileTypeLabel = ids[kFileTypeLabel];
  page.extrasFrame = ids[kExtrasFrame];
  page.messagePanel = ids[kMessagePanel];
  page.messageLabel = ids[kMessageLabel];
  page.next = ids[kNext];
  // The cancel button's id goes into the run rather than the page, next to the licence window's
  // buttons.
  run.dialogCancel = ids[kDialogCancel];
  // The options and boxes have no text of their own: each is named by the label beside it.
  static constexpr std::pair<OptionPageRow, OptionPageRow> kNamedBy[] = {
      {kInstallLabel, kInstallOption},     {kUpdateLabel, kUpdateOption},
      {kUninstallLabel, kUninstallOption}, {kDesktopLinkLabel, kDesktopLinkBox},
      {kFileTypeLabel, kFileTypeBox},
  };
  // Ties each option or box to the label beside it.
  for (const auto& [label, control] : kNamedBy)
    LabelControl(ids[label], ids[control]);
  // The dialog is made visible only after every control exists and is named.
  SetWindowVisible(dialog, true);
  // Runs last, when every id of the page is filled in.
  CompareWithInstalled(page, run.facts);
}

// Makes the licence window's controls, filling in the licence text and web address, and stores the
// two button ids the event handler matches. The licence window must be open.
void BuildLicencePage(WizardRun& run) {
  using namespace platform;
  static constexpr auto kRows = RowsInNamedOrder({
      {kLicencePanel, Panel(4, 4, 492, 290).Font(kBold)},
      {kLicenceNoteLabel, Label(10, 10, 470, 40, kLicenceNote).Font(kBold).In(kLicencePanel)},
      {kLicenceText, RichText(10, 60, 470, 220).Font(kBold).In(kLicencePanel)},
      {kAccept, Button(4, 300, 100, 24, "Akzeptieren").Font(kBold).PressedBy(kKeyEnter)},
      {kLicenceCancel, Button(396, 300, 100, 24, "Abbruch").Font(kBold).PressedBy(kKeyEscape)},
      {kLicenceWebAddress, CentredLabel(110, 302, 280, 14).Font(kBase)},
  });
  // Keeps the licence table and the enum the same size.
  static_assert(kRows.size() == kLicencePageRows);
  const RowChange texts[] = {
      {kLicenceText, run.licenceText.c_str()},
      {kLicenceWebAddress, run.webAddress.c_str()},
  };
  // The ids are indexed by LicencePageRow.
  const auto ids = CreateControlRows(numbers::kLicenceWindow, kRows, texts);
  run.accept = ids[kAccept];
  run.licenceCancel = ids[kLicenceCancel];
}

}  // namespace wizard
