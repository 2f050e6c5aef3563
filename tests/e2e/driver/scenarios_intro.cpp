// The intro as a user meets it: its window, the show played to its end with the band in place,
// and Escape leading on to the wizard.
#include <cstdio>
#include <cstdlib>

#include "harness.h"
#include "setup_steps.h"

namespace {

constexpr e2e::Pixel kAccent{232, 11, 0};
constexpr e2e::Pixel kCard{90, 107, 132};

bool Near(const e2e::Pixel& pixel, const e2e::Pixel& colour, int tolerance = 2) {
  return std::abs(pixel.red - colour.red) <= tolerance &&
         std::abs(pixel.green - colour.green) <= tolerance &&
         std::abs(pixel.blue - colour.blue) <= tolerance;
}

// The top of the band as the screen shows it: the first row of the column x = 31 of the
// window's inner area in the accent colour (the band begins with a blank there); -1 for none.
int BandTop(HWND intro) {
  const RECT client = e2e::ClientRectOnScreen(intro);
  const RECT column{client.left + 31, client.top, client.left + 32, client.top + 600};
  const std::vector<e2e::Pixel> pixels = e2e::CaptureScreen(column);
  for (std::size_t y = 0; y < pixels.size(); ++y) {
    if (Near(pixels[y], kAccent)) return static_cast<int>(y);
  }
  return -1;
}

e2e::Pixel PixelAt(HWND intro, int x, int y) {
  const RECT client = e2e::ClientRectOnScreen(intro);
  const std::vector<e2e::Pixel> pixels = e2e::CaptureScreen(
      RECT{client.left + x, client.top + y, client.left + x + 1, client.top + y + 1});
  return pixels.empty() ? e2e::Pixel{} : pixels[0];
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

bool IntroGone(DWORD processId) {
  return e2e::FindTopWindow(e2e::kIntroTitle, processId) == nullptr &&
         e2e::FindTopWindow(e2e::kIntroEndingTitle, processId) == nullptr;
}

}  // namespace

E2E_SCENARIO(intro_window_is_800_by_600_and_escape_leads_to_the_wizard) {
  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND intro = e2e::WaitForWindow(e2e::kIntroTitle, 30000, setup.id);
  if (!e2e::Check(intro != nullptr, "the intro is shown with its title")) return;
  const RECT client = e2e::ClientRectOnScreen(intro);
  e2e::CheckEqual(client.right - client.left, 800, "client width");
  e2e::CheckEqual(client.bottom - client.top, 600, "client height");
  e2e::Check((GetWindowLongPtrA(intro, GWL_STYLE) & WS_SYSMENU) != 0,
             "the window has a close button");

  e2e::PressKey(intro, VK_ESCAPE);
  const DWORD pressedAt = GetTickCount();
  DWORD goneAfter = 0;
  while (!IntroGone(setup.id) && GetTickCount() - pressedAt < 10000)
    e2e::Sleep(10);
  goneAfter = GetTickCount() - pressedAt;
  std::fprintf(stderr, "the intro closed %lu ms after Escape\n",
               static_cast<unsigned long>(goneAfter));
  // Half a second for the buttons, with room for Wine's own pace.
  e2e::Check(goneAfter <= 1500,
             "the intro closes soon after Escape: " + std::to_string(goneAfter) + " ms");
  HWND wizard = e2e::WaitForWindow(e2e::kWizardTitle, 10000, setup.id);
  if (!e2e::Check(wizard != nullptr, "the wizard follows")) return;
  e2e::ClickAndExpectExitCodeZero(setup, wizard, "Abbruch");
}

// Played to its end: the moving band descends, then holds at y = 457 in the accent colour with
// the card beside it; afterwards only the card stays in the intro folder.
E2E_SCENARIO(intro_plays_to_its_end_and_leaves_only_the_card) {
  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND intro = e2e::WaitForWindow(e2e::kIntroTitle, 30000, setup.id);
  if (!e2e::Check(intro != nullptr, "the intro is shown")) return;
  const DWORD shownAt = GetTickCount();

  // Band positions seen while the band descends (phase 2: one frame per pixel), to tell the
  // pace of the frames.
  DWORD firstSeenAt = 0;
  int firstSeenTop = -1;
  DWORD lastSeenAt = 0;
  int lastSeenTop = -1;
  bool held = false;
  while (!held && GetTickCount() - shownAt < 60000) {
    const int top = BandTop(intro);
    const DWORD now = GetTickCount();
    if (top >= 10 && top < 400) {
      if (firstSeenTop < 0) {
        firstSeenTop = top;
        firstSeenAt = now;
      }
      lastSeenTop = top;
      lastSeenAt = now;
    }
    held = top == 457;
    if (!held) e2e::Sleep(20);
  }
  if (!e2e::Check(held, "the band reaches y = 457 in the accent colour")) return;
  e2e::Check(!Near(PixelAt(intro, 31, 456), kAccent), "one band only, none at y = 456");
  e2e::Check(Near(PixelAt(intro, 550, 150), kCard), "the credits card at (550, 150)");

  while (!IntroGone(setup.id) && GetTickCount() - shownAt < 60000)
    e2e::Sleep(10);
  const DWORD length = GetTickCount() - shownAt;
  std::fprintf(stderr, "the intro was shown for %lu ms\n", static_cast<unsigned long>(length));
  if (lastSeenTop > firstSeenTop) {
    const double perFrame =
        static_cast<double>(lastSeenAt - firstSeenAt) / (lastSeenTop - firstSeenTop);
    std::fprintf(stderr,
                 "the band descended %d pixels in %lu ms: %.1f ms a frame, about %.0f frames in "
                 "the show\n",
                 lastSeenTop - firstSeenTop, static_cast<unsigned long>(lastSeenAt - firstSeenAt),
                 perFrame, length / perFrame);
  }
  e2e::Check(length >= 10000 && length <= 40000,
             "the show lasts about sixteen seconds: " + std::to_string(length) + " ms");

  HWND wizard = e2e::WaitForWindow(e2e::kWizardTitle, 10000, setup.id);
  if (!e2e::Check(wizard != nullptr, "the wizard follows")) return;
  e2e::ClickAndExpectExitCodeZero(setup, wizard, "Abbruch");
  e2e::CheckEqual(FilesIn(e2e::TemporaryFolder() + "kvintro\\").size(), 1u,
                  "files left in the intro folder");
  e2e::Check(e2e::FileExists(e2e::TemporaryFolder() + "kvintro\\pic_004.bmp"),
             "the credits card stays");
}
