/*
 * Checks the toolkit's special-folder and shortcut helpers against a headless shell whose folder
 * answers and link failures each test sets beforehand. A folder lookup is expected to trim the
 * shell's answer, upper-case it and end it with exactly one backslash. A successful lookup clears
 * the last error text, and an empty answer sets a message that names the folder. Shortcut tests
 * create links with CreateShortcut and read them back with LoadShellLink or QueryPath to check the
 * working folder, the icon path and the link file name derived from the target and the link path.
 */
#include "toolkit/shell_folders.h"

#include <functional>

#include "headless_test.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace {

using namespace platform;
using namespace toolkit;

class ShellFoldersTest : public HeadlessTest {};

TEST_F(ShellFoldersTest, AFolderPathIsTrimmedGetsOneBackslashAndIsRaised) {
  // Each pair is the shell's raw answer and the expected result. The third row shows that
  // upper-casing reaches non-ASCII letters: ß stays ß and ÿ becomes Ÿ. A blank answer gives an
  // empty string, the same as an empty one.
  const std::pair<const char*, const char*> paths[] = {
      {"C:\\Programme", "C:\\PROGRAMME\\"},
      {"  C:\\Program Files  ", "C:\\PROGRAM FILES\\"},
      {"C:\\Übung\\größe äöü ÿ", "C:\\ÜBUNG\\GRÖßE ÄÖÜ Ÿ\\"},
      {"", ""},
      // A location without a file-system path stays "not found", never a lone backslash.
      {"   ", ""},
  };
  // The raw answer is set before each lookup, so every row sees only its own text. The brackets in
  // the failure output make leading and trailing spaces visible.
  for (const auto& [shell, expected] : paths) {
    headless::SetSpecialFolder(CSIDL_PROGRAM_FILES, shell);
    EXPECT_EQ(SpecialFolderPath(CSIDL_PROGRAM_FILES), expected) << "[" << shell << "]";
  }
}

TEST_F(ShellFoldersTest, EachFolderOperationAsksForItsFolderAndNamesItWhenMissing) {
  struct Row {
    const char* what;
    std::function<std::string()> operation;
    int csidl;
    const char* message;
  };
  const Row rows[] = {
      {"common programs", CommonProgramsFolder, CSIDL_COMMON_PROGRAMS,
       "ERROR, startmenu programs path not found"},
      {"user programs", UserProgramsFolder, CSIDL_PROGRAMS,
       "ERROR, startmenu programs path not found"},
      {"common desktop", CommonDesktopFolder, CSIDL_COMMON_DESKTOPDIRECTORY,
       "ERROR, desktop path not found"},
      {"user desktop", UserDesktopFolder, CSIDL_DESKTOP, "ERROR, desktop path not found"},
      {"program files", ProgramFilesFolder, CSIDL_PROGRAM_FILES, "ERROR, programs path not found"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from a fresh headless state, so no earlier row's folder or error text
    // carries over.
    headless::Reset();
    headless::SetSpecialFolder(row.csidl, "D:\\Eigener Ort");
    // A stale error text is planted first, so the next check proves that a successful lookup
    // clears it rather than leaving it alone.
    SetLastErrorText("ERROR, left from before");
    EXPECT_EQ(row.operation(), "D:\\EIGENER ORT\\");
    EXPECT_EQ(LastErrorText(), "");
    // An empty answer makes the operation return an empty string and set the row's message. Both
    // program-menu operations share one message, and so do both desktop ones.
    headless::SetSpecialFolder(row.csidl, "");
    EXPECT_EQ(row.operation(), "");
    EXPECT_EQ(LastErrorText(), row.message);
  }
}

TEST_F(ShellFoldersTest, AShortcutWithoutAFolderInItsTargetHasNoWorkingFolder) {
  // Each pair is a target and its expected working folder. The folder is the target up to and
  // including its last slash, of either kind, and a bare file name gives none.
  const std::pair<const char*, const char*> targets[] = {
      {"programm.exe", ""},
      {"C:/Daten/programm.exe", "C:/Daten/"},
      {"C:\\Daten/Unter\\programm.exe", "C:\\Daten/Unter\\"},
  };
  for (const auto& [target, folder] : targets) {
    // The link name is given without an extension, and the link file is found under that name plus
    // .lnk. A return of 1 means success.
    ASSERT_EQ(CreateShortcut(target, "C:\\Verweis", "", "", ""), 1);
    const auto link = LoadShellLink("C:\\Verweis.lnk");
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->workingFolder, folder) << target;
    // The icon path is the whole target, unchanged.
    EXPECT_EQ(link->iconPath, target);
  }
}

TEST_F(ShellFoldersTest, ForwardSlashesSeparateTheLinkNameToo) {
  // The dot in the folder name must not be taken for an extension. The first link shows that the
  // forward slash ends the folder part.
  ASSERT_TRUE(MakeFolder("C:\\Ordner.v2").Ok());
  ASSERT_EQ(CreateShortcut("C:\\a.exe", "C:/Ordner.v2/Verweis", "", "", ""), 1);
  EXPECT_EQ(QueryPath("C:\\Ordner.v2\\Verweis.lnk"), PathKind::File);
  // Here the name's own .txt extension is replaced by .lnk, not kept in front of it.
  ASSERT_EQ(CreateShortcut("C:\\a.exe", "C:\\Ordner.v2/Name.txt", "", "", ""), 1);
  EXPECT_EQ(QueryPath("C:\\Ordner.v2\\Name.lnk"), PathKind::File);
}

TEST_F(ShellFoldersTest, AShortcutFailsWhenTheLinkObjectCannotBeMade) {
  // While link objects fail, the call returns 0, sets the shortcut error text and leaves no .lnk
  // file behind.
  headless::FailShellLinks(true);
  EXPECT_EQ(CreateShortcut("C:\\a.exe", "C:\\Verweis", "", "", ""), 0);
  EXPECT_EQ(LastErrorText(), "ERROR, can´t create shortcut");
  EXPECT_EQ(QueryPath("C:\\Verweis.lnk"), PathKind::Missing);
  headless::FailShellLinks(false);
  EXPECT_EQ(CreateShortcut("C:\\a.exe", "C:\\Verweis", "", "", ""), 1);
  EXPECT_EQ(LastErrorText(), "") << "a success clears the text";
}

}  // namespace
