// Folders the system names, as the programs take them: a folder whose name holds a letter
// outside the ANSI code page ("Łukasz" on a German Windows) comes in a spelling that the ANSI
// calls open, not in the look-alike that the ANSI calls themselves would give. Windows only: the
// stand-in has no code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace {

std::wstring Wide(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

// The temporary folder pointed elsewhere for one test, and back afterwards.
class TemporaryFolderContract : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"TEMP", L"TMP"}) {
      wchar_t value[MAX_PATH + 1] = {};
      GetEnvironmentVariableW(name, value, MAX_PATH + 1);
      saved_.push_back(value);
    }
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"TEMP", saved_[0].c_str());
    SetEnvironmentVariableW(L"TMP", saved_[1].c_str());
    // The scratch area is emptied through the ANSI calls, which cannot name this folder.
    RemoveDirectoryW(made_.c_str());
  }
  bool PointAt(const std::wstring& folder) {
    made_ = folder;
    CreateDirectoryW(folder.c_str(), nullptr);
    return SetEnvironmentVariableW(L"TEMP", folder.c_str()) &&
           SetEnvironmentVariableW(L"TMP", folder.c_str());
  }

 private:
  std::vector<std::wstring> saved_;
  std::wstring made_;
};

TEST_F(TemporaryFolderContract, AFolderTheCodePageCannotSpellComesInAFormThatOpens) {
  ASSERT_NE(GetACP(), 1250u) << "the test needs a code page without the letter";
  const std::wstring folder = Wide(contract::ScratchFolder()) + L"\x0141ukasz";
  ASSERT_TRUE(PointAt(folder));
  const std::string given = platform::TemporaryFolder();
  ASSERT_FALSE(given.empty());
  EXPECT_EQ(given.back(), '\\');
  EXPECT_EQ(given.find("Lukasz"), std::string::npos) << given;
  EXPECT_TRUE(platform::IsPlainFolder(given.substr(0, given.size() - 1))) << given;
  // The same folder, not one of a look-alike name.
  wchar_t longForm[MAX_PATH] = {};
  const std::wstring givenWide(given.begin(), given.end());
  ASSERT_NE(GetLongPathNameW(givenWide.c_str(), longForm, MAX_PATH), 0u);
  EXPECT_EQ(std::wstring(longForm), folder + L"\\");
}

TEST_F(TemporaryFolderContract, AFolderTheCodePageSpellsComesAsItIs) {
  const std::wstring folder = Wide(contract::ScratchFolder()) + L"M\x00FCller";
  ASSERT_TRUE(PointAt(folder));
  EXPECT_EQ(platform::TemporaryFolder(), contract::ScratchFolder() + "M\xFCller\\");
}

TEST(AnsiPathContract, APathThatDoesNotExistAndCannotBeSpelledIsNoPath) {
  EXPECT_EQ(platform::win32::AnsiPath(L"C:\\nirgends\\\x0141ukasz"), "");
  EXPECT_EQ(platform::win32::AnsiPath(L"C:\\nirgends\\M\x00FCller"), "C:\\nirgends\\M\xFCller");
}

}  // namespace
