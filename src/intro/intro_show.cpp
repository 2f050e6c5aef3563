#include "intro/intro_show.h"

#include <cstdint>
#include <optional>

#include "core/intro_pictures.h"
#include "intro/credits_card.h"
#include "intro/intro_frames.h"
#include "intro/title_band.h"
#include "platform/control_rows.h"
#include "platform/gui.h"
#include "platform/pictures.h"
#include "platform/system.h"
#include "platform/text.h"
#include "product/common/product_facts.h"
#include "toolkit/resource_numbers.h"
#include "toolkit/shell_folders.h"

namespace intro {
namespace {

constexpr int kEscapeShortcut = 1;
constexpr int kButtonWait = 500;
constexpr std::uint32_t kFirstFrameDelay = 100;
constexpr std::uint32_t kFrameInterval = 10;
constexpr const char* kTitleStart = "Willkommen zu - Welcome to - ";

bool StopsShow(const platform::Event& event) {
  if (event.window != numbers::kIntroWindow) return false;
  return event.kind == platform::EventKind::CloseRequest ||
         (event.kind == platform::EventKind::Shortcut && event.shortcut == kEscapeShortcut);
}

// The tick count passes the moment; wraps of the 32-bit count (every 49.7 days) included.
bool IsPast(std::uint32_t now, std::uint32_t moment) {
  return static_cast<std::int32_t>(now - moment) > 0;
}

std::optional<platform::Image> LoadScaled(const std::string& path, int width, int height) {
  const auto picture = platform::LoadBmpFile(path);
  if (!picture) return std::nullopt;
  return platform::ScaleSmooth(*picture, width, height);
}

// The band's text on its box, as high as the font's line.
std::optional<platform::Image> DrawBandImage(const std::string& text, platform::Colour accent,
                                             platform::Colour textColour) {
  const int width = platform::TextWidthInFont(numbers::kIntroBandFont, text);
  const int height = platform::FontLineHeight(numbers::kIntroBandFont);
  auto band = platform::MakeImage(width, height, accent);
  if (!band ||
      !platform::DrawTextOnImage(*band, 0, 0, text, numbers::kIntroBandFont, textColour, &accent)) {
    return std::nullopt;
  }
  return band;
}

// Loads and scales what the frames are drawn from. A picture that is there but cannot be
// decoded ends the show as a missing one does, rather than playing it with holes.
std::optional<IntroScene> PrepareScene(const std::string& folder, const std::string& title,
                                       platform::Colour accent, platform::Colour textColour) {
  IntroScene scene;
  auto background = LoadScaled(folder + product::kBackgroundPicture, kFrameWidth, kFrameHeight);
  auto slider = LoadScaled(folder + product::kSlidingPicture, 110, 300);
  auto grower = platform::LoadBmpFile(folder + product::kGrowingPicture);
  if (!background || !slider || !grower) return std::nullopt;
  auto growing = platform::ScaleSmooth(*grower, 26, 26);
  if (!growing) return std::nullopt;
  scene.background = std::move(*background);
  scene.slider = std::move(*slider);
  scene.growerSource = std::move(*grower);
  scene.growingPicture = std::move(*growing);
  scene.card = platform::LoadBmpFile(folder + product::kCreditsCard);

  if (!platform::LoadFont(numbers::kIntroBandFont, "Arial", 22,
                          platform::kFontBold | platform::kFontItalic | platform::kFontUnderline)) {
    return std::nullopt;
  }
  // The moving and the sliding band carry the same text.
  scene.band = DrawBandImage(TitleBand(title, numbers::kIntroBandFont), accent, textColour);
  return scene;
}

// Plays the frames until the hold has ended or the user stops the show.
void Animate(IntroScene& scene) {
  platform::Image frame = *platform::MakeImage(kFrameWidth, kFrameHeight);
  AnimationCounters counters;
  std::uint32_t due = platform::TickCount() + kFirstFrameDelay;
  for (;;) {
    platform::Event event = platform::PollEvent();
    if (StopsShow(event)) return;
    const std::uint32_t now = platform::TickCount();
    if (IsPast(now, due)) {
      DrawNextFrame(scene, counters, frame);
      platform::ShowImageInWindow(numbers::kIntroWindow, frame, 0, 0);
      due = now + kFrameInterval;
      if (ShowIsOver(counters)) return;
    } else if (event.kind == platform::EventKind::None) {
      // Nothing to do until the frame is due: wait for it, or for the user.
      event = platform::WaitEvent(static_cast<int>(due - now) + 1);
      if (StopsShow(event)) return;
    }
  }
}

// The ending: the two buttons, for one event or half a second.
int OfferButtons(const std::string& title) {
  platform::SetWindowTitle(numbers::kIntroWindow,
                           kTitleStart + title +
                               " - Zum abbrechen <ESC> drücken, Fenster schließen oder Button "
                               "betätigen");
  enum ButtonRow { kGoOn, kCancel };
  static constexpr platform::ControlRow kButtons[] = {
      platform::Button(30, 554, 140, 36, "Weiter").Font(numbers::kIntroBandFont),
      platform::Button(190, 554, 140, 36, "Abbruch").Font(numbers::kIntroBandFont),
  };
  const platform::ControlId cancel =
      platform::CreateControlRows(numbers::kIntroWindow, kButtons)[kCancel];
  const platform::Event event = platform::WaitEvent(kButtonWait);
  return cancel != 0 && event.kind == platform::EventKind::Control && event.control == cancel ? -1
                                                                                              : 1;
}

int EndShow(int result) {
  platform::CloseWindow(numbers::kIntroWindow);
  platform::FreeFont(numbers::kIntroBandFont);
  return result;
}

}  // namespace

int ShowIntro(const std::string& title, platform::Colour accentColour,
              platform::Colour bandTextColour, void (*stagePictures)()) {
  static constexpr platform::WindowRow kWindow = platform::Window(
      kFrameWidth, kFrameHeight, platform::kWindowSystemMenu | platform::kWindowCentred);
  const std::string windowTitle =
      kTitleStart + title + " - Zum abbrechen <ESC> drücken oder Fenster schließen";
  const bool opened =
      platform::OpenWindow(numbers::kIntroWindow, kWindow.Titled(windowTitle.c_str()));
  // The pictures and the card are first needed once the window is up: written after it, the
  // first window no longer waits for them. Written whether or not it opened: the wizard shows
  // the first picture, and the card stays for later.
  if (stagePictures != nullptr) stagePictures();
  DrawCreditsCard();
  if (!opened) return 0;

  const std::string folder = core::IntroFolder();
  for (const char* file :
       {product::kSlidingPicture, product::kGrowingPicture, product::kBackgroundPicture}) {
    if (toolkit::FileExistsIn(folder, file) != 1) return EndShow(0);
  }
  platform::AddKeyboardShortcut(numbers::kIntroWindow, platform::kKeyEscape, kEscapeShortcut);
  std::optional<IntroScene> scene = PrepareScene(folder, title, accentColour, bandTextColour);
  if (!scene) return EndShow(0);

  Animate(*scene);
  return EndShow(OfferButtons(title));
}

}  // namespace intro
