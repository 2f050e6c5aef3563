#include "driver/start_up.h"

#include "core/intro_pictures.h"
#include "core/leave_setup.h"
#include "core/product_identity.h"
#include "core/setup_state.h"
#include "core/version_number.h"
#include "driver/auto_update_hand_over.h"
#include "driver/program_information.h"
#include "install/carry_out_choice.h"
#include "install/messages.h"
#include "install/payload_check.h"
#include "intro/intro_show.h"
#include "platform/gui.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "toolkit/registry_access.h"
#include "toolkit/resource_numbers.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/single_instance.h"
#include "wizard/setup_wizard.h"

namespace driver {

void InitialiseSettings() {
  core::SetupState& state = core::Setup();
  state.autoUpdateMode = 0;
  install::ResetMessageState();
  state.infoWrapWidth = 450;
  state.baseFontName = "Arial";
  state.dpiScale = toolkit::DisplayScale(toolkit::ScreenPixelsPerInch());
  state.recordedFolder = platform::UpperCase(toolkit::RegistryReadText(
      platform::HKEY_LOCAL_MACHINE, core::kRecordKey, product::kValueSetPath));

  static constexpr platform::WindowRow kAnchor =
      platform::Window(10, 10, platform::kWindowCaption | platform::kWindowHidden)
          .Titled(core::ProductIdentity::setupFileName);
  platform::OpenWindow(numbers::kAnchorWindow, kAnchor);
  state.anchorWindow = numbers::kAnchorWindow;

  platform::LoadFont(numbers::kSmallBoldFont, state.baseFontName,
                     toolkit::ScaledPoints(8, state.dpiScale), platform::kFontBold);
  state.smallBoldFont = numbers::kSmallBoldFont;
}

void RefuseDamagedSetup() {
  if (install::PayloadIsIntact()) return;
  platform::ShowMessageBox(
      "Das Setup ist beschädigt und kann nicht ausgeführt werden.\r"
      "Es wurde nichts verändert.\r\r"
      "Bitte laden Sie das Setup erneut herunter.",
      "ABBRUCH", platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
  core::LeaveSetup();
}

void RefuseSecondInstance() {
  if (toolkit::GuardSingleInstance(core::ProductIdentity::setupFileName) == 0) return;
  platform::ShowMessageBox(std::string("Es kann nur eine Instanz von:\r<") +
                               core::ProductIdentity::setupFileName + ">\rgestartet werden.",
                           "ABBRUCH",
                           platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
  core::LeaveSetup();
}

std::int32_t ShowIntroAndWizard() {
  // Colour indexes of the background gradient: (20, 20, 240) at the top, black at the bottom.
  constexpr int kGradientTop = 252;
  constexpr int kGradientBottom = 0;
  constexpr int kUninstallLocked = 0;
  constexpr int kDesktopLinkAllowed = 1;
  constexpr int kFileTypeAllowed = 1;
  // The show's result does not change the run: the wizard follows in every case.
  intro::ShowIntro(core::ProductIdentity::introTitle, platform::Colour{232, 11, 0},
                   platform::Colour{255, 255, 255}, core::StageIntroPictures);
  // Only the wizard's licence window shows the information text: it is measured and wrapped
  // once the intro has been seen, not before the first window.
  BuildProgramInformation();
  const core::SetupState& state = core::Setup();
  return wizard::RunSetupWizard({
      .productName = core::ProductIdentity::name,
      .setupVersionNumber = state.ownVersionNumber,
      .setupVersionDate = core::ProductIdentity::versionDate,
      .authorName = core::ProductIdentity::authorName,
      .webAddress = core::ProductIdentity::webAddress,
      .licenceText = state.infoText,
      .installedVersionNumber = state.installedVersionNumber,
      .installedVersionDate = state.installedVersionDate,
      .topColourIndex = kGradientTop,
      .bottomColourIndex = kGradientBottom,
      .uninstallLocked = kUninstallLocked,
      .desktopLinkAllowed = kDesktopLinkAllowed,
      .fileTypeAllowed = kFileTypeAllowed,
  });
}

[[noreturn]] void RunSetup() {
  platform::InitialisePlatform();
  RefuseDamagedSetup();
  InitialiseSettings();
  RefuseSecondInstance();
  core::ReadInstalledVersion();
  core::SetupState& state = core::Setup();
  state.autoUpdateMode = AwaitMainInstanceExit();
  state.installChoice = ShowIntroAndWizard();
  // An update that cannot be carried out may turn into a new installation with both extras.
  while (install::CarryOutChoice(state.installChoice) == install::kReinstallRequested) {
    state.installChoice = wizard::InstallWithBoth;
  }
  core::RemoveIntroPictures();

  // Started for an update and left without one: the main program comes back, told so. Without
  // a recorded folder nothing is started, rather than whatever program of that name the
  // search path would find.
  if (state.autoUpdateMode == 1 && state.installChoice == 0 && !state.recordedFolder.empty()) {
    platform::StartProgram(state.recordedFolder + core::ProductIdentity::mainProgramFile,
                           product::kWordUpdateFailed, state.recordedFolder);
  }
  core::LeaveSetup();
}

}  // namespace driver
