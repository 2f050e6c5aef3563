/*
 * Runs the setup wizard as an event loop. It loads the fonts, opens the main window with its
 * gradient background and then the option dialog, and handles platform events until the user
 * accepts the licence, picks a choice that ends the wizard, or cancels. A WizardRun holds the
 * state shared by the loop, the event handler and the page builders. The loop builds each page
 * only once its window is open, and it rereads the pending choice from the built option page after
 * every event. Giving up closes whichever of the dialog and the licence window the run still marks
 * as existing, then the main window.
 */
#include "wizard/setup_wizard.h"

#include <algorithm>

#include "toolkit/dates.h"
#include "toolkit/resource_numbers.h"
#include "toolkit/screen_metrics.h"
#include "wizard/colour_table.h"
#include "wizard/side_picture.h"
#include "wizard/version_facts.h"
#include "wizard/window_colours.h"
#include "wizard/wizard_run.h"

namespace wizard {
namespace {

constexpr const char* kFace = "Arial";

// Loads the four wizard fonts scaled to the screen's pixels per inch. Only the base, large and
// bold fonts decide the result; the body font's result is not looked at.
bool LoadWizardFonts() {
  const double scale = toolkit::DisplayScale(toolkit::ScreenPixelsPerInch());
  const auto load = [scale](int number, int points, std::uint32_t style) {
    return platform::LoadFont(number, kFace, toolkit::ScaledPoints(points, scale), style);
  };
  const bool base = load(numbers::kBaseFont, 8, platform::kFontPlain);
  const bool large = load(numbers::kWizardLargeFont, 20,
                          platform::kFontBold | platform::kFontItalic | platform::kFontUnderline);
  const bool bold = load(numbers::kWizardBoldFont, 10, platform::kFontBold);
  load(numbers::kWizardBodyFont, 9, platform::kFontPlain);
  return base && large && bold;
}

// The main window stays hidden until its background is painted; the dialog and the licence
// window are owned by it.
constexpr platform::WindowRow kMainWindow =
    platform::Window(960, 720,
                     platform::kWindowSystemMenu | platform::kWindowSizingBorder |
                         platform::kWindowCentred | platform::kWindowHidden);
constexpr platform::WindowRow kDialogWindow =
    platform::Window(500, 390, platform::kWindowCaption | platform::kWindowCentred)
        .OwnedBy(numbers::kWizardMainWindow);
constexpr platform::WindowRow kLicenceWindow =
    platform::With(kDialogWindow, &platform::WindowRow::innerHeight, 330)
        .Titled("LIZENZVEREINBARUNG");

// Both indexes go through the colour table's text form into colours. 255 steps is the most
// PaintGradientBackground takes, and the painted image goes into the gradient picture number.
void PaintBackground(int topColourIndex, int bottomColourIndex) {
  const platform::Colour top = ColourFromTableText(ColourByIndex(topColourIndex));
  const platform::Colour bottom = ColourFromTableText(ColourByIndex(bottomColourIndex));
  // Horizontal bands; a gradient that cannot be painted leaves the windows plain.
  PaintGradientBackground(top, bottom, 255, 0, numbers::kWizardMainWindow,
                          numbers::kGradientPicture);
}

// Every way out that gives up: nothing of the wizard stays on the screen.
WizardChoice Cancel(WizardRun& run) {
  // Only windows the run still marks as existing are closed. The main window is open on every path
  // that reaches this, so it is closed without a check.
  if (run.dialogExists) platform::CloseWindow(numbers::kWizardDialog);
  if (run.licenceExists) platform::CloseWindow(numbers::kLicenceWindow);
  platform::CloseWindow(numbers::kWizardMainWindow);
  return Cancelled;
}

// GoOn keeps the loop running, Cancel tears the wizard down through Cancel, and Return ends it
// with the pending choice while the main window stays open.
enum class Outcome { GoOn, Cancel, Return };

// "Weiter": the page has done its work. A new installation, with or without extras, is agreed
// to in the licence window first; every other choice ends the wizard.
Outcome Next(WizardRun& run) {
  // The dialog is hidden, not closed. With dialogExists cleared, the loop neither rereads nor
  // rebuilds the option page, and the handler no longer matches the dialog's buttons.
  platform::SetWindowVisible(numbers::kWizardDialog, false);
  run.dialogExists = false;
  switch (run.pendingChoice) {
    case Install:
    case InstallWithDesktopLink:
    case InstallWithFileType:
    case InstallWithBoth:
      // Without its licence window the wizard could not go on: nothing would be left to click.
      if (!platform::OpenWindow(numbers::kLicenceWindow, kLicenceWindow)) {
        return Outcome::Cancel;
      }
      // A cleared licenceBuilt makes the loop build the licence page later in this pass, as soon
      // as the window reports itself open.
      run.licenceExists = true;
      run.licenceBuilt = false;
      return Outcome::GoOn;
    default:
      // With finished set, the loop returns the pending choice at the end of this pass. That is
      // the choice last read before the dialog was hidden.
      run.finished = true;
      run.pageBuilt = false;
      return Outcome::GoOn;
  }
}

// Maps one event to an outcome. Closing the main window cancels, and closing any other window is
// ignored. A control event counts only for a button of a window the run marks as existing; control
// 0 never matches.
Outcome HandleEvent(WizardRun& run, const platform::Event& event) {
  if (event.kind == platform::EventKind::CloseRequest) {
    return event.window == numbers::kWizardMainWindow ? Outcome::Cancel : Outcome::GoOn;
  }
  if (event.kind != platform::EventKind::Control || event.control == 0) return Outcome::GoOn;
  if (run.dialogExists && event.control == run.page.next) return Next(run);
  if (run.dialogExists && event.control == run.dialogCancel) return Outcome::Cancel;
  // Akzeptieren closes only the licence window. The dialog is already hidden, and the main window
  // stays open for the installation.
  if (run.licenceExists && event.control == run.accept) {
    platform::CloseWindow(numbers::kLicenceWindow);
    run.licenceExists = false;
    return Outcome::Return;
  }
  if (run.licenceExists && event.control == run.licenceCancel) return Outcome::Cancel;
  return Outcome::GoOn;
}

}  // namespace

// Clears the gradient brush and the message colours kept between runs in module state.
void ResetWizardState() {
  ResetGradientBrush();
  ResetMessageColours();
}

// Copies the inputs into the run. Both dates are parsed with kDateMask, and an extra is allowed
// only when its input is exactly 1.
WizardChoice RunSetupWizard(const WizardInputs& inputs) {
  WizardRun run;
  run.productName = inputs.productName;
  run.authorName = inputs.authorName;
  run.webAddress = inputs.webAddress;
  run.licenceText = inputs.licenceText;
  run.facts = {inputs.setupVersionNumber, toolkit::ParseDate(kDateMask, inputs.setupVersionDate),
               inputs.installedVersionNumber,
               toolkit::ParseDate(kDateMask, inputs.installedVersionDate)};
  run.allowed = {inputs.desktopLinkAllowed == 1, inputs.fileTypeAllowed == 1};
  run.uninstallLocked = inputs.uninstallLocked != 0;

  // A font failure returns before any window exists, so there is nothing to close.
  if (!LoadWizardFonts()) return Cancelled;

  const std::string title = "SETUP - " + inputs.productName;
  if (!platform::OpenWindow(numbers::kWizardMainWindow, kMainWindow.Titled(title.c_str()))) {
    return Cancelled;
  }

  // Indexes outside 0..255 are clamped, so -3 paints with entry 0 and 300 with entry 255.
  PaintBackground(std::clamp(inputs.topColourIndex, 0, 255),
                  std::clamp(inputs.bottomColourIndex, 0, 255));
  // Whether the side picture is ready decides, when the option page is built, between the picture
  // and the "kein Bild geladen" label.
  run.pictureReady = PrepareSidePicture();

  if (!platform::OpenWindow(numbers::kWizardDialog, kDialogWindow.Titled(title.c_str()))) {
    return Cancel(run);
  }
  run.dialogExists = true;

  for (;;) {
    // The wait has no timeout, so the loop advances only when an event arrives.
    const platform::Event event = platform::WaitEvent(platform::kWaitForever);
    switch (HandleEvent(run, event)) {
      case Outcome::Cancel:
        return Cancel(run);
      case Outcome::Return:
        return run.pendingChoice;
      case Outcome::GoOn:
        break;
    }
    // The read comes before the build. A freshly built page is therefore first read after the next
    // event, never before the user could touch it.
    const bool dialogOpen = run.dialogExists && platform::IsWindowOpen(numbers::kWizardDialog);
    if (dialogOpen && run.pageBuilt) run.pendingChoice = ReadChoice(run.page, run.allowed);
    if (dialogOpen && !run.pageBuilt) {
      BuildOptionPage(run);
      run.pageBuilt = true;
    }
    if (run.licenceExists && platform::IsWindowOpen(numbers::kLicenceWindow) && !run.licenceBuilt) {
      BuildLicencePage(run);
      run.licenceBuilt = true;
    }
    // Checked last, so the choice returned is the one held before Next hid the dialog.
    if (run.finished) return run.pendingChoice;
  }
}

}  // namespace wizard
