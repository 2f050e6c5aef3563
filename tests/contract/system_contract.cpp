#include <gtest/gtest.h>

#include <string>

#include "contract.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

using namespace platform;

// Letters of every script are raised as the system raises them; one the ANSI code page (1252 in
// the test systems) holds whose capital it does not, µ and ƒ, stays as the ANSI upper-casing
// leaves it. ß and ÷ have no capital.
TEST(SystemContract, UpperCasingRaisesLettersOfEveryScript) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc xyz 0-9.,;", "ABC XYZ 0-9.,;"},
      {"äöü àéçñþ šœžÿ", "ÄÖÜ ÀÉÇÑÞ ŠŒŽŸ"},
      {"ß µ ÷ ƒ ×", "ß µ ÷ ƒ ×"},
      {"żółć ąęśń", "ŻÓŁĆ ĄĘŚŃ"},
      {"жёя Ωα", "ЖЁЯ ΩΑ"},
      {"C:\\Programme\\Müller", "C:\\PROGRAMME\\MÜLLER"},
  };
  for (const auto& [text, upper] : cases)
    EXPECT_EQ(UpperCase(text), upper) << text;
}

TEST(SystemContract, TheTemporaryFolderEndsWithABackslashAndExists) {
  const std::string folder = TemporaryFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(CanListFolder(folder) || MakeFolder(folder).Ok());
}

TEST(SystemContract, APauseAdvancesTheTickCount) {
  const std::uint32_t before = TickCount();
  PauseMilliseconds(100);
  const std::uint32_t elapsed = TickCount() - before;
  EXPECT_GE(elapsed, 84u) << "the tick advances in steps of about 16 ms";
  EXPECT_LT(elapsed, 1000u);
}

TEST(SystemContract, TheSystemIsOfTheNtFamilyAt96PixelsPerInch) {
  const OsVersion version = QueryOsVersion();
  EXPECT_TRUE(version.known);
  EXPECT_EQ(version.platformId, VER_PLATFORM_WIN32_NT);
  EXPECT_GE(version.major, 5u);
  EXPECT_EQ(DesktopPixelsPerInch(), 96);
}

TEST(SystemContract, AMutexIsHeldUntilTheEndAndASecondCreateFindsIt) {
  // A held mutex lasts as long as the process: each round of the suite takes a new name.
  static int round = 0;
  const std::string name = "QvdContractMutex" + std::to_string(++round);
  EXPECT_FALSE(NamedMutexOpens(name));
  EXPECT_EQ(CreateHeldMutex(name), MutexCreation::Created);
  ::testing::Test::RecordProperty("keptKernelHandles", 1);
  EXPECT_TRUE(NamedMutexOpens(name));
  EXPECT_EQ(CreateHeldMutex(name), MutexCreation::AlreadyExisted);
}

TEST(SystemContract, StartingAMissingProgramFails) {
  EXPECT_FALSE(StartProgram(contract::ScratchFolder() + "fehlt.exe", "UnInstall",
                            contract::ScratchFolder()));
}

TEST(SystemContract, TheLocalTimeIsADate) {
  const LocalDateTime now = CurrentLocalTime();
  EXPECT_GE(now.year, 2000);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

}  // namespace
