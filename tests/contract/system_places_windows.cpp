// Texts and folders beyond the ANSI code page: the programs hold them in UTF-8 and reach them
// through the wide calls, so a folder whose name holds a letter outside the code page ("Łukasz"
// on a German Windows) is the folder it is, not a look-alike; what other programs read through
// the ANSI calls stays as it was. Windows only: the stand-in has no code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "toolkit/registry_access.h"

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

TEST_F(TemporaryFolderContract, AFolderTheCodePageCannotSpellComesAsItIsAndOpens) {
  ASSERT_NE(GetACP(), 1250u) << "the test needs a code page without the letter";
  const std::wstring folder = Wide(contract::ScratchFolder()) + L"\x0141ukasz";
  ASSERT_TRUE(PointAt(folder));
  const std::string given = platform::TemporaryFolder();
  EXPECT_EQ(given, contract::ScratchFolder() + "Łukasz\\");
  EXPECT_TRUE(platform::IsPlainFolder(given)) << given;
  // A file made there through the programs' calls is the one the system lists there.
  const std::string file = given + "Grüße ż.txt";
  ASSERT_TRUE(platform::CreateFileForWriting(file).IsOpen());
  EXPECT_EQ(platform::ListFolder(given), std::vector<std::string>{"Grüße ż.txt"});
  EXPECT_NE(GetFileAttributesW((folder + L"\\Gr\x00FC\x00DF"
                                         L"e \x017C.txt")
                                   .c_str()),
            INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(platform::RemoveFile(file).Ok());
}

TEST_F(TemporaryFolderContract, AFolderTheCodePageSpellsComesAsItIs) {
  const std::wstring folder = Wide(contract::ScratchFolder()) + L"M\x00FCller";
  ASSERT_TRUE(PointAt(folder));
  EXPECT_EQ(platform::TemporaryFolder(), contract::ScratchFolder() + "Müller\\");
}

TEST(WideTextContract, TextsCrossBetweenUtf8AndUtf16Unchanged) {
  using platform::win32::Utf8;
  using platform::win32::Wide;
  EXPECT_EQ(Wide("Grüße, Łukasz, Жук"),
            L"Gr\x00FC\x00DF"
            L"e, \x0141ukasz, \x0416\x0443\x043A");
  EXPECT_EQ(Utf8(L"Gr\x00FC\x00DF"
                 L"e, \x0141ukasz, \x0416\x0443\x043A"),
            "Grüße, Łukasz, Жук");
  EXPECT_EQ(Utf8(L"ab\0cd", 5), std::string("ab\0cd", 5));
  EXPECT_EQ(Wide(""), L"");
  EXPECT_EQ(Utf8(L""), "");
}

// Another program that reads the setup's values through the ANSI calls reads them in its code
// page, as it read the values the setup wrote through those calls.
TEST(WideTextContract, ARegistryTextReadsBackThroughTheAnsiCallsInTheCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "code page " << GetACP();
  // The value of HKEY_CURRENT_USER, whose name <windows.h> takes for its own.
  constexpr platform::RootKey kCurrentUser = 0x80000001u;
  const std::string subKey = "Software\\QvdContract\\Ansi";
  ASSERT_EQ(toolkit::RegistryCreateKey(kCurrentUser, subKey), 1);
  ASSERT_EQ(
      toolkit::RegistryWriteText(kCurrentUser, subKey, "Pfad", "C:\\Programme\\Übung für Größe"),
      1);
  char value[64] = {};
  DWORD size = sizeof(value);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(key, "Pfad", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
            ERROR_SUCCESS);
  RegCloseKey(key);
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\QvdContract");
  EXPECT_EQ(std::string(value, size), std::string("C:\\Programme\\\xDC"
                                                  "bung f\xFCr Gr\xF6\xDF"
                                                  "e\0",
                                                  29));
}

}  // namespace
