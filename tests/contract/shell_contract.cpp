/*
 * Checks shell links and special folders. SaveShellLink and LoadShellLink round-trip a ShellLink,
 * and toolkit CreateShortcut fills one from a target and a link name. The folder queries return
 * special folder paths, and FileExistsIn tests for a file. Before each fixture test, SetUp makes a
 * target program in a non-ASCII folder under the scratch folder. It also presets the error text,
 * so tests can see whether a call resets it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "contract.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "toolkit/last_error.h"
#include "toolkit/shell_folders.h"

namespace platform {
// gtest finds this through the namespace of ShellLink and uses it to print all eight fields,
// separated by bars, when a comparison fails.
void PrintTo(const ShellLink& link, std::ostream* out) {
  *out << "{" << link.target << " | " << link.arguments << " | " << link.workingFolder << " | "
       << link.description << " | " << link.iconPath << " | " << link.iconIndex << " | "
       << link.showCommand << " | " << link.hotkey << "}";
}
}  // namespace platform

namespace {

using namespace platform;
using namespace toolkit;

// The name is appended directly, so it relies on the scratch folder ending in a backslash, as
// kTargetFolder does too.
std::string At(const std::string& name) {
  return contract::ScratchFolder() + name;
}

// The program a link leads to, in a folder whose name needs the conversion to UTF-16.
const std::string kTargetFolder = contract::ScratchFolder() + "Prüf ä ´ß\\";
const std::string kTarget = kTargetFolder + "Größe.exe";

class ShellContract : public ::testing::Test {
 protected:
  void SetUp() override {
    // The target is a two-byte file; the tests need it to exist, not to run.
    ASSERT_TRUE(MakeFolder(kTargetFolder).Ok());
    ASSERT_TRUE(WriteWholeFile(kTarget, {'M', 'Z'}).Ok());
    SetLastErrorText("ERROR, left from before");
  }
};

TEST_F(ShellContract, ALinkReadsBackWithEveryField) {
  ShellLink link;
  link.target = kTarget;
  link.arguments = "UnInstall \"zwei Wörter\"";
  link.workingFolder = kTargetFolder;
  link.description = "Beschreibung: Grüße ´ Übermaß";
  link.iconPath = kTargetFolder + "Bild.ico";
  link.iconIndex = 2;
  // Wine keeps no other show command than SW_SHOWNORMAL, the only one the setup writes.
  link.showCommand = SW_SHOWNORMAL;
  // The low byte 0x51 is the virtual key Q; the high byte 0x06 combines the Ctrl (0x02) and Alt
  // (0x04) flags.
  link.hotkey = 0x0651;  // Ctrl+Alt+Q
  ASSERT_TRUE(WriteWholeFile(link.iconPath, {0}).Ok());
  ASSERT_TRUE(SaveShellLink(At("Verknüpfung ä.lnk"), link));
  // Loading through an upper-cased path must find the same file; a missing file and a file that is
  // not a link both give nullopt.
  EXPECT_EQ(LoadShellLink(At("VERKNÜPFUNG Ä.LNK")), link);
  EXPECT_EQ(LoadShellLink(At("fehlt.lnk")), std::nullopt);
  EXPECT_EQ(LoadShellLink(kTarget), std::nullopt) << "not a link";
}

// The names CreateShortcut gives its link file, as the file system then lists them.
TEST_F(ShellContract, TheLinkFileTakesTheExtensionLnk) {
  ASSERT_TRUE(MakeFolder(At("Ordner.v2")).Ok());
  // A given name and the name expected on disk: .lnk is appended when there is no extension, and a
  // last extension is replaced by it. An upper-case .LNK comes back lower-case, and a dot in the
  // folder name is not taken for an extension.
  const std::pair<const char*, const char*> names[] = {
      {"Hilfe (F1)", "Hilfe (F1).lnk"},
      {"Fertig.lnk", "Fertig.lnk"},
      {"Start.exe", "Start.lnk"},
      {"Groß.LNK", "Groß.lnk"},
      {"Ordner.v2\\Verknüpfung", "Ordner.v2\\Verknüpfung.lnk"},
      {"Ordner.v2\\a.b.c", "Ordner.v2\\a.b.lnk"},
  };
  for (const auto& [given, written] : names) {
    SCOPED_TRACE(given);
    EXPECT_EQ(CreateShortcut(kTarget, At(given), "", "", ""), 1);
    EXPECT_EQ(LastErrorText(), "");
    const std::string path = At(written);
    // The path is split at its last backslash, so the listing check compares the exact spelling on
    // disk, including the letter case of the extension.
    const std::string name = path.substr(path.rfind('\\') + 1);
    const auto listed = ListFolder(path.substr(0, path.rfind('\\')));
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << "written as " << name;
    const auto link = LoadShellLink(path);
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->target, kTarget);
    // Each link is removed so that the final listing can prove no other file was written.
    RemoveFile(path);
  }
  EXPECT_EQ(ListFolder(At("Ordner.v2")), std::vector<std::string>{});
}

TEST_F(ShellContract, AShortcutOpensItsTargetInItsFolderWithTheTargetsIcon) {
  // With an empty icon path, the link uses the target as its icon at index 0. The working folder
  // becomes the target's folder, with no hotkey.
  ASSERT_EQ(CreateShortcut(kTarget, At("Lumorak"), "UnInstall", "Entfernen ´", ""), 1);
  const auto link = LoadShellLink(At("Lumorak.lnk"));
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->target, kTarget);
  EXPECT_EQ(link->arguments, "UnInstall");
  EXPECT_EQ(link->workingFolder, kTargetFolder);
  EXPECT_EQ(link->description, "Entfernen ´");
  EXPECT_EQ(link->iconPath, kTarget);
  EXPECT_EQ(link->iconIndex, 0);
  EXPECT_EQ(link->showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(link->hotkey, 0);

  ASSERT_EQ(CreateShortcut(kTarget, At("Ohne"), "", "", kTargetFolder + "Bild.ico"), 1);
  const auto other = LoadShellLink(At("Ohne.lnk"));
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->arguments, "");
  EXPECT_EQ(other->iconPath, kTargetFolder + "Bild.ico");
}

TEST_F(ShellContract, NoLinkIsWrittenIntoAMissingFolder) {
  // A missing folder makes the call fail; the folder is not created.
  EXPECT_EQ(CreateShortcut(kTarget, At("fehlt\\Lumorak"), "", "", ""), 0);
  EXPECT_EQ(LastErrorText(), "ERROR, can´t create shortcut");
  EXPECT_EQ(QueryPath(At("fehlt")), PathKind::Missing) << "no folder is made";
}

TEST(ShellFoldersContract, TheFiveFoldersAreUpperCaseWithOneBackslashAndExist) {
  using Operation = std::string (*)();
  for (const Operation folderOf : {&CommonProgramsFolder, &UserProgramsFolder, &CommonDesktopFolder,
                                   &UserDesktopFolder, &ProgramFilesFolder}) {
    SetLastErrorText("ERROR, left from before");
    const std::string folder = folderOf();
    EXPECT_EQ(LastErrorText(), "");
    // At least four characters, so more than a bare drive root such as C:\.
    ASSERT_GE(folder.size(), 4u);
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_NE(folder[folder.size() - 2], '\\');
    EXPECT_EQ(folder, UpperCase(folder));
    EXPECT_TRUE(CanListFolder(folder)) << folder;
  }
}

// CSIDL_DRIVES (the computer) is a shell location without a file-system path.
TEST(ShellFoldersContract, ALocationWithoutAFileSystemPathGivesTheEmptyText) {
  constexpr int kDrives = 0x11;
  EXPECT_EQ(SpecialFolderLocation(kDrives), "");
  EXPECT_EQ(SpecialFolderPath(kDrives), "");
}

// A folder "Ordner" with an empty file "leer" and a folder "Unter".
TEST(ShellFoldersContract, FileExistsInAnswersForFilesOnly) {
  ASSERT_TRUE(MakeFolder(At("Ordner")).Ok());
  ASSERT_TRUE(MakeFolder(At("Ordner\\Unter")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("Ordner\\leer"), {}).Ok());
  struct Row {
    std::string folder;
    std::string name;
    std::int32_t expected;
  };
  // A trailing backslash and letter case do not matter, and a folder never counts as a file. An
  // empty folder gives -1 even when the name is empty too, so the folder is checked before the
  // name (-2).
  const Row rows[] = {
      {At("Ordner"), "leer", 1},
      {At("Ordner\\"), "leer", 1},
      {At("ORDNER\\"), "LEER", 1},
      {At("Ordner"), "Unter", 0},
      {At("Ordner\\"), "Unter", 0},
      {At("Ordner"), "fehlt", 0},
      {At("fehlt"), "leer", 0},
      {"", "leer", -1},
      {"", "", -1},
      {At("Ordner"), "", -2},
  };
  for (const Row& row : rows) {
    SetLastErrorText("ERROR, left from before");
    EXPECT_EQ(FileExistsIn(row.folder, row.name), row.expected) << row.folder << " " << row.name;
    EXPECT_EQ(LastErrorText(), "ERROR, left from before") << "the file test leaves the text";
  }
}

}  // namespace
