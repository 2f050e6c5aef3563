// The installed program in the shell and in the list of installed programs, after whole runs of
// the engine.
#include "install/shell_integration.h"

#include "core/product_identity.h"
#include "headless_test.h"
#include "install/uninstall_entry.h"
#include "installation_fixture.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "toolkit/registry_access.h"

namespace {

using fixture::kCommonDesktop;
using fixture::kCommonPrograms;
using fixture::kTarget;
using fixture::kUserDesktop;
using fixture::kUserPrograms;
using platform::HKEY_CLASSES_ROOT;
using platform::HKEY_LOCAL_MACHINE;

// This is the installed executable under the fixture's target folder. Link fields and registry
// values are compared against it.
const std::string kProgram = std::string(kTarget) + "qvdlumorak.exe";

class ShellIntegrationTest : public HeadlessTest {
 protected:
  // Each SetUp prepares a fresh installation and answers the start question in advance with
  // "Nein", the German for no.
  void SetUp() override {
    HeadlessTest::SetUp();
    fixture::PrepareInstallation();
    fixture::AnswerStartQuestion("Nein");
  }
  // Run passes desktop and fileType through to the engine, with the middle argument fixed at 1.
  // The ASSERT returns only from this helper, so a failed run does not stop the calling test's
  // later checks.
  static void Run(int desktop = 0, int fileType = 0) {
    const auto outcome = fixture::RunEngine(desktop, 1, fileType);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
  }
  // The link's fields, or a note that there is none.
  static std::string Link(const std::string& path) {
    // The five fields are joined with " | " so that one string comparison covers a whole link.
    // "none" means the file could not be loaded as a link.
    const std::optional<platform::ShellLink> link = platform::LoadShellLink(path);
    if (!link) return "none";
    return link->target + " | " + link->arguments + " | " + link->workingFolder + " | " +
           link->description + " | " + link->iconPath;
  }
  static std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names = platform::ListFolder(folder);
    // Sorted so that comparisons do not depend on the order ListFolder returns.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The expected program link: the target is the program, the arguments are empty, the working
// folder and the description are both the target folder, and the icon is the program itself.
const std::string kProgramLink = kProgram + " |  | " + kTarget + " | " + kTarget + " | " + kProgram;

TEST_F(ShellIntegrationTest, XpAndLaterGetOneLinkInTheProgramsFolderAndOldFoldersGo) {
  struct Case {
    const char* what;
    platform::OsVersion version;
    bool common;  // the all-users programs folder exists
  };
  // In a version marked with a false first field, the "version unknown" case, the setup still
  // expects the single-link layout of later versions.
  const Case cases[] = {
      {"Windows 7", {true, platform::VER_PLATFORM_WIN32_NT, 6, 1}, true},
      {"Windows XP", {true, platform::VER_PLATFORM_WIN32_NT, 5, 1}, true},
      {"version unknown", {false, 0, 0, 0}, true},
      {"no all-users programs folder", {true, platform::VER_PLATFORM_WIN32_NT, 10, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Calling SetUp again gives each case a freshly prepared installation instead of the previous
    // case's result.
    SetUp();
    headless::SetOsVersion(c.version);
    // With no all-users programs folder, the link is expected in the user's programs folder
    // instead.
    if (!c.common) headless::SetSpecialFolder(platform::CSIDL_COMMON_PROGRAMS, "");
    // Both programs folders get an old product folder with a subfolder and a file, plus an
    // unrelated "Andere" folder that must survive the run.
    for (const char* programs : {kCommonPrograms, kUserPrograms}) {
      platform::MakeFolder(std::string(programs) + "QVDLumorak");
      platform::MakeFolder(std::string(programs) + "QVDLumorak\\Alt");
      platform::WriteWholeFile(std::string(programs) + "QVDLumorak\\Alt\\x.lnk", {1});
      platform::MakeFolder(std::string(programs) + "Andere");
    }
    Run();
    const std::string base = c.common ? kCommonPrograms : kUserPrograms;
    const std::string other = c.common ? kUserPrograms : kCommonPrograms;
    EXPECT_EQ(Entries(base), (std::vector<std::string>{"Andere", "QVDLumorak.lnk"}));
    EXPECT_EQ(Link(base + "QVDLumorak.lnk"), kProgramLink);
    // The user's old product folder goes too; one in an all-users folder that the shell does
    // not name is not the setup's to find.
    EXPECT_EQ(Entries(other), c.common ? (std::vector<std::string>{"Andere"})
                                       : (std::vector<std::string>{"Andere", "QVDLumorak"}));
  }
}

// Versions 5.0 and 4.0 on NT and 4.90 on the other platform get a product folder holding three
// links, no top-level program link and no uninstall entry.
TEST_F(ShellIntegrationTest, OlderWindowsGetAProductFolderWithThreeLinks) {
  const platform::OsVersion older[] = {{true, platform::VER_PLATFORM_WIN32_NT, 5, 0},
                                       {true, platform::VER_PLATFORM_WIN32_NT, 4, 0},
                                       {true, platform::VER_PLATFORM_WIN32_WINDOWS, 4, 90}};
  for (const platform::OsVersion& version : older) {
    SCOPED_TRACE(version.minor);
    SetUp();
    headless::SetOsVersion(version);
    Run();
    const std::string folder = std::string(kCommonPrograms) + "QVDLumorak\\";
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"Hilfe (F1).lnk", "QVDLumorak.lnk", "UnInstall.lnk"}));
    EXPECT_EQ(Link(folder + "QVDLumorak.lnk"), kProgramLink);
    // The uninstall link runs the program with the argument "UnInstall" and takes its icon from
    // LumoUnInst.exe in the fixture's temporary folder.
    EXPECT_EQ(Link(folder + "UnInstall.lnk"), kProgram + " | UnInstall | " + kTarget + " | " +
                                                  kTarget + " | " + fixture::kTemporary +
                                                  "LumoUnInst.exe");
    const std::string help = std::string(kTarget) + "QVDLumorak.chm";
    EXPECT_EQ(Link(folder + "Hilfe (F1).lnk"),
              help + " |  | " + kTarget + " | " + kTarget + " | " + help);
    EXPECT_FALSE(fixture::FileExists(std::string(kCommonPrograms) + "QVDLumorak.lnk"));
    EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_LOCAL_MACHINE, install::kUninstallKey), 0)
        << "no uninstall entry before Windows XP";
  }
}

TEST_F(ShellIntegrationTest, MissingProgramsFoldersAreReportedAndNothingElseIsTouched) {
  headless::SetSpecialFolder(platform::CSIDL_COMMON_PROGRAMS, "");
  headless::SetSpecialFolder(platform::CSIDL_PROGRAMS, "");
  // What a folder text without its folder would name.
  platform::MakeFolder("C:\\QVDLumorak");
  platform::WriteWholeFile("C:\\QVDLumorak\\keep.txt", {1});
  Run();
  EXPECT_TRUE(fixture::FileExists("C:\\QVDLumorak\\keep.txt"));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text,
            "Der Link im Startmenü konnte\rnicht erstellt werden.");
}

TEST_F(ShellIntegrationTest, AFailedLinkIsReportedWithItsNumber) {
  headless::FailShellLinks(true);
  Run();
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  // The number in brackets is part of the expected text. The flags show an OK button, the error
  // icon and a topmost box.
  EXPECT_EQ(headless::MessageBoxes()[0].text,
            "Der Link im Startmenü konnte\rnicht erstellt werden (3).");
  EXPECT_EQ(headless::MessageBoxes()[0].flags,
            platform::MB_OK | platform::MB_ICONERROR | platform::MB_TOPMOST);
}

TEST_F(ShellIntegrationTest, TheDesktopLinkIsMadeWhenAskedOrWhenAnOldOneIsFound) {
  struct Case {
    const char* what;
    int desktop;
    const char* oldLinkIn;  // desktop folder holding an earlier link, or null
    std::function<void()> prepare;
    // The user's desktop is checked against the same three values in the next field.
    const char* common;  // expected link on the all-users desktop: "new", "old" or "none"
    const char* user;
  };
  // Finding an earlier link on either desktop makes the run create the link even when not asked,
  // always on the all-users desktop, and the user's earlier link is gone afterwards. Only a
  // refused or missing all-users desktop moves a requested link to the user's desktop.
  const Case cases[] = {
      {"off", 0, nullptr, [] {}, "none", "none"},
      {"on", 1, nullptr, [] {}, "new", "none"},
      {"off, earlier link on the all-users desktop", 0, kCommonDesktop, [] {}, "new", "none"},
      {"off, earlier link on the user's desktop", 0, kUserDesktop, [] {}, "new", "none"},
      {"on, all-users desktop refuses", 1, nullptr,
       [] { headless::RefuseCreationIn(kCommonDesktop); }, "none", "new"},
      {"on, no all-users desktop", 1, nullptr,
       [] { headless::SetSpecialFolder(platform::CSIDL_COMMON_DESKTOPDIRECTORY, ""); }, "none",
       "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    platform::ShellLink old;
    // This target differs from kProgram, so state() reads a surviving link as "old".
    old.target = "C:\\ALT\\qvdlumorak.exe";
    if (c.oldLinkIn != nullptr) {
      ASSERT_TRUE(platform::SaveShellLink(std::string(c.oldLinkIn) + "QVDLumorak.lnk", old));
    }
    // prepare runs after the earlier link is saved and before the run, so a refusal does not block
    // the setup of the case itself.
    c.prepare();
    Run(c.desktop);
    const auto state = [&](const std::string& folder) {
      const std::string link = Link(folder + "QVDLumorak.lnk");
      return link == "none" ? "none" : link == kProgramLink ? "new" : "old";
    };
    EXPECT_EQ(state(kCommonDesktop), std::string(c.common));
    EXPECT_EQ(state(kUserDesktop), std::string(c.user));
  }
}

TEST_F(ShellIntegrationTest, WithoutDesktopFoldersNoLinkIsLookedForOrMadeElsewhere) {
  headless::SetSpecialFolder(platform::CSIDL_COMMON_DESKTOPDIRECTORY, "");
  headless::SetSpecialFolder(platform::CSIDL_DESKTOP, "");
  platform::WriteWholeFile("C:\\QVDLumorak.lnk", {7});
  Run(1);
  EXPECT_EQ(platform::ReadWholeFile("C:\\QVDLumorak.lnk"), (std::vector<std::uint8_t>{7}));
  EXPECT_EQ(platform::ListFolder("C:\\Programme\\QVDLumorak").size(), 2u);
}

TEST_F(ShellIntegrationTest, TheFileTypeOpensDocumentsWithTheProgram) {
  struct Case {
    const char* what;
    int fileType;
    const char* owner;  // the program ".lmk" names before the run, or null
    const char* after;  // what ".lmk" names afterwards, or null
  };
  // The open command is expected in every case, even when the file type is not asked for. The
  // ".lmk" key is created only when asked and when no other program owns it.
  const Case cases[] = {
      {"asked", 1, nullptr, "QVD_Lumorak"},
      {"not asked", 0, nullptr, nullptr},
      {"owned by another program", 1, "Anderes.Programm", "Anderes.Programm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.owner != nullptr) {
      toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, ".lmk");
      toolkit::RegistryWriteText(HKEY_CLASSES_ROOT, ".lmk", "", c.owner);
    }
    Run(0, c.fileType);
    EXPECT_EQ(toolkit::RegistryReadText(HKEY_CLASSES_ROOT, "QVD_Lumorak\\shell\\open\\command", ""),
              "\"C:\\Programme\\QVDLumorak\\qvdlumorak.exe\" \"%1\"");
    if (c.after == nullptr) {
      EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_CLASSES_ROOT, ".lmk"), 0);
      continue;
    }
    EXPECT_EQ(toolkit::RegistryReadText(HKEY_CLASSES_ROOT, ".lmk", ""), c.after);
    // An extension owned by another program keeps its default value and gets no Content Type or
    // PerceivedType. Reading either one returns an empty string.
    const bool ours = c.owner == nullptr;
    EXPECT_EQ(toolkit::RegistryReadText(HKEY_CLASSES_ROOT, ".lmk", "Content Type"),
              ours ? "text/plain" : "");
    EXPECT_EQ(toolkit::RegistryReadText(HKEY_CLASSES_ROOT, ".lmk", "PerceivedType"),
              ours ? "qvd-lumo-data-file" : "");
  }
}

// ---- The uninstall entry ------------------------------------------------------------------

std::uint32_t Number(const char* name) {
  platform::RegKey key;
  std::uint32_t value = 0xFFFFFFFF;
  std::uint32_t size = sizeof(value);
  std::uint32_t type = 0;
  if (platform::KeyOpen(HKEY_LOCAL_MACHINE, install::kUninstallKey, platform::KEY_READ, key) ==
          platform::ERROR_SUCCESS &&
      platform::KeyQueryValue(key, name, &type, &value, &size) == platform::ERROR_SUCCESS &&
      type == platform::REG_DWORD) {
    return value;
  }
  return 0xFFFFFFFF;
}

std::string Text(const char* name) {
  return toolkit::RegistryReadText(HKEY_LOCAL_MACHINE, install::kUninstallKey, name);
}

TEST_F(ShellIntegrationTest, TheUninstallEntryHasItsThirteenValuesInOrder) {
  Run();
  std::vector<std::pair<std::string, std::uint32_t>> written;
  // The trace records the key path in upper case, while the value names keep their own case. That
  // is why the prefix is stripped and the names are compared as written.
  const std::string key = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\QVDLUMORAK\\";
  for (const headless::TraceEntry& entry : headless::Trace()) {
    if (entry.kind == headless::TraceKind::RegistryValue && entry.text.starts_with(key)) {
      written.emplace_back(entry.text.substr(key.size()), entry.value);
    }
  }
  const std::uint32_t text = platform::REG_SZ;
  const std::uint32_t number = platform::REG_DWORD;
  // Both the order of the writes and each value's type are checked, not just the final contents.
  EXPECT_EQ(written, (std::vector<std::pair<std::string, std::uint32_t>>{{"DisplayName", text},
                                                                         {"DisplayIcon", text},
                                                                         {"DisplayVersion", text},
                                                                         {"Publisher", text},
                                                                         {"InstallLocation", text},
                                                                         {"UninstallString", text},
                                                                         {"URLInfoAbout", text},
                                                                         {"VersionMinor", number},
                                                                         {"VersionMajor", number},
                                                                         {"EstimatedSize", number},
                                                                         {"NoModify", number},
                                                                         {"NoRepair", number},
                                                                         {"NoRemove", number}}));
  EXPECT_EQ(Text("DisplayName"), "QVDLumorak");
  // The recorded folder is upper-cased, but the program file name keeps its own case.
  EXPECT_EQ(Text("DisplayIcon"), "C:\\PROGRAMME\\QVDLUMORAK\\qvdlumorak.exe");
  EXPECT_EQ(Text("DisplayVersion"), "001.001.018");
  EXPECT_FALSE(Text("Publisher").empty());
  EXPECT_EQ(Text("InstallLocation"), "C:\\PROGRAMME\\QVDLUMORAK\\");
  EXPECT_EQ(Text("UninstallString"), "\"C:\\PROGRAMME\\QVDLUMORAK\\qvdlumorak.exe\" UnInstall");
  EXPECT_FALSE(Text("URLInfoAbout").empty());
  EXPECT_EQ(Number("VersionMinor"), 1u);
  EXPECT_EQ(Number("VersionMajor"), 1u);
  // The size is in kilobytes and comes from the fixture's program file.
  EXPECT_EQ(Number("EstimatedSize"), 1332u);
  EXPECT_EQ(Number("NoModify"), 1u);
  EXPECT_EQ(Number("NoRepair"), 1u);
  EXPECT_EQ(Number("NoRemove"), 0u);
}

// The size is the file length divided by 1024 and rounded down: 5000 bytes gives 4 and 1023 gives
// 0. A missing program also gives 0, and the entry is still written.
TEST_F(ShellIntegrationTest, TheEstimatedSizeComesFromTheInstalledFile) {
  struct Case {
    std::int64_t size;  // of the installed program; -1 none
    std::uint32_t kilobytes;
  };
  for (const Case c : {Case{5000, 4}, Case{1023, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.size);
    SetUp();
    // RegisterUninstallEntry is called directly and takes the install folder from the record key's
    // SetPath value, here written in lower case.
    toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, core::kRecordKey);
    toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, core::kRecordKey, "SetPath",
                               "c:\\programme\\qvdlumorak\\");
    if (c.size >= 0) {
      platform::WriteWholeFile(kProgram,
                               std::vector<std::uint8_t>(static_cast<std::size_t>(c.size)));
    }
    install::RegisterUninstallEntry();
    EXPECT_EQ(Number("EstimatedSize"), c.kilobytes);
    // The lower-case SetPath comes back upper-cased.
    EXPECT_EQ(Text("InstallLocation"), "C:\\PROGRAMME\\QVDLUMORAK\\");
  }
}

TEST_F(ShellIntegrationTest, NoRecordedFolderOrARefusedKeyWritesNoEntry) {
  // With no SetPath recorded, no uninstall key is created.
  install::RegisterUninstallEntry();
  EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_LOCAL_MACHINE, install::kUninstallKey), 0);
  toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, core::kRecordKey);
  toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, core::kRecordKey, "SetPath", "C:\\X\\");
  // With SetPath present but registry writes refused, the key is still absent afterwards.
  headless::RefuseRegistryWrites(HKEY_LOCAL_MACHINE, true);
  install::RegisterUninstallEntry();
  EXPECT_EQ(toolkit::RegistryKeyExists(HKEY_LOCAL_MACHINE, install::kUninstallKey), 0);
}

}  // namespace
