#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control_rows.h"
#include "toolkit/resource_numbers.h"
#include "wizard/side_picture.h"
#include "wizard/version_facts.h"
#include "wizard/wizard_run.h"

namespace wizard {
namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::kInWindow;
using platform::kKeyEnter;
using platform::kKeyEscape;

constexpr platform::Colour kWhite{255, 255, 255};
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
  kLicencePanel,
  kLicenceNoteLabel,
  kLicenceText,
  kAccept,
  kLicenceCancel,
  kLicenceWebAddress,
};

}  // namespace

void BuildOptionPage(WizardRun& run) {
  const platform::WindowNumber dialog = numbers::kWizardDialog;
  using enum ControlKind;
  // With the picture beside the panel; the texts made at run time are filled in below. The check
  // boxes wait for "installieren", the options for the comparison.
  static constexpr ControlRow kRows[] = {
      {PictureBox, 0, 0, kSidePictureWidth, kSidePictureHeight, "", kBody, kInWindow, std::nullopt,
       false, false, 0, numbers::kIntroPicture1},
      {Panel, 130, 0, 369, 350, "", kBody, kInWindow, kWhite},
      {Label, 4, 6, 350, 18, "", kBody, kPanel, kWhite},
      {GroupFrame, 2, 20, 364, 70, "", kBody, kPanel},
      {Label, 10, 30, 350, 18, "", kBody, kPanel, kWhite},
      {Label, 10, 50, 350, 18, "", kBody, kPanel, kWhite},
      {Label, 10, 70, 350, 18, "", kBody, kPanel, kWhite},
      {GroupFrame, 2, 90, 364, 50, "", kBody, kPanel},
      {Label, 10, 100, 350, 18, "", kBody, kPanel, kWhite},
      {Label, 10, 120, 350, 18, "", kBody, kPanel, kWhite},
      {Panel, 6, 160, 356, 100, "", kBody, kPanel, std::nullopt, true},
      {Label, 6, 8, 340, 82, "", kBold, kMessagePanel},
      {GroupFrame, 2, 148, 364, 149, "", kBody, kPanel},
      {RadioOption, 10, 160, 14, 14, "", kBody, kPanel, std::nullopt, false, false, kOptionGroup},
      {RadioOption, 10, 184, 14, 14, "", kBody, kPanel, std::nullopt, false, false, kOptionGroup},
      {RadioOption, 10, 208, 14, 14, "", kBody, kPanel, std::nullopt, false, false, kOptionGroup},
      {Label, 30, 160, 300, 18, "installieren", kBody, kPanel, kWhite},
      {Label, 30, 184, 300, 18, "UpDate installieren", kBody, kPanel, kWhite},
      {Label, 30, 208, 300, 18, "deinstalieren", kBody, kPanel, kWhite},
      {GroupFrame, 5, 221, 358, 37, "", kBody, kPanel},
      {CheckBox, 10, 234, 14, 14, "", kBody, kPanel, std::nullopt, false, true},
      {CheckBox, 160, 234, 14, 14, "", kBody, kPanel, std::nullopt, false, true},
      {Label, 30, 234, 130, 14, "Desktop Shortcut?", kBody, kPanel, kWhite},
      {Label, 180, 234, 130, 14, "Dateityp registrieren?", kBody, kPanel, kWhite},
      {Label, 4, 140, 200, 14, "Bitte eine Option wählen ...", kBody, kPanel, kWhite},
      {Label, 4, 364, 300, 14, "", kBase},
      {Button, 320, 358, 80, 26, "Weiter", kBody, kInWindow, std::nullopt, false, false, kKeyEnter},
      {Button, 418, 358, 80, 26, "Abbruch", kBody, kInWindow, std::nullopt, false, false,
       kKeyEscape},
  };
  // Without the picture, its place says so and the web address moves beneath the panel.
  static constexpr ControlRow kNoPicture{
      Label, 0, 0, kSidePictureWidth, kSidePictureHeight, "kein Bild geladen", kBody};
  static constexpr ControlRow kWebAddressBeneathPanel{Label, 130, 364, 180, 14, "", kBase};

  // Copied whole: a copy made element by element is turned into code that stores every field.
  ControlRow rows[std::size(kRows)];
  std::copy(std::begin(kRows), std::end(kRows), rows);
  if (!run.pictureReady) {
    rows[kSidePicture] = kNoPicture;
    rows[kWebAddress] = kWebAddressBeneathPanel;
  }
  const OptionPageTexts texts = TextsOf(run);
  rows[kProgramLine].text = texts.programLine.c_str();
  rows[kSetupVersionLine].text = texts.setupVersionLine.c_str();
  rows[kSetupDateLine].text = texts.setupDateLine.c_str();
  rows[kCopyrightLine].text = texts.copyrightLine.c_str();
  rows[kInstalledVersionLine].text = texts.installedVersionLine.c_str();
  rows[kInstalledDateLine].text = texts.installedDateLine.c_str();
  rows[kWebAddress].text = run.webAddress.c_str();
  rows[kUninstallOption].disabled = run.uninstallLocked;
  const std::vector<platform::ControlId> ids = platform::CreateControlRows(dialog, rows);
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
  run.dialogCancel = ids[kDialogCancel];
  // The options and boxes have no text of their own: each is named by the label beside it.
  static constexpr std::pair<OptionPageRow, OptionPageRow> kNamedBy[] = {
      {kInstallLabel, kInstallOption},     {kUpdateLabel, kUpdateOption},
      {kUninstallLabel, kUninstallOption}, {kDesktopLinkLabel, kDesktopLinkBox},
      {kFileTypeLabel, kFileTypeBox},
  };
  for (const auto& [label, control] : kNamedBy)
    platform::LabelControl(ids[label], ids[control]);
  platform::SetWindowVisible(dialog, true);
  CompareWithInstalled(page, run.facts);
}

void BuildLicencePage(WizardRun& run) {
  using enum ControlKind;
  static constexpr ControlRow kRows[] = {
      {Panel, 4, 4, 492, 290, "", kBold},
      {Label, 10, 10, 470, 40, kLicenceNote, kBold, kLicencePanel},
      {RichText, 10, 60, 470, 220, "", kBold, kLicencePanel},
      {Button, 4, 300, 100, 24, "Akzeptieren", kBold, kInWindow, std::nullopt, false, false,
       kKeyEnter},
      {Button, 396, 300, 100, 24, "Abbruch", kBold, kInWindow, std::nullopt, false, false,
       kKeyEscape},
      {CentredLabel, 110, 302, 280, 14, "", kBase},
  };
  ControlRow rows[std::size(kRows)];
  std::copy(std::begin(kRows), std::end(kRows), rows);
  rows[kLicenceText].text = run.licenceText.c_str();
  rows[kLicenceWebAddress].text = run.webAddress.c_str();
  const std::vector<platform::ControlId> ids =
      platform::CreateControlRows(numbers::kLicenceWindow, rows);
  run.accept = ids[kAccept];
  run.licenceCancel = ids[kLicenceCancel];
}

}  // namespace wizard
