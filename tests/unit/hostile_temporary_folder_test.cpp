// The temporary folder belongs to the user, and so to anything the user ran; the setup writes
// there with administrator rights. What was put there beforehand (a junction or link as the
// intro folder, a second name of another file as one of the setup's files) must not lead the
// setup's writes into other files or folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bmp_fixture.h"
#include "core/intro_pictures.h"
#include "driver/start_up.h"
#include "headless_test.h"
#include "installation_fixture.h"
#include "intro/credits_card.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "toolkit/resource_numbers.h"
#include "wizard_user.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kTemporary = fixture::kTemporary;
constexpr const char* kElsewhere = "C:\\Elsewhere\\";  // a folder the user may not write to
const Bytes kPrecious = {'w', 'e', 'r', 't', 'v', 'o', 'l', 'l'};

std::string IntroFile(const char* name) {
  return std::string(kTemporary) + "kvintro\\" + name;
}

std::string Elsewhere(const char* name) {
  return std::string(kElsewhere) + name;
}

// A valid 8-bit picture of the given size.
Bytes Picture(int width, int height) {
  fixture::BmpSpec layout;
  layout.width = width;
  layout.height = height;
  layout.bits = 8;
  layout.palette.assign(256, platform::Colour{10, 20, 30});
  layout.pixels.assign(static_cast<std::size_t>(width * height), 7);
  return fixture::MakeBmp(layout);
}

class HostileTemporaryFolderTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    headless::SetEmbeddedItem(3, Picture(110, 300));
    headless::SetEmbeddedItem(4, Picture(226, 226));
    headless::SetEmbeddedItem(5, Picture(600, 450));
    ASSERT_TRUE(platform::MakeFolder(kElsewhere).Ok());
    for (const char* name : {"pic_001.bmp", "pic_004.bmp", "wertvoll.dat"})
      ASSERT_TRUE(platform::WriteWholeFile(Elsewhere(name), kPrecious).Ok());
  }

  static void ExpectElsewhereUntouched() {
    for (const char* name : {"pic_001.bmp", "pic_004.bmp", "wertvoll.dat"})
      EXPECT_EQ(platform::ReadWholeFile(Elsewhere(name)), kPrecious) << name;
    EXPECT_EQ(platform::ListFolder(kElsewhere).size(), 3u) << "nothing new there";
  }
};

// Whatever stands under the intro folder's name that is not a folder of its own: no picture is
// staged, no card drawn, nothing removed, and picture 1 is still held for the wizard.
TEST_F(HostileTemporaryFolderTest, AnIntroFolderThatIsNoFolderOfItsOwnIsNotWrittenTo) {
  const std::string introFolder = std::string(kTemporary) + "kvintro";
  const std::pair<const char*, std::function<bool()>> plants[] = {
      {"a junction", [&] { return headless::MakeFolderLink(introFolder, kElsewhere); }},
      {"a file", [&] { return platform::WriteWholeFile(introFolder, kPrecious).Ok(); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    SetUp();
    ASSERT_TRUE(plant());
    EXPECT_EQ(core::IntroFolder(), "");
    core::StageIntroPictures();
    intro::DrawCreditsCard();
    core::RemoveIntroPictures();
    ExpectElsewhereUntouched();
    EXPECT_NE(platform::FindPicture(numbers::kIntroPicture1), nullptr);
  }
}

TEST_F(HostileTemporaryFolderTest, AJunctionAsIntroFolderMeansNoIntroAndTheRunGoesOn) {
  ASSERT_TRUE(headless::MakeFolderLink(std::string(kTemporary) + "kvintro", kElsewhere));
  fixture::LeaveTheWizardWithAbbruch();
  const auto outcome = headless::RunProcess(driver::RunSetup);
  ASSERT_TRUE(outcome.ended) << outcome.failure;
  EXPECT_EQ(outcome.exitCode, 0u);
  EXPECT_EQ(headless::ImagesShownCount(numbers::kIntroWindow), 0) << "no intro";
  const auto& windows = headless::WindowHistory();
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const auto& w) {
    return w.number == numbers::kWizardMainWindow;
  })) << "the wizard still comes";
  ExpectElsewhereUntouched();
}

// A name in the intro folder that is a second name of another file is replaced by the staged
// picture or the card; the other file keeps its bytes, and no fresh file is left over.
TEST_F(HostileTemporaryFolderTest, PicturesAndCardReplaceASecondNameInsteadOfWritingThroughIt) {
  ASSERT_TRUE(platform::MakeFolder(std::string(kTemporary) + "kvintro").Ok());
  ASSERT_TRUE(headless::MakeFileLink(IntroFile("pic_001.bmp"), Elsewhere("pic_001.bmp")));
  ASSERT_TRUE(headless::MakeFileLink(IntroFile("pic_004.bmp"), Elsewhere("pic_004.bmp")));
  core::StageIntroPictures();
  intro::DrawCreditsCard();
  ExpectElsewhereUntouched();
  const auto staged = platform::LoadBmpFile(IntroFile("pic_001.bmp"));
  ASSERT_TRUE(staged.has_value());
  EXPECT_EQ(staged->width, 110);
  const auto card = platform::LoadBmpFile(IntroFile("pic_004.bmp"));
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->width, 120);
  auto names = platform::ListFolder(std::string(kTemporary) + "kvintro");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"pic_001.bmp", "pic_002.bmp", "pic_003.bmp", "pic_004.bmp"}));
}

// The uninstaller's name as a second name of another file: the old name goes (with its pause),
// the uninstaller is copied with its file bar, takes the name and is reported copied; the other
// file keeps its bytes. Held by a running uninstaller, the old one stays and nothing is copied.
TEST_F(HostileTemporaryFolderTest, TheUninstallerTakesItsNameWithoutWritingThroughIt) {
  const std::string uninstaller = std::string(kTemporary) + "LumoUnInst.exe";
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool copied;
    Bytes left;  // what the name holds afterwards
  };
  const Case cases[] = {
      {"a second name of another file",
       [&] { ASSERT_TRUE(headless::MakeFileLink(uninstaller, Elsewhere("wertvoll.dat"))); }, true,
       fixture::Pattern(fixture::kUninstallerSize, 3)},
      {"an old uninstaller that is running",
       [&] {
         ASSERT_TRUE(platform::WriteWholeFile(uninstaller, {'a', 'l', 't'}).Ok());
         headless::LockFile(uninstaller, true);
       },
       false, Bytes{'a', 'l', 't'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fixture::PrepareInstallation();
    fixture::AnswerStartQuestion("Nein");
    c.plant();
    const auto outcome = fixture::RunEngine(0, 8, 0);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    headless::LockFile(uninstaller, false);
    ExpectElsewhereUntouched();
    EXPECT_EQ(platform::ReadWholeFile(uninstaller), c.left);
    const auto trace = fixture::ProgressTrace();
    const auto step = std::find(trace.begin(), trace.end(), "status UnInstaller kopieren ...");
    ASSERT_NE(step, trace.end());
    const std::vector<std::string> after(step + 2, std::min(step + 5, trace.end()));
    if (c.copied) {
      EXPECT_EQ(after, (std::vector<std::string>{"pause 50", "file 1..100", "overall 96"}));
    } else {
      EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 96"), 0);
      EXPECT_EQ(std::count(trace.begin(), trace.end(), "pause 50"), 0);
    }
    const auto names = platform::ListFolder(kTemporary);
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& name) {
      return name.front() == '~';
    })) << "no fresh file is left over";
  }
}

}  // namespace
