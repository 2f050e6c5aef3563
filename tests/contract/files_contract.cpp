/*
 * Contract tests for the platform file calls, run alike on every side against the scratch folder,
 * which starts empty for each test. The plain tests cover letter case, truncation, sharing,
 * seeking, folder making and listing. The FilesFaultContract fixture adds a folder holding one
 * file and checks that each failure gives its Windows error code. The fault helpers of the
 * contract namespace set up locks, links, refused rights and full disks, and a test skips where
 * its side cannot make the fault. Every path is built with At, so the tests stay inside the
 * scratch folder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contract.h"
#include "file_faults.h"
#include "platform/files.h"

namespace {

using namespace platform;

// ScratchFolder ends with a backslash, so the name is appended without a separator.
std::string At(const std::string& name) {
  return contract::ScratchFolder() + name;
}

// One byte per char of the text, for comparing with ReadWholeFile's result.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The file is written under one spelling and found under others that differ only in letter case,
// including the case of ö.
TEST(FilesContract, FilesAreWrittenReadAndFoundInAnyLetterCase) {
  ASSERT_TRUE(WriteWholeFile(At("Größe.txt"), Bytes("inhalt")).Ok());
  EXPECT_EQ(QueryPath(At("GRÖßE.TXT")), PathKind::File);
  // "inhalt" is six bytes.
  EXPECT_EQ(FileSize(At("größe.txt")), 6);
  EXPECT_EQ(ReadWholeFile(At("GRÖßE.txt")), Bytes("inhalt"));
  EXPECT_EQ(QueryPath(contract::ScratchFolder()), PathKind::Folder);
  EXPECT_EQ(QueryPath(At("fehlt")), PathKind::Missing);
  EXPECT_EQ(FileSize(At("fehlt")), -1);
  // FileSize gives -1 for anything that is not a file, a missing path included.
  EXPECT_EQ(FileSize(contract::ScratchFolder()), -1) << "a folder has no file size";
}

// Each handle is closed by the end of its block, before the file is read back.
TEST(FilesContract, CreatingTruncatesAndOpeningForWritingDoesNot) {
  ASSERT_TRUE(WriteWholeFile(At("f"), Bytes("0123456789")).Ok());
  {
    FileHandle file = OpenFileForWriting(At("f"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(WriteToFile(file, "ab", 2).bytes, 2u);
  }
  // Opening for writing starts at offset 0 and keeps the rest: "ab" overwrites two of the ten
  // bytes.
  EXPECT_EQ(ReadWholeFile(At("f")), Bytes("ab23456789"));
  {
    FileHandle file = CreateFileForWriting(At("f"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(WriteToFile(file, "xy", 2).bytes, 2u);
  }
  // Creating truncates, so only the two bytes written are left.
  EXPECT_EQ(ReadWholeFile(At("f")), Bytes("xy"));
  FileHandle created = OpenFileForWriting(At("neu"));
  EXPECT_TRUE(created.IsOpen()) << "opening for writing creates a missing file";
}

// While a writer is open, other writers and deletion are refused but a reader gets in.
TEST(FilesContract, AFileOpenForWritingCanBeReadButNotWrittenOrDeletedByOthers) {
  FileHandle writer = CreateFileForWriting(At("offen"));
  ASSERT_TRUE(writer.IsOpen());
  ASSERT_EQ(WriteToFile(writer, "abc", 3).bytes, 3u);
  EXPECT_FALSE(CreateFileForWriting(At("offen")).IsOpen());
  EXPECT_FALSE(OpenFileForWriting(At("offen")).IsOpen());
  EXPECT_FALSE(RemoveFile(At("offen")).Ok());
  FileHandle reader = OpenFileForReading(At("offen"));
  ASSERT_TRUE(reader.IsOpen());
  char buffer[8] = {};
  // Only the three bytes written are read, although the buffer holds eight.
  EXPECT_EQ(ReadFromFile(reader, buffer, sizeof(buffer)).bytes, 3u);
  CloseFile(reader);
  CloseFile(writer);
  // Deletion works once both handles are closed. A second deletion fails because the file is gone.
  EXPECT_TRUE(RemoveFile(At("offen")).Ok());
  EXPECT_FALSE(RemoveFile(At("offen")).Ok());
}

// In a five-byte file a seek to 3 leaves two bytes to read. A seek past the end succeeds and the
// read that follows gives zero bytes.
TEST(FilesContract, ReadingPastTheEndAndSeekingBehave) {
  ASSERT_TRUE(WriteWholeFile(At("kurz"), Bytes("12345")).Ok());
  FileHandle file = OpenFileForReading(At("kurz"));
  ASSERT_TRUE(file.IsOpen());
  char buffer[4] = {};
  ASSERT_TRUE(SeekInFile(file, 3));
  EXPECT_EQ(ReadFromFile(file, buffer, 4).bytes, 2u);
  EXPECT_EQ(std::string(buffer, 2), "45");
  ASSERT_TRUE(SeekInFile(file, 100));
  EXPECT_EQ(ReadFromFile(file, buffer, 4).bytes, 0u);
  EXPECT_FALSE(OpenFileForReading(At("fehlt")).IsOpen());
}

// MakeFolder makes a single level and fails on an existing one. CanListFolder accepts a folder
// with or without its trailing backslash and refuses missing paths and files.
TEST(FilesContract, FoldersAreMadeOneLevelAtATimeListedAndRemovedWithTheirContents) {
  EXPECT_TRUE(MakeFolder(At("Ordner")).Ok());
  EXPECT_FALSE(MakeFolder(At("Ordner")).Ok()) << "it exists already";
  EXPECT_FALSE(MakeFolder(At("fehlt\\tiefer")).Ok()) << "only one level is made";
  EXPECT_TRUE(MakeFolder(At("Ordner\\Unter")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("Ordner\\a.txt"), Bytes("a")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("Ordner\\Unter\\b.txt"), Bytes("b")).Ok());
  EXPECT_TRUE(CanListFolder(At("Ordner\\")));
  EXPECT_TRUE(CanListFolder(At("Ordner")));
  EXPECT_FALSE(CanListFolder(At("fehlt")));
  EXPECT_FALSE(CanListFolder(At("Ordner\\a.txt")));
  auto names = ListFolder(At("Ordner"));
  // ListFolder gives no order, so the names are sorted first. "Unter" comes before "a.txt" because
  // upper-case letters sort first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Unter", "a.txt"}));
  // The tree goes with its files and subfolder. A second removal fails because nothing is left.
  EXPECT_TRUE(RemoveFolderTree(At("Ordner\\")).Ok());
  EXPECT_EQ(QueryPath(At("Ordner")), PathKind::Missing);
  EXPECT_FALSE(RemoveFolderTree(At("Ordner")).Ok());
}

TEST(FilesContract, AFileInAMissingFolderCannotBeMade) {
  EXPECT_FALSE(CreateFileForWriting(At("fehlt\\datei")).IsOpen());
  EXPECT_FALSE(WriteWholeFile(At("fehlt\\datei"), Bytes("x")).Ok());
}

TEST(FilesContract, AFolderCannotBeOpenedAsAFile) {
  ASSERT_TRUE(MakeFolder(At("Ordner")).Ok());
  EXPECT_FALSE(CreateFileForWriting(At("Ordner")).IsOpen());
  EXPECT_FALSE(RemoveFile(At("Ordner")).Ok());
}

// A folder "Ordner" with the file "Ordner\datei" holding "inhalt".
class FilesFaultContract : public ::testing::Test {
 protected:
  // An ASSERT failing here ends the test before its body runs.
  void SetUp() override {
    ASSERT_TRUE(MakeFolder(At("Ordner")).Ok());
    ASSERT_TRUE(WriteWholeFile(At("Ordner\\datei"), {'i', 'n', 'h', 'a', 'l', 't'}).Ok());
  }
};

// Each row pairs a call that fails with the code it must give. The lambdas capture nothing, so
// they convert to the plain function pointer of Row.
TEST_F(FilesFaultContract, EachFaultGivesTheWindowsErrorCode) {
  struct Row {
    const char* what;
    FileError (*call)();
    FileError expected;
  };
  const Row rows[] = {
      {"reading a missing file", [] { return OpenFileForReading(At("fehlt")).error; },
       ERROR_FILE_NOT_FOUND},
      {"reading in a missing folder", [] { return OpenFileForReading(At("fehlt\\datei")).error; },
       ERROR_PATH_NOT_FOUND},
      {"creating in a missing folder",
       [] { return CreateFileForWriting(At("fehlt\\datei")).error; }, ERROR_PATH_NOT_FOUND},
      {"opening for writing in a missing folder",
       [] { return OpenFileForWriting(At("fehlt\\datei")).error; }, ERROR_PATH_NOT_FOUND},
      {"writing a whole file in a missing folder",
       [] { return WriteWholeFile(At("fehlt\\datei"), {}).error; }, ERROR_PATH_NOT_FOUND},
      {"deleting a missing file", [] { return RemoveFile(At("fehlt")).error; },
       ERROR_FILE_NOT_FOUND},
      {"deleting in a missing folder", [] { return RemoveFile(At("fehlt\\datei")).error; },
       ERROR_PATH_NOT_FOUND},
      {"making a folder in a missing folder", [] { return MakeFolder(At("fehlt\\neu")).error; },
       ERROR_PATH_NOT_FOUND},
      {"making an existing folder", [] { return MakeFolder(At("Ordner")).error; },
       ERROR_ALREADY_EXISTS},
      {"making an existing folder, with backslash", [] { return MakeFolder(At("ORDNER\\")).error; },
       ERROR_ALREADY_EXISTS},
      {"making a folder where a file is", [] { return MakeFolder(At("Ordner\\datei")).error; },
       ERROR_ALREADY_EXISTS},
      {"creating a file where a folder is", [] { return CreateFileForWriting(At("Ordner")).error; },
       ERROR_ACCESS_DENIED},
      {"reading a folder as a file", [] { return OpenFileForReading(At("Ordner")).error; },
       ERROR_ACCESS_DENIED},
      {"deleting a folder as a file", [] { return RemoveFile(At("Ordner")).error; },
       ERROR_ACCESS_DENIED},
      {"removing a missing tree", [] { return RemoveFolderTree(At("fehlt")).error; },
       ERROR_PATH_NOT_FOUND},
      {"removing a file as a tree", [] { return RemoveFolderTree(At("Ordner\\datei")).error; },
       ERROR_ACCESS_DENIED},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.call(), row.expected) << row.what;
  // None of the failed calls changed the fixture's file.
  EXPECT_EQ(ReadWholeFile(At("Ordner\\datei")),
            (std::vector<std::uint8_t>{'i', 'n', 'h', 'a', 'l', 't'}));
}

// Unlike a file held without sharing, a file open for writing can still be read, and the read
// reports ERROR_SUCCESS.
TEST_F(FilesFaultContract, AFileOpenForWritingRefusesOtherWritersAndDeletionAsSharingViolation) {
  FileHandle writer = OpenFileForWriting(At("Ordner\\datei"));
  ASSERT_TRUE(writer.IsOpen());
  EXPECT_EQ(CreateFileForWriting(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(OpenFileForWriting(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(RemoveFile(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(OpenFileForReading(At("Ordner\\datei")).error, ERROR_SUCCESS);
}

// A file held without sharing refuses readers too. The tree holding it cannot be removed, and once
// released the same removal succeeds.
TEST_F(FilesFaultContract, AFileHeldWithoutSharingCanNeitherBeOpenedNorDeleted) {
  ASSERT_TRUE(contract::HoldFileOpen(At("Ordner\\datei")));
  EXPECT_EQ(OpenFileForReading(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(CreateFileForWriting(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(OpenFileForWriting(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(RemoveFile(At("Ordner\\datei")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(RemoveFolderTree(At("Ordner")).error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(QueryPath(At("Ordner\\datei")), PathKind::File) << "the held file stays";
  contract::ReleaseHeldFiles();
  EXPECT_TRUE(RemoveFolderTree(At("Ordner")).Ok());
}

TEST_F(FilesFaultContract, CreatingWithoutRightsIsAccessDenied) {
  ASSERT_TRUE(MakeFolder(At("gesperrt")).Ok());
  if (!contract::RefuseCreationIn(At("gesperrt"))) GTEST_SKIP() << "no way to take the rights";
  EXPECT_EQ(CreateFileForWriting(At("gesperrt\\neu")).error, ERROR_ACCESS_DENIED);
  EXPECT_EQ(OpenFileForWriting(At("gesperrt\\neu")).error, ERROR_ACCESS_DENIED);
  EXPECT_EQ(MakeFolder(At("gesperrt\\neu")).error, ERROR_ACCESS_DENIED);
  contract::AllowCreationIn(At("gesperrt"));
  EXPECT_TRUE(CreateFileForWriting(At("gesperrt\\neu")).IsOpen()) << "the rights are back";
}

TEST_F(FilesFaultContract, AFullDiskStopsAWriteShortWithDiskFull) {
  // The folder gets room for 16384 bytes, a quarter of the 65536 written below.
  if (!contract::LimitSpace(At("klein"), 16384)) GTEST_SKIP() << "no way to limit the space";
  const std::vector<std::uint8_t> bytes(65536, 0x5A);
  {
    FileHandle file = CreateFileForWriting(At("klein\\gross"));
    EXPECT_TRUE(file.IsOpen());
    const Transfer written = WriteToFile(file, bytes.data(), bytes.size());
    EXPECT_EQ(written.error, ERROR_DISK_FULL);
    // The write stops short, having written fewer bytes than asked.
    EXPECT_LT(written.bytes, bytes.size());
  }
  // WriteWholeFile truncates the short file and writes again, so it runs into the same limit.
  EXPECT_EQ(WriteWholeFile(At("klein\\gross"), bytes).error, ERROR_DISK_FULL);
  contract::EndSpaceLimit(At("klein"));
}

// Paths of 260 letters and more are refused, as the ANSI calls of Windows refused them (MAX_PATH
// counts the terminating zero), although the wide calls of Wine and of systems with long paths
// enabled would take them; the boundary itself stays untested, as Wine took one more.
TEST_F(FilesFaultContract, PathsTooLongForTheAnsiCallsAreRefused) {
  // Pads the scratch folder's path with 'x' to exactly length characters. The length must not be
  // smaller than the folder's own path.
  auto Path = [](std::size_t length) {
    std::string path = contract::ScratchFolder();
    path.append(length - path.size(), 'x');
    return path;
  };
  // 259 letters plus the terminating zero fill MAX_PATH exactly, so every call accepts this path.
  const std::string fits = Path(259);
  ASSERT_TRUE(WriteWholeFile(fits, {'1'}).Ok());
  EXPECT_EQ(FileSize(fits), 1);
  EXPECT_TRUE(OpenFileForReading(fits).IsOpen());
  EXPECT_TRUE(RemoveFile(fits).Ok());
  EXPECT_TRUE(MakeFolder(fits).Ok());
  EXPECT_TRUE(RemoveFolderTree(fits).Ok());
  for (const std::size_t length : {261u, 300u}) {
    const std::string path = Path(length);
    EXPECT_EQ(CreateFileForWriting(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(OpenFileForWriting(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(OpenFileForReading(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(RemoveFile(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(MakeFolder(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(RemoveFolderTree(path).error, ERROR_FILENAME_EXCED_RANGE) << length;
    EXPECT_EQ(QueryPath(path), PathKind::Missing) << length;
    EXPECT_EQ(FileSize(path), -1) << length;
    EXPECT_FALSE(CanListFolder(path)) << length;
  }
  // The long paths left nothing behind, and the 259-letter file and folder were removed, so only
  // the fixture's folder remains.
  EXPECT_EQ(ListFolder(contract::ScratchFolder()), std::vector<std::string>{"Ordner"});
}

TEST_F(FilesFaultContract, DotPartsAreResolvedInTheTextBeforeTheLookUp) {
  // Each spelling names the fixture's file. Dot parts are resolved in the text, even after a
  // missing folder or a file, doubled and forward slashes are accepted, and trailing dots and
  // spaces are dropped.
  const char* const spellings[] = {
      "Ordner\\.\\datei",         "Ordner\\..\\Ordner\\datei", "fehlt\\..\\Ordner\\datei",
      "Ordner\\datei\\..\\datei", "Ordner\\\\datei",           "Ordner/datei",
      "Ordner\\datei.",           "Ordner\\datei . .",
  };
  for (const char* spelling : spellings) {
    EXPECT_EQ(QueryPath(At(spelling)), PathKind::File) << spelling;
    EXPECT_EQ(FileSize(At(spelling)), 6) << spelling;
    EXPECT_TRUE(OpenFileForReading(At(spelling)).IsOpen()) << spelling;
  }
  EXPECT_EQ(QueryPath("C:\\..\\..\\contract\\Ordner\\datei"), PathKind::File)
      << "\"..\" stops at the root";
  EXPECT_EQ(QueryPath(At("Ordner\\.")), PathKind::Folder);
  EXPECT_EQ(QueryPath(At("Ordner\\datei\\..")), PathKind::Folder);
  EXPECT_TRUE(MakeFolder(At("Ordner\\fehlt\\..\\neu")).Ok());
  EXPECT_EQ(QueryPath(At("Ordner\\neu")), PathKind::Folder);
  // The trailing dot is dropped, so the file is made as "zwei" in Ordner.
  EXPECT_TRUE(WriteWholeFile(At("Ordner\\neu\\..\\zwei."), {'2'}).Ok());
  EXPECT_EQ(FileSize(At("Ordner\\zwei")), 1);
  EXPECT_TRUE(RemoveFile(At("Ordner\\.\\zwei")).Ok());
  EXPECT_TRUE(RemoveFolderTree(At("Ordner\\neu\\..\\neu\\.")).Ok());
  auto names = ListFolder(At("fehlt\\..\\Ordner"));
  EXPECT_EQ(names, std::vector<std::string>{"datei"});
}

// The read-only mark blocks RemoveFile but not reading. A tree removal takes both marked files,
// including the one in the subfolder.
TEST_F(FilesFaultContract, AReadOnlyFileIsNotDeletedButATreeRemovalTakesIt) {
  ASSERT_TRUE(MakeFolder(At("Ordner\\Unter")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("Ordner\\Unter\\fest"), {'f'}).Ok());
  ASSERT_TRUE(contract::MarkReadOnly(At("Ordner\\datei")));
  ASSERT_TRUE(contract::MarkReadOnly(At("Ordner\\Unter\\fest")));
  EXPECT_EQ(RemoveFile(At("Ordner\\datei")).error, ERROR_ACCESS_DENIED);
  EXPECT_EQ(QueryPath(At("Ordner\\datei")), PathKind::File);
  EXPECT_TRUE(OpenFileForReading(At("Ordner\\datei")).IsOpen());
  EXPECT_TRUE(RemoveFolderTree(At("Ordner")).Ok());
  EXPECT_EQ(QueryPath(At("Ordner")), PathKind::Missing);
}

TEST_F(FilesFaultContract, NoSpellingOfADriveRootIsRemoved) {
  // Every spelling resolves to the drive root, and each must be refused before anything is
  // removed.
  const char* const roots[] = {"C:\\",
                               "C:",
                               "c:/",
                               "C:\\.",
                               "C:\\contract\\..",
                               "C:\\contract\\..\\",
                               "C:\\contract\\Ordner\\..\\..\\.",
                               "C:\\..\\contract\\.."};
  for (const char* root : roots)
    EXPECT_EQ(RemoveFolderTree(root).error, ERROR_ACCESS_DENIED) << root;
  // An empty or blank path names nothing and reports path not found.
  EXPECT_EQ(RemoveFolderTree("").error, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(RemoveFolderTree("   ").error, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(FileSize(At("Ordner\\datei")), 6) << "nothing was touched";
}

// A folder link inside a tree goes with the tree as a link: its target and what the target
// holds are left whole. A link named as the tree itself is removed alone. Where the system cannot
// remove a folder link (Wine), the removal says it failed and still leaves the target whole.
TEST_F(FilesFaultContract, AFolderLinkIsRemovedAsALinkAndNeverFollowed) {
  ASSERT_TRUE(MakeFolder(At("Ziel")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("Ziel\\bleibt"), {'b'}).Ok());
  if (!contract::MakeFolderLink(At("Ordner\\Verweis"), At("Ziel"))) {
    GTEST_SKIP() << "no way to make a folder link";
  }
  // A second link, at the top level, tests a link named as the tree itself.
  ASSERT_TRUE(contract::MakeFolderLink(At("Verweis"), At("Ziel")));
  EXPECT_EQ(QueryPath(At("Ordner\\Verweis")), PathKind::Folder);
  EXPECT_EQ(FileSize(At("Ordner\\Verweis\\bleibt")), 1) << "a path passes through the link";
  EXPECT_EQ(ListFolder(At("Verweis")), std::vector<std::string>{"bleibt"});

  // Under Wine the removals below fail and leave the links in place; elsewhere they succeed.
  // Either way the target keeps its file.
  const bool removable = contract::FolderLinksCanBeRemoved();
  const FileStatus inside = RemoveFolderTree(At("Ordner"));
  EXPECT_EQ(inside.Ok(), removable);
  EXPECT_EQ(QueryPath(At("Ordner")), removable ? PathKind::Missing : PathKind::Folder);
  EXPECT_EQ(FileSize(At("Ziel\\bleibt")), 1);

  const FileStatus itself = RemoveFolderTree(At("Verweis\\"));
  EXPECT_EQ(itself.Ok(), removable);
  EXPECT_EQ(QueryPath(At("Verweis")), removable ? PathKind::Missing : PathKind::Folder);
  EXPECT_EQ(FileSize(At("Ziel\\bleibt")), 1);
}

}  // namespace
