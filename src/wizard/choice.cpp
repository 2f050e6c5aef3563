/*
 * Drives the options page of the setup wizard. CompareWithInstalled takes facts about the setup
 * and any installed version. It decides which of install, update, repair and uninstall stay
 * possible, or it replaces the options with a refusal message. ReadChoice reads the selected
 * option and the extras and turns them into a WizardChoice, enabling Next and the extra boxes to
 * match.
 */
#include "wizard/choice.h"

#include <initializer_list>
#include <string>

#include "wizard/window_colours.h"

namespace wizard {
namespace {

// The three refusal texts that Refuse shows, one for each case in CompareWithInstalled that ends
// the setup.
constexpr const char* kOlderSetupDate =
    "Das Setupdatum ist jünger als das der bereits installierten Version und die "
    "Versionsnummer ist gleich der Installierten.\r\rDer Vorgang wird abgebrochen.";
constexpr const char* kOlderSetupVersion =
    "Die Setupversion ist älter als eine bereits installierte Version.\r\rDer Vorgang wird "
    "abgebrochen.";
constexpr const char* kNewerVersionOlderDate =
    "Das Setupdatum ist jünger als das der bereits installierten Version und die "
    "Versionsnummer ist größer als die Installierte.\r\rDer Vorgang wird abgebrochen.";

constexpr platform::Colour kMessageText{255, 0, 255};
constexpr platform::Colour kMessageField{225, 245, 170};

// Nothing is left to choose: the options give way to the message, and only "Abbruch" leads on.
void Refuse(const OptionPage& page, const char* message) {
  // Update and uninstall are disabled as well as hidden. The message label gets its colours, and
  // the dialog's static-colour hook is set to MessageColourHook.
  platform::SetControlEnabled(page.updateOption, false);
  platform::SetControlEnabled(page.uninstallOption, false);
  for (platform::ControlId control :
       {page.installOption, page.updateOption, page.uninstallOption, page.installLabel,
        page.updateLabel, page.uninstallLabel, page.desktopLinkBox, page.fileTypeBox,
        page.desktopLinkLabel, page.fileTypeLabel, page.extrasFrame}) {
    platform::SetControlVisible(control, false);
  }
  platform::SetControlVisible(page.messagePanel, true);
  platform::SetControlText(page.messageLabel, message);
  SetMessageColours(page.messageLabel, kMessageText, kMessageField);
  platform::SetStaticColourHook(page.dialog, MessageColourHook);
}

void EnableExtras(const OptionPage& page, const AllowedExtras& allowed) {
  platform::SetControlEnabled(page.desktopLinkBox, allowed.desktopLink);
  platform::SetControlEnabled(page.fileTypeBox, allowed.fileType);
}

void DisableExtras(const OptionPage& page) {
  platform::SetControlEnabled(page.desktopLinkBox, false);
  platform::SetControlEnabled(page.fileTypeBox, false);
}

bool Selected(platform::ControlId option) {
  return platform::ControlState(option) == 1;
}

}  // namespace

void CompareWithInstalled(const OptionPage& page, const VersionFacts& facts) {
  const std::int32_t setup = facts.setupVersion;
  const std::int32_t installed = facts.installedVersion;
  // A version or date of 0 is taken as nothing installed, so only install stays possible.
  if (installed == 0 || facts.installedDate == 0) {
    platform::SetControlEnabled(page.updateOption, false);
    platform::SetControlEnabled(page.uninstallOption, false);
    return;
  }
  platform::SetControlEnabled(page.installOption, false);
  const bool newerInstalledDate = facts.installedDate > facts.setupDate;
  // Worked: setup 5 against installed 5, with an installed date not after the setup's, turns
  // update into repair. Installed 5 against setup 4 is refused. Installed 4 against setup 5 is
  // refused only when the installed date is newer; otherwise update is left as it is.
  if (installed == setup && !newerInstalledDate) {
    platform::SetControlText(page.updateLabel, kRepairLabel);
  } else if (installed == setup) {
    Refuse(page, kOlderSetupDate);
  } else if (installed > setup) {
    Refuse(page, kOlderSetupVersion);
  } else if (newerInstalledDate) {
    Refuse(page, kNewerVersionOlderDate);
  }
}

WizardChoice ReadChoice(const OptionPage& page, const AllowedExtras& allowed) {
  if (Selected(page.installOption)) {
    platform::SetControlEnabled(page.next, true);
    EnableExtras(page, allowed);
    // A checked box counts only where its extra is allowed.
    const bool desktopLink = allowed.desktopLink && Selected(page.desktopLinkBox);
    const bool fileType = allowed.fileType && Selected(page.fileTypeBox);
    if (desktopLink && fileType) return InstallWithBoth;
    if (desktopLink) return InstallWithDesktopLink;
    if (fileType) return InstallWithFileType;
    return Install;
  }
  if (Selected(page.updateOption)) {
    platform::SetControlEnabled(page.next, true);
    DisableExtras(page);
    // Repair and update are told apart by the label alone. Repair is returned only when the label
    // begins with the ten characters reparieren, so the text set by CompareWithInstalled must
    // begin with them.
    return platform::ControlText(page.updateLabel).compare(0, 10, "reparieren") == 0 ? Repair
                                                                                     : Update;
  }
  if (Selected(page.uninstallOption)) {
    DisableExtras(page);
    platform::SetControlEnabled(page.next, true);
    return Uninstall;
  }
  // With no option selected, Next is disabled and both boxes are unchecked, so a later install
  // starts without extras.
  platform::SetControlEnabled(page.next, false);
  DisableExtras(page);
  platform::SetControlState(page.desktopLinkBox, 0);
  platform::SetControlState(page.fileTypeBox, 0);
  return Cancelled;
}

}  // namespace wizard
