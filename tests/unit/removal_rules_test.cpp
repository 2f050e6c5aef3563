// What the uninstaller counts as the product's: the ways to a file without links, the folder it
// removes the program from, and the main program's file by the recorded facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "../../product/common/registry_text.h"
#include "../../product/uninstaller/extension_values.h"
#include "../../product/uninstaller/install_folder_choice.h"
#include "../../product/uninstaller/main_program_facts.h"
#include "../../product/uninstaller/removal_plan.h"
#include "../../product/uninstaller/removal_report.h"
#include "../../product/uninstaller/way_check.h"

namespace {

using uninstaller::Way;

// Attribute values the planted file system returns. kLinkedFolder also carries kFolder's 0x10 bit,
// so CheckWay has to look beyond that bit: the cases expect Linked wherever kLinkedFolder is
// planted.
constexpr unsigned long kFolder = 0x10;
constexpr unsigned long kLinkedFolder = 0x410;  // a junction or a symbolic link to a folder
// Lacks the 0x10 bit: a file standing where the path needs a folder. The cases expect CheckWay to
// treat it as Linked rather than as a way through.
constexpr unsigned long kFile = 0x20;

// Goes through unsigned char because std::toupper is undefined for negative char values, which
// bytes above 127 become where char is signed. In the default C locale only a to z change.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The case-blind comparison handed to ChooseInstallFolder. With it, a record in capitals agrees
// with the program's mixed-case folder in the first row of that table.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return Upper(a) == Upper(b);
}

// A file system of folders and what they are; every name not in it does not exist.
struct PlantedFileSystem {
  // Keys are stored in capitals, since operator() looks names up through Upper; a key planted in
  // mixed case could never be found.
  std::map<std::string, unsigned long> entries;
  // Each name asked for, in order and in its own case. It is mutable so the const call operator,
  // the form CheckWay receives, can still record it.
  mutable std::vector<std::string> asked;
  // Any name not planted answers kNoAttributes, which the cases expect CheckWay to report as
  // Missing.
  unsigned long operator()(const std::string& name) const {
    asked.push_back(name);
    const auto found = entries.find(Upper(name));
    return found == entries.end() ? uninstaller::kNoAttributes : found->second;
  }
};

// Plants C:\USERS down to C:\USERS\ROOT\TEMP, which gets the attributes in temp, and KVINTRO below
// it with introFolder. Neither the drive nor any file is planted, so a lookup of either answers
// kNoAttributes.
PlantedFileSystem TemporaryFolderWith(unsigned long introFolder, unsigned long temp = kFolder) {
  PlantedFileSystem files;
  files.entries = {{"C:\\USERS", kFolder},
                   {"C:\\USERS\\ROOT", kFolder},
                   {"C:\\USERS\\ROOT\\TEMP", temp},
                   {"C:\\ELSEWHERE", kFolder}};
  // kNoAttributes leaves KVINTRO out of the map altogether, the way the missing case needs it.
  if (introFolder != uninstaller::kNoAttributes) {
    files.entries["C:\\USERS\\ROOT\\TEMP\\KVINTRO"] = introFolder;
  }
  return files;
}

TEST(CheckWay, NothingIsReachedThroughALinkAnywhereOnTheWay) {
  // Typed in mixed case against keys in capitals, so the lookups rely on the planted system's
  // Upper.
  const std::string picture = "C:\\users\\root\\Temp\\kvintro\\pic_001.bmp";
  // With its trailing separator the folder itself is the last part looked at, and a link planted
  // there still gives Linked, as it does for a file inside it.
  const std::string introFolder = "C:\\users\\root\\Temp\\kvintro\\";
  const struct {
    const char* planted;
    PlantedFileSystem files;
    std::string path;
    Way way;
  } cases[] = {
      {"plain folders", TemporaryFolderWith(kFolder), picture, Way::Plain},
      {"plain folders, the folder itself", TemporaryFolderWith(kFolder), introFolder, Way::Plain},
      {"kvintro a link to a folder", TemporaryFolderWith(kLinkedFolder), picture, Way::Linked},
      {"kvintro a link, the folder itself", TemporaryFolderWith(kLinkedFolder), introFolder,
       Way::Linked},
      {"kvintro a file", TemporaryFolderWith(kFile), picture, Way::Linked},
      {"the temporary folder a link", TemporaryFolderWith(kFolder, kLinkedFolder), picture,
       Way::Linked},
      {"kvintro missing", TemporaryFolderWith(uninstaller::kNoAttributes), picture, Way::Missing},
      {"forward slashes", TemporaryFolderWith(kLinkedFolder), "C:/users/root/Temp/kvintro/x.bmp",
       Way::Linked},
      {"doubled separators", TemporaryFolderWith(kLinkedFolder),
       "C:\\users\\\\root\\Temp\\kvintro\\\\pic_001.bmp", Way::Linked},
      {"a share", TemporaryFolderWith(kFolder), "\\\\server\\share\\kvintro\\pic_001.bmp",
       Way::NotLocal},
      {"a device path", TemporaryFolderWith(kFolder), "\\\\?\\C:\\users\\root\\Temp\\x.bmp",
       Way::NotLocal},
      {"a relative path", TemporaryFolderWith(kFolder), "kvintro\\pic_001.bmp", Way::NotLocal},
      {"the current folder of a drive", TemporaryFolderWith(kFolder), "C:kvintro\\pic_001.bmp",
       Way::NotLocal},
  };
  // Shares, device paths, relative paths and drive-relative paths answer NotLocal whatever is
  // planted. Forward slashes and doubled separators are split into the same folders, as their
  // Linked answers show. Each failure names the case and the path.
  for (const auto& c : cases) {
    EXPECT_EQ(uninstaller::CheckWay(c.path, c.files), c.way) << c.planted << ": " << c.path;
  }
}

// The file's own name is not asked for: it is opened as itself and checked through its handle.
TEST(CheckWay, AsksForEveryFolderOutermostFirstButNotTheDriveNorTheFile) {
  // Only plain folders are planted, so the walk runs to the end and asks each folder once.
  const PlantedFileSystem files = TemporaryFolderWith(kFolder);
  EXPECT_EQ(uninstaller::CheckWay("C:\\users\\root\\Temp\\kvintro\\pic_001.bmp", files),
            Way::Plain);
  // Neither C: nor pic_001.bmp is asked for. Names go out in the path's own case, and the order
  // runs from the drive inward.
  EXPECT_EQ(files.asked,
            (std::vector<std::string>{"C:\\users", "C:\\users\\root", "C:\\users\\root\\Temp",
                                      "C:\\users\\root\\Temp\\kvintro"}));
}

// Going by the next test's cases: system folders are refused along with everything inside them,
// and shared folders only as themselves. A profile root refuses itself and each folder straight
// below it, but not deeper folders.
uninstaller::ProtectedFolders MachineFolders() {
  uninstaller::ProtectedFolders folders;
  folders.system = {"C:\\Windows\\", "C:\\Windows\\System32\\"};
  // Program Files and the user's profile hold accepted installations in the table, so being inside
  // a shared folder is not enough for a refusal.
  folders.shared = {"C:\\users\\root\\",
                    "C:\\Program Files\\",
                    "C:\\Program Files (x86)\\",
                    "C:\\users\\root\\Desktop\\",
                    "C:\\users\\Public\\Desktop\\",
                    "C:\\users\\root\\Temp\\",
                    "C:\\ProgramData\\",
                    ""};
  folders.profileRoots = {"C:\\users\\"};
  return folders;
}

TEST(ChooseInstallFolder, AHostileRecordOrArgumentPointsNowhereAndIsReported) {
  const std::string real = "C:\\Program Files\\QVDLumorak\\";
  const struct {
    const char* what;
    const char* recorded;
    // The folder the running program passes; empty means it names none.
    const char* handedOver;
    // Whether an installation record exists at all. An existing record that names no folder counts
    // as a problem unless the program names one, while no record and no folder is no problem.
    bool recordExists;
    std::string folder;  // empty: the program's files are removed nowhere
    // Only whether a reason text comes back is compared. An empty folder without a problem means
    // there was nothing to remove.
    bool problem;
  } cases[] = {
      {"record and program agree", "C:\\PROGRAM FILES\\QVDLUMORAK\\", real.c_str(), true, real,
       false},
      {"record alone", real.c_str(), "", true, real, false},
      {"program alone, no record", "", real.c_str(), false, real, false},
      {"a record without folder, program", "", real.c_str(), true, real, false},
      {"a record naming the Windows folder, program", "C:\\Windows\\", real.c_str(), true, real,
       false},
      {"a record naming another folder, program", "D:\\Andere\\QVDLumorak\\", real.c_str(), true,
       "", true},
      {"a record naming the Windows folder alone", "C:\\Windows\\", "", true, "", true},
      {"a record naming inside the system", "C:\\Windows\\System32\\QVDLumorak\\", "", true, "",
       true},
      {"a record naming a drive", "D:\\", "", true, "", true},
      {"a record naming a share", "\\\\server\\freigabe\\QVDLumorak\\", "", true, "", true},
      {"a record naming a profile", "C:\\Users\\Root\\", "", true, "", true},
      {"a record naming the profiles", "C:\\users\\", "", true, "", true},
      {"a record naming another user's profile", "C:\\Users\\Anderer\\", "", true, "", true},
      {"a record naming the public profile", "C:\\users\\Public\\", "", true, "", true},
      {"a folder inside another user's profile", "C:\\users\\Anderer\\QVDLumorak\\", "", true,
       "C:\\users\\Anderer\\QVDLumorak\\", false},
      {"a record naming another user's profile", "C:\\Users\\Anderer\\", "", true, "", true},
      {"a record naming the public profile", "C:\\users\\Public\\", "", true, "", true},
      {"a folder inside another user's profile", "C:\\users\\Anderer\\QVDLumorak\\", "", true,
       "C:\\users\\Anderer\\QVDLumorak\\", false},
      {"a record naming the program files", "C:\\Program Files\\", "", true, "", true},
      {"a record naming the desktop", "C:\\users\\root\\Desktop\\", "", true, "", true},
      {"a record naming the temporary folder", "C:\\users\\root\\Temp\\", "", true, "", true},
      {"a record without folder alone", "", "", true, "", true},
      {"nothing recorded, nothing handed over", "", "", false, "", false},
      {"a program in the Windows folder", real.c_str(), "C:\\Windows\\", true, "", true},
      {"a program on a share", "", "\\\\server\\freigabe\\QVDLumorak\\", false, "", true},
      {"a folder inside a profile", "C:\\users\\root\\Programme\\QVDLumorak\\", "", true,
       "C:\\users\\root\\Programme\\QVDLumorak\\", false},
      {"a folder beside the program files", "C:\\Program Files Extra\\QVDLumorak\\", "", true,
       "C:\\Program Files Extra\\QVDLumorak\\", false},
  };
  // A protected or empty record gives way to the program's folder. A record naming another,
  // unprotected folder refuses both. A program folder that is protected or on a share is refused
  // even where the record names the right one.
  for (const auto& c : cases) {
    const uninstaller::InstallFolderChoice choice = uninstaller::ChooseInstallFolder(
        c.recorded, c.handedOver, c.recordExists, MachineFolders(), SameNameIgnoringCase);
    EXPECT_EQ(choice.folder, c.folder) << c.what;
    // On a mismatch the reason text is printed with the case name.
    EXPECT_EQ(!choice.problem.empty(), c.problem) << c.what << ": " << choice.problem;
  }
}

TEST(IsProductMainProgram, OnlyTheFileTheRecordDescribes) {
  // The stamp this version ships with. IsProductMainProgram takes it as the fallback when the
  // record holds no facts, as the two rows without facts show.
  constexpr std::int32_t kShipped = 1356963137;
  // SizeDigest must be repeatable and tell apart sizes one byte apart; the next two checks hold
  // this before the table relies on it.
  const std::string ownSize = uninstaller::SizeDigest(1364480);
  EXPECT_EQ(ownSize, uninstaller::SizeDigest(1364480));
  EXPECT_NE(ownSize, uninstaller::SizeDigest(1364481));
  const struct {
    const char* what;
    // Given as size, whether a PE header was read, and its stamp, in the order the rows use.
    uninstaller::FileFacts file;
    // The stamp as decimal text and the size's digest. When both are empty the check compares the
    // file with kShipped instead.
    uninstaller::RecordedFacts recorded;
    bool ours;
  } cases[] = {
      {"as recorded", {1364480, true, kShipped}, {"1356963137", ownSize}, true},
      {"an older version as recorded",
       {1200000, true, 1200000000},
       {"1200000000", uninstaller::SizeDigest(1200000)},
       true},
      {"another time stamp", {1364480, true, 1}, {"1356963137", ownSize}, false},
      {"another size", {1364481, true, kShipped}, {"1356963137", ownSize}, false},
      {"no PE file", {1364480, false, 0}, {"1356963137", ownSize}, false},
      {"a record without facts, this version's file", {1364480, true, kShipped}, {}, true},
      {"a record without facts, another file", {1364480, true, 42}, {}, false},
      {"a negative time stamp as written",
       {10, true, -5},
       {"-5", uninstaller::SizeDigest(10)},
       true},
  };
  // A file is ours only with a PE header and a matching stamp and size. The stamp is compared as
  // signed decimal text, so -5 matches "-5".
  for (const auto& c : cases) {
    EXPECT_EQ(uninstaller::IsProductMainProgram(c.file, c.recorded, kShipped), c.ours) << c.what;
  }
}

TEST(ReadTimeStamp, ReadsThePeHeaderAsTheSetupDoesAndRefusesWhatIsCutShort) {
  // Zeroed, so every byte the test does not set reads as 0, including the upper three bytes of the
  // header offset.
  std::vector<unsigned char> bytes(256, 0);
  // Offset 60 holds the PE header's offset in four bytes, low byte first: 0x80 here.
  bytes[60] = 0x80;
  // P, E and the two zero bytes after them form the four-byte signature.
  bytes[0x80] = 'P';
  bytes[0x81] = 'E';
  // The stamp sits 8 bytes past the signature start: 4 for the signature, then the 2-byte machine
  // and section count fields. It is stored low byte first.
  bytes[0x88] = 0x41;
  bytes[0x89] = 0x0F;
  bytes[0x8A] = 0xE1;
  bytes[0x8B] = 0x50;  // 0x50E10F41 = 1356963649
  std::int32_t stamp = 0;
  EXPECT_TRUE(uninstaller::ReadTimeStamp(bytes.data(), bytes.size(), stamp));
  EXPECT_EQ(stamp, 0x50E10F41);
  // A length of 0x8B ends just before the stamp's last byte at 0x8B. Only three of its four bytes
  // are present, so the read must fail.
  EXPECT_FALSE(uninstaller::ReadTimeStamp(bytes.data(), 0x8B, stamp)) << "cut inside the stamp";
  // An offset of 0xFFFFFFFF lies beyond the 256 bytes, and adding the signature's 4 bytes to it
  // would overflow a 32-bit sum.
  bytes[60] = 0xFF;
  bytes[61] = 0xFF;
  bytes[62] = 0xFF;
  bytes[63] = 0xFF;
  EXPECT_FALSE(uninstaller::ReadTimeStamp(bytes.data(), bytes.size(), stamp))
      << "a header offset beyond the bytes";
  // Restores offset 0x80 so the last check fails on the signature alone.
  bytes[60] = 0x80;
  bytes[61] = bytes[62] = bytes[63] = 0;
  bytes[0x81] = 'X';
  EXPECT_FALSE(uninstaller::ReadTimeStamp(bytes.data(), bytes.size(), stamp)) << "no signature";
}

// Under ".lmk" only what the setup wrote goes: another program's values, and ours where another
// program changed them, stay.
TEST(ExtensionValuesToRemove, OnlyTheSetupsValuesWithTheSetupsTexts) {
  using Values = std::vector<uninstaller::TextValue>;
  using Names = std::vector<std::string>;
  const struct {
    const char* what;
    // Name and text pairs; the empty name is the key's default value.
    Values present;
    // Expected in the order the values are present.
    Names removed;
  } cases[] = {
      {"as the setup wrote it",
       {{"", "QVD_Lumorak"},
        {"Content Type", "text/plain"},
        {"PerceivedType", "qvd-lumo-data-file"}},
       {"", "Content Type", "PerceivedType"}},
      {"with another program's value",
       {{"", "QVD_Lumorak"}, {"Content Type", "text/plain"}, {"Fremd.Wert", "1"}},
       {"", "Content Type"}},
      {"a content type another program set",
       {{"", "QVD_Lumorak"}, {"Content Type", "application/x-fremd"}, {"PerceivedType", "text"}},
       {""}},
      {"names in another letter case",
       {{"", "QVD_Lumorak"}, {"content type", "text/plain"}},
       {"", "content type"}},
      {"another program's default", {{"", "Fremd.Dokument"}, {"Content Type", "text/plain"}}, {}},
      {"texts in another letter case", {{"", "qvd_lumorak"}}, {}},
      {"nothing", {}, {}},
  };
  // Nothing goes unless the default value holds the setup's text in its exact case. Then names
  // match without case and texts with it, so a changed content type stays, and so does any name
  // the setup did not write.
  for (const auto& c : cases) {
    EXPECT_EQ(uninstaller::ExtensionValuesToRemove(c.present), c.removed) << c.what;
  }
}

// The registry gives back whatever bytes were stored: the text is what comes before the first
// zero, and never more than the bytes that were read, a trailing half unit left out.
TEST(StoredTextLength, StopsAtTheFirstZeroOrTheLastWholeUnit) {
  // 2 bytes where wchar_t has 16 bits and 4 where it has 32; the rows count in units so they hold
  // either way.
  constexpr unsigned long kUnit = sizeof(wchar_t);
  // A zero in the middle and none at the end, so a text can end at the zero or at the byte count.
  const wchar_t stored[] = {L'C', L':', L'\\', L'\0', L'X', L'Y'};
  const struct {
    const char* what;
    unsigned long bytes;
    std::size_t length;
  } cases[] = {
      {"with its terminating zero", 4 * kUnit, 3},
      {"a zero inside ends the text", 6 * kUnit, 3},
      {"without a terminating zero", 2 * kUnit, 2},
      {"an odd count leaves the half unit out", 2 * kUnit + 1, 2},
      {"fewer bytes than one unit", 1, 0},
      {"no bytes", 0, 0},
  };
  // Traced: 6 units give 3 because the zero at index 3 comes first. 2 units plus 1 byte hold two
  // whole units, and the stray byte is dropped. 1 byte is less than a unit and gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(product::StoredTextLength(stored, c.bytes), c.length) << c.what;
  }
}

// A removal that stops half-way leaves the main program and every entry that starts it for
// the removal: they come after everything else of the installation and stay after a failure.
TEST(PlanRemoval, TheMainProgramGoesLastBeforeTheRecordAndStaysAfterAFailure) {
  uninstaller::Places places;
  places.installFolder = "C:\\PROGRAMME\\QVDLUMORAK\\";
  places.commonPrograms = "C:\\START\\";
  places.userDesktop = "C:\\DESKTOP\\";
  places.temporaryFolder = "C:\\TEMP\\";
  const std::vector<uninstaller::RemovalItem> plan = uninstaller::PlanRemoval(places);
  // The first MainProgram item. The ASSERT stops the test if none is planned, since the iterator
  // is used below.
  const auto program = std::find_if(plan.begin(), plan.end(), [](const auto& item) {
    return item.kind == uninstaller::ItemKind::MainProgram;
  });
  ASSERT_NE(program, plan.end());
  // installFolder ends in a separator and is joined to the file name as it stands: the folder in
  // capitals, the name in lower case.
  EXPECT_EQ(program->location, "C:\\PROGRAMME\\QVDLUMORAK\\qvdlumorak.exe");
  // Iterators compared with < check position. Any item before the program that is kept, or any
  // item from the program on that is not, fails with its location.
  for (auto item = plan.begin(); item != plan.end(); ++item) {
    if (item < program) {
      EXPECT_FALSE(item->keptAfterFailure) << item->location;
    } else {
      EXPECT_TRUE(item->keptAfterFailure) << item->location;
    }
  }
}

// Each link must lead to the installed file it was made for; without a known installation folder
// no link can be told from a user's own, and none is planned.
TEST(PlanRemoval, LinksGoOnlyWhereTheyLeadToTheInstalledFiles) {
  uninstaller::Places places;
  places.installFolder = "C:\\PROGRAMME\\QVDLUMORAK\\";
  places.commonPrograms = "C:\\START\\";
  places.userDesktop = "C:\\DESKTOP\\";
  const std::string program = places.installFolder + "qvdlumorak.exe";
  const std::string help = places.installFolder + "QVDLumorak.chm";
  // Three start-menu entries and the desktop link lead to the program, UnInstall.lnk included; the
  // help link leads to the help file.
  const std::map<std::string, std::string> expected = {
      {"C:\\START\\QVDLumorak.lnk", program},
      {"C:\\START\\QVDLumorak\\QVDLumorak.lnk", program},
      {"C:\\START\\QVDLumorak\\UnInstall.lnk", program},
      {"C:\\START\\QVDLumorak\\Hilfe (F1).lnk", help},
      {"C:\\DESKTOP\\QVDLumorak.lnk", program},
  };
  std::map<std::string, std::string> planned;
  for (const uninstaller::RemovalItem& item : uninstaller::PlanRemoval(places)) {
    // Links are told by the .lnk ending; the length check skips a location that is only the
    // ending. Every link found must be of kind LinkToProduct.
    if (item.location.size() > 4 && item.location.substr(item.location.size() - 4) == ".lnk") {
      EXPECT_EQ(item.kind, uninstaller::ItemKind::LinkToProduct) << item.location;
      // Keyed by location, so the comparison fails on any extra, missing or wrongly aimed link.
      planned[item.location] = item.programPath;
    }
  }
  EXPECT_EQ(planned, expected);

  // Without an install folder no item may be a LinkToProduct, whatever its ending.
  places.installFolder.clear();
  for (const uninstaller::RemovalItem& item : uninstaller::PlanRemoval(places)) {
    EXPECT_NE(item.kind, uninstaller::ItemKind::LinkToProduct) << item.location;
  }
}

// Whatever stayed is never reported as a removal: the report names it with its reason and the
// way to finish, also when nothing at all could be removed.
TEST(ReportText, AFailureIsNeverReportedAsSuccess) {
  // Each case expects one of the two headlines and forbids the other; way is the text on how to
  // finish.
  const std::string success = "QVDLumorak wurde entfernt.";
  const std::string failure = "QVDLumorak wurde nicht vollständig entfernt.";
  const std::string way = "über die Liste der installierten Programme oder das Setup";
  const struct {
    const char* what;
    std::vector<std::string> removed;
    // Rows hold a name, a number and a text. In the cases, 32 with no text prints as "(wird gerade
    // benutzt)", and 0 with a text prints that text in parentheses.
    std::vector<uninstaller::Failure> failures;
    std::vector<std::string> expected;  // parts of the text
    // Parts that must appear nowhere in the text, so a success headline in a failed run fails the
    // case.
    std::vector<std::string> absent;
  } cases[] = {
      {"everything removed",
       {"Programmdatei P"},
       {},
       {success, "- Programmdatei P"},
       {failure, way}},
      {"a file in use",
       {"Startmenü-Eintrag S"},
       {{"Hilfedatei H", 32, ""}},
       {failure, "- Startmenü-Eintrag S", "Nicht entfernt:\n- Hilfedatei H (wird gerade benutzt)",
        way},
       {success}},
      {"the folder refused, nothing removed",
       {},
       {{"Programmdateien", 0,
         "Die Installationsdaten nennen den Ordner C:\\WINDOWS\\, ein Ordner des Systems"}},
       {failure, "- Programmdateien (Die Installationsdaten nennen den Ordner C:\\WINDOWS\\", way},
       {success, "Es wurde nichts gefunden"}},
  };
  // Parts are found by substring, so their order is not checked. The last case also forbids the
  // nothing-found text when nothing was removed but a failure exists.
  for (const auto& c : cases) {
    const std::string text = uninstaller::ReportText(c.removed, c.failures, {});
    for (const std::string& part : c.expected)
      EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << part << "\n" << text;
    for (const std::string& part : c.absent)
      EXPECT_EQ(text.find(part), std::string::npos) << c.what << ": " << part << "\n" << text;
  }
}

}  // namespace
