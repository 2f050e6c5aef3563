#include "intro/intro_show.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "driver/start_up.h"
#include "headless_test.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

using platform::Colour;
using platform::Event;
using platform::Image;

constexpr const char* kFolder = "C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro\\";
constexpr int kIntro = numbers::kIntroWindow;
constexpr const char* kTitle = "QVDLumorak V001.001.018";
constexpr Colour kAccent{232, 11, 0};
constexpr Colour kWhite{255, 255, 255};
// The staged pictures in plain colours that none of the bands or the card use, so that a frame
// shows where each thing went.
constexpr Colour kSliderColour{0, 0, 200};
constexpr Colour kGrowerColour{0, 160, 0};
constexpr Colour kBackgroundColour{128, 128, 128};
constexpr Colour kCardColour{90, 107, 132};

Image Plain(int width, int height, Colour colour) {
  return *platform::MakeImage(width, height, colour);
}

// The first row of a column that shows the accent colour; -1 when none does.
int AccentTop(const Image& frame, int x) {
  for (int y = 0; y < frame.height; ++y) {
    if (frame.At(x, y) == kAccent) return y;
  }
  return -1;
}

// The last column of a row that shows the accent colour; -1 when none does.
int AccentRight(const Image& frame, int y) {
  for (int x = frame.width - 1; x >= 0; --x) {
    if (frame.At(x, y) == kAccent) return x;
  }
  return -1;
}

class IntroShowTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(platform::MakeFolder(std::string(kFolder)).Ok());
    Stage("pic_001.bmp", Plain(110, 300, kSliderColour));
    Stage("pic_002.bmp", Plain(226, 226, kGrowerColour));
    Stage("pic_003.bmp", Plain(600, 450, kBackgroundColour));
    bandTops.clear();
    frameTimes.clear();
    kept.clear();
  }

  static void Stage(const char* file, const Image& picture) {
    ASSERT_TRUE(platform::SaveBmpFile(std::string(kFolder) + file, picture));
  }

  // Plays the show with a user who looks at every frame as it appears (each is followed by a
  // poll or, after the last, by the wait for the buttons) and then does what act says.
  int Play(std::function<Event(int timeout)> act = {}) {
    headless::SetScriptedUser([this, act](int timeout) -> Event {
      const int shown = headless::ImagesShownCount(kIntro);
      if (shown > static_cast<int>(bandTops.size()) && platform::IsWindowOpen(kIntro)) {
        EXPECT_EQ(shown, static_cast<int>(bandTops.size()) + 1) << "a frame went unseen";
        const Image& frame = *headless::LastImageShown(kIntro);
        if (keep.count(shown - 1) != 0) kept[shown - 1] = frame;
        bandTops.push_back(AccentTop(frame, 30));
        frameTimes.push_back(headless::Now());
      }
      return act ? act(timeout) : Event{};
    });
    return intro::ShowIntro(kTitle, kAccent, kWhite);
  }

  std::vector<int> bandTops;  // per frame: the top of the band at x = 30, -1 without band
  std::vector<std::uint32_t> frameTimes;
  std::set<int> keep;  // frames (counted from 0) to keep whole
  std::map<int, Image> kept;
};

TEST_F(IntroShowTest, TheWindowIsCentredWithACloseButtonAndItsTitle) {
  const std::uint32_t start = headless::Now();
  ASSERT_EQ(Play([](int) { return headless::KeyPress(kIntro, platform::kKeyEscape); }), 1);
  const headless::WindowRecord& window = headless::WindowHistory().back();
  EXPECT_EQ(window.number, kIntro);
  EXPECT_EQ(window.openedTitle,
            "Willkommen zu - Welcome to - QVDLumorak V001.001.018 - Zum abbrechen <ESC> drücken "
            "oder Fenster schließen");
  EXPECT_EQ(window.layout.innerWidth, 800);
  EXPECT_EQ(window.layout.innerHeight, 600);
  EXPECT_EQ(window.layout.style, platform::kWindowSystemMenu | platform::kWindowCentred);
  EXPECT_FALSE(window.open);
  EXPECT_TRUE(bandTops.empty()) << "Escape before the first frame was due";
  EXPECT_LE(window.closedAt - start, 500u);
}

// Phase 1: no band; phase 2: the moving band descends from y = 10 to 456; phase 3: one band at
// y = 457. The frames come at least 10 ms apart, the first 100 ms after the start.
TEST_F(IntroShowTest, ThePhasesGive201And447And401Frames) {
  const std::uint32_t start = headless::Now();
  EXPECT_EQ(Play(), 1);
  ASSERT_EQ(bandTops.size(), 1049u);
  for (std::size_t i = 0; i < bandTops.size(); ++i) {
    const int expected = i < 201 ? -1 : i < 648 ? static_cast<int>(i) - 201 + 10 : 457;
    ASSERT_EQ(bandTops[i], expected) << "frame " << i;
  }
  EXPECT_GT(frameTimes[0] - start, 100u);
  for (std::size_t i = 1; i < frameTimes.size(); ++i)
    ASSERT_GT(frameTimes[i] - frameTimes[i - 1], 10u) << "frame " << i;
  EXPECT_FALSE(platform::IsWindowOpen(kIntro));
}

TEST_F(IntroShowTest, TheSliderCrossesWhileThePictureGrowsTo226) {
  keep = {50, 100, 200};
  Play();
  ASSERT_EQ(kept.size(), 3u);
  struct Case {
    int frame;
    int side;     // of the growing picture at (30, 150)
    int sliderX;  // of the slider at y = 150; 800 lies outside
  } cases[] = {{50, 76, 200}, {100, 126, 400}, {200, 226, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const Image& frame = kept[c.frame];
    // Measured down the column x = 30 + side - 1, which the slider does not cover then.
    const int x = 30 + c.side - 1;
    EXPECT_EQ(frame.At(x, 149), kBackgroundColour);
    EXPECT_EQ(frame.At(x, 150), kGrowerColour);
    EXPECT_EQ(frame.At(x, 150 + c.side - 1), kGrowerColour);
    EXPECT_EQ(frame.At(x, 150 + c.side), kBackgroundColour);
    if (c.sliderX < 800) {
      EXPECT_EQ(frame.At(c.sliderX + 109, 449), kSliderColour);
      EXPECT_EQ(frame.At(c.sliderX + 110, 449), kBackgroundColour);
      EXPECT_EQ(frame.At(c.sliderX + 109, 450), kBackgroundColour);
    } else {
      EXPECT_EQ(frame.At(799, 449), kBackgroundColour) << "the slider has left the window";
    }
  }
}

// The last frame of phase 2 shows the moving band at (30, 456) over the sliding band at
// (32, 456); the first of phase 3 only one band, at (30, 457). The bands' width is read from
// the single band.
TEST_F(IntroShowTest, TheTwoBandsMeetAndBecomeOne) {
  keep = {647, 648};
  Play();
  ASSERT_EQ(kept.size(), 2u);
  const Image& meeting = kept[647];
  const Image& held = kept[648];

  const int right = AccentRight(held, 457);
  ASSERT_GT(right, 30 + 700) << "the band is about 740 pixels wide";
  EXPECT_EQ(held.At(29, 457), kBackgroundColour);
  EXPECT_EQ(held.At(30, 457), kAccent) << "the band begins with a blank";
  EXPECT_EQ(held.At(30, 456), kBackgroundColour);
  EXPECT_EQ(AccentRight(held, 456), -1) << "no second band";

  EXPECT_EQ(meeting.At(29, 456), kBackgroundColour);
  EXPECT_EQ(meeting.At(30, 456), kAccent);
  EXPECT_EQ(meeting.At(30, 455), kBackgroundColour) << "the moving band's top";
  EXPECT_EQ(AccentRight(meeting, 456), right + 2) << "the sliding band lies 2 pixels right";
  EXPECT_EQ(meeting.At(right + 2, 455), kBackgroundColour) << "the sliding band's top";

  int white = 0;
  for (int x = 30; x <= right; ++x)
    white += held.At(x, 460) == kWhite ? 1 : 0;
  EXPECT_GT(white, 50) << "the title in the band text colour";
}

TEST_F(IntroShowTest, TheCardAppearsFromFrame301OfPhase2) {
  keep = {201, 500, 501, 1048};
  Play();
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept[201].At(550, 150), kBackgroundColour);
  EXPECT_EQ(kept[500].At(550, 150), kBackgroundColour) << "frame 300 of phase 2";
  EXPECT_EQ(kept[501].At(550, 150), kCardColour) << "frame 301 of phase 2";
  EXPECT_EQ(kept[501].At(669, 209), kCardColour);
  EXPECT_EQ(kept[501].At(670, 209), kBackgroundColour);
  EXPECT_EQ(kept[1048].At(550, 150), kCardColour) << "to the end of the hold";
}

TEST_F(IntroShowTest, WithoutTheCardFileTheFramesGoOnWithoutIt) {
  keep = {1048};
  headless::RefuseCreationIn("C:\\Users\\Tester\\AppData\\Local\\Temp\\kvintro");  // no card
  EXPECT_EQ(Play(), 1);
  EXPECT_EQ(bandTops.size(), 1049u);
  EXPECT_EQ(kept[1048].At(550, 150), kBackgroundColour);
}

// Escape and the close button stop the frames at once; the buttons then wait for one event,
// at most 500 ms.
TEST_F(IntroShowTest, StoppedByTheUserTheButtonsComeAndGoWithinHalfASecond) {
  struct Case {
    const char* what;
    std::function<Event()> stop;
  } cases[] = {
      {"Escape", [] { return headless::KeyPress(kIntro, platform::kKeyEscape); }},
      {"close button", [] { return headless::CloseRequestFor(kIntro); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::uint32_t stoppedAt = 0;
    bool buttonsSeen = false;
    const int result = Play([&](int timeout) -> Event {
      if (timeout == 0 && bandTops.size() == 10 && stoppedAt == 0) {
        stoppedAt = headless::Now();
        return c.stop();
      }
      if (timeout > 0 && stoppedAt != 0) {
        EXPECT_EQ(timeout, 500);
        EXPECT_EQ(headless::Window(kIntro)->title,
                  "Willkommen zu - Welcome to - QVDLumorak V001.001.018 - Zum abbrechen <ESC> "
                  "drücken, Fenster schließen oder Button betätigen");
        const std::pair<const char*, int> buttons[] = {{"Weiter", 30}, {"Abbruch", 190}};
        for (const auto& [text, x] : buttons) {
          const platform::ControlId id =
              headless::FindControl(kIntro, platform::ControlKind::Button, text);
          if (id == 0) {
            ADD_FAILURE() << "no button " << text;
            continue;
          }
          const platform::ControlRow& layout = headless::Control(id)->layout;
          EXPECT_EQ(std::vector<int>({layout.x, layout.y, layout.width, layout.height}),
                    std::vector<int>({x, 554, 140, 36}))
              << text;
          EXPECT_EQ(headless::Control(id)->font,
                    (headless::FontRecord{
                        "Arial", 22,
                        platform::kFontBold | platform::kFontItalic | platform::kFontUnderline}))
              << text;
        }
        buttonsSeen = true;
      }
      return {};
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(buttonsSeen);
    EXPECT_EQ(bandTops.size(), 10u) << "no frame after the stop";
    EXPECT_FALSE(platform::IsWindowOpen(kIntro));
    EXPECT_LE(headless::Window(kIntro)->closedAt - stoppedAt, 500u);
    EXPECT_FALSE(platform::IsFontLoaded(numbers::kIntroBandFont)) << "released with the show";
  }
}

TEST_F(IntroShowTest, TheButtonsDecideTheResult) {
  struct Case {
    const char* what;
    std::function<Event()> answer;
    int result;
  } cases[] = {
      {"Abbruch",
       [] {
         return headless::Click(
             headless::FindControl(kIntro, platform::ControlKind::Button, "Abbruch"));
       },
       -1},
      {"Weiter",
       [] {
         return headless::Click(
             headless::FindControl(kIntro, platform::ControlKind::Button, "Weiter"));
       },
       1},
      {"Escape", [] { return headless::KeyPress(kIntro, platform::kKeyEscape); }, 1},
      {"time-out", [] { return Event{}; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int result = Play([&](int timeout) -> Event {
      if (timeout == 0) return headless::KeyPress(kIntro, platform::kKeyEscape);
      return c.answer();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(platform::IsWindowOpen(kIntro));
  }
}

TEST_F(IntroShowTest, AMissingOrBrokenPictureGivesNoShowAndLeavesNoWindow) {
  struct Case {
    const char* file;
    bool damaged;  // there, but no picture
  } cases[] = {{"pic_003.bmp", false}, {"pic_001.bmp", false}, {"pic_002.bmp", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    const std::string path = std::string(kFolder) + c.file;
    if (c.damaged) {
      ASSERT_TRUE(platform::WriteWholeFile(path, {'B', 'M', 0, 0}).Ok());
    } else {
      ASSERT_TRUE(platform::RemoveFile(path).Ok());
    }
    EXPECT_EQ(Play(), 0);
    EXPECT_FALSE(platform::IsWindowOpen(kIntro));
    EXPECT_EQ(headless::ImagesShownCount(kIntro), 0);
    EXPECT_FALSE(platform::IsFontLoaded(numbers::kIntroBandFont));
    EXPECT_TRUE(platform::LoadBmpFile(std::string(kFolder) + "pic_004.bmp").has_value())
        << "the card is drawn first";
  }
}

TEST_F(IntroShowTest, AWindowThatCannotBeOpenedGivesNoShow) {
  headless::FailOpeningWindow(kIntro, true);
  EXPECT_EQ(Play(), 0);
  EXPECT_EQ(headless::ImagesShownCount(kIntro), 0);
}

// A tick count that wraps during the show (after 49.7 days of uptime) keeps the frames coming.
TEST_F(IntroShowTest, TheShowPlaysOnWhenTheTickCountWraps) {
  headless::SetClock(0xFFFFFFFFu - 300);
  EXPECT_EQ(Play(), 1);
  ASSERT_EQ(bandTops.size(), 1049u);
  for (std::size_t i = 1; i < frameTimes.size(); ++i) {
    const std::uint32_t gap = frameTimes[i] - frameTimes[i - 1];
    ASSERT_GT(gap, 10u) << "frame " << i;
    ASSERT_LT(gap, 100u) << "frame " << i;
  }
}

// The setup shows the intro before the wizard, titled with the product and version, in the red
// of its bands.
TEST_F(IntroShowTest, TheSetupShowsTheIntroBeforeTheWizard) {
  for (const auto& [item, picture] :
       {std::pair{3, Plain(110, 300, kSliderColour)}, std::pair{4, Plain(226, 226, kGrowerColour)},
        std::pair{5, Plain(600, 450, kBackgroundColour)}}) {
    headless::SetEmbeddedItem(item, platform::EncodeBmp24(picture));
  }
  std::vector<fixture::Step> steps = {fixture::Look(), fixture::ClickOn("Abbruch")};
  std::size_t next = 0;
  std::optional<Image> lastFrame;
  headless::SetScriptedUser([&](int timeout) -> Event {
    if (platform::IsWindowOpen(kIntro)) {
      if (timeout != 0 || headless::ImagesShownCount(kIntro) < 250) return {};
      lastFrame = *headless::LastImageShown(kIntro);
      return headless::KeyPress(kIntro, platform::kKeyEscape);
    }
    if (timeout != platform::kWaitForever || next >= steps.size()) return {};
    return steps[next++]();
  });
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;

  std::vector<platform::WindowNumber> opened;
  for (const headless::WindowRecord& window : headless::WindowHistory()) {
    if (window.number == kIntro || window.number == numbers::kWizardDialog)
      opened.push_back(window.number);
  }
  EXPECT_EQ(opened, (std::vector<platform::WindowNumber>{kIntro, numbers::kWizardDialog}));
  EXPECT_EQ(headless::Window(kIntro)->openedTitle,
            "Willkommen zu - Welcome to - QVDLumorak V001.001.018 - Zum abbrechen <ESC> drücken "
            "oder Fenster schließen");
  ASSERT_TRUE(lastFrame.has_value());
  // Frame 250 is frame 49 of phase 2: the moving band's top at y = 48 + 10.
  EXPECT_EQ(AccentTop(*lastFrame, 30), 58);
  EXPECT_EQ(lastFrame->At(30, 60), kAccent);
  EXPECT_EQ(next, steps.size()) << "the wizard followed";
}

}  // namespace
