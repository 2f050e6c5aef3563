// The setup's main dialog: product and version facts, the choice of action with its install
// extras, and the licence agreement before a new installation.
#pragma once

#include <cstdint>
#include <string>

#include "wizard/wizard_choice.h"

namespace wizard {

// What the wizard shows and offers. Dates are texts of the form dd.mm.yyyy (empty: none);
// colour indexes pick the background gradient from the colour table (clamped to 0..255);
// uninstallLocked != 0 disables the uninstall option; an extra box may be used only when its
// value is exactly 1.
struct WizardInputs {
  std::string productName;
  std::int32_t setupVersionNumber = 0;
  std::string setupVersionDate;
  std::string authorName;
  std::string webAddress;
  std::string licenceText;
  std::int32_t installedVersionNumber = 0;  // 0: none installed
  std::string installedVersionDate;
  int topColourIndex = 0;
  int bottomColourIndex = 0;
  int uninstallLocked = 0;
  int desktopLinkAllowed = 0;
  int fileTypeAllowed = 0;
};

// Shows the wizard and returns the user's choice. On a choice other than Cancelled the hidden
// main window (window 0) stays open to own the installation's windows, and the base font
// (font 0) stays loaded for their controls.
WizardChoice RunSetupWizard(const WizardInputs& inputs);

// Forgets what an earlier wizard left in the module state (tests).
void ResetWizardState();

}  // namespace wizard
