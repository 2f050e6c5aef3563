// New files of their own in folders that others control: a create that never opens an existing
// name, a move that replaces a name (a link itself, not what it leads to), and the question
// whether a folder is one of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "contract.h"
#include "file_faults.h"
#include "platform/files.h"

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

std::string At(const std::string& name) {
  return contract::ScratchFolder() + name;
}

Bytes Text(const std::string& text) {
  return {text.begin(), text.end()};
}

// An existing file "ziel" with a second name "zweit", as a planted hard link would be.
class FreshFilesContract : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteWholeFile(At("ziel"), Text("alt")).Ok());
    if (!contract::MakeSecondName(At("zweit"), At("ziel"))) GTEST_SKIP() << "no second names";
    ASSERT_EQ(ReadWholeFile(At("zweit")), Text("alt")) << "both names lead to the same bytes";
  }
  void TearDown() override { contract::UndoFileFaults(); }
};

TEST_F(FreshFilesContract, ANewFileIsNeverOpenedUnderATakenName) {
  ASSERT_TRUE(MakeFolder(At("Ordner")).Ok());
  for (const char* taken : {"ziel", "zweit", "ZWEIT", "Ordner"}) {
    FileHandle file = CreateNewFile(At(taken));
    EXPECT_FALSE(file.IsOpen()) << taken;
    if (std::string(taken) != "Ordner") {
      EXPECT_EQ(file.error, ERROR_FILE_EXISTS) << taken;
    }
  }
  EXPECT_EQ(ReadWholeFile(At("ziel")), Text("alt"));
  {
    FileHandle file = CreateNewFile(At("neu"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(WriteToFile(file, "n", 1).bytes, 1u);
    EXPECT_TRUE(OpenFileForReading(At("neu")).IsOpen()) << "others may read it meanwhile";
  }
  EXPECT_EQ(ReadWholeFile(At("neu")), Text("n"));
  EXPECT_EQ(CreateNewFile(At("fehlt\\neu")).error, ERROR_PATH_NOT_FOUND);
}

TEST_F(FreshFilesContract, AMoveReplacesTheNameAndLeavesWhatItLedTo) {
  ASSERT_TRUE(WriteWholeFile(At("frisch"), Text("neu")).Ok());
  EXPECT_TRUE(ReplaceByMove(At("frisch"), At("zweit")).Ok());
  EXPECT_EQ(ReadWholeFile(At("zweit")), Text("neu"));
  EXPECT_EQ(ReadWholeFile(At("ziel")), Text("alt")) << "the other name keeps its bytes";
  EXPECT_EQ(QueryPath(At("frisch")), PathKind::Missing);

  ASSERT_TRUE(WriteWholeFile(At("frisch"), Text("noch")).Ok());
  EXPECT_TRUE(ReplaceByMove(At("frisch"), At("leer")).Ok()) << "a free name is taken as well";
  EXPECT_EQ(ReadWholeFile(At("leer")), Text("noch"));
  EXPECT_EQ(ReplaceByMove(At("frisch"), At("leer")).error, ERROR_FILE_NOT_FOUND);
}

TEST_F(FreshFilesContract, AMoveOverAFileHeldOpenFailsAndChangesNothing) {
  ASSERT_TRUE(WriteWholeFile(At("frisch"), Text("neu")).Ok());
  ASSERT_TRUE(contract::HoldFileOpen(At("ziel")));
  EXPECT_FALSE(ReplaceByMove(At("frisch"), At("ziel")).Ok());
  contract::ReleaseHeldFiles();
  EXPECT_EQ(ReadWholeFile(At("ziel")), Text("alt"));
  EXPECT_EQ(ReadWholeFile(At("frisch")), Text("neu"));
}

// The whole-file replacement through a fresh name: the name gets the bytes, a second name of
// the old file keeps the old ones, and no fresh file is left over, also when the move fails.
TEST_F(FreshFilesContract, AWholeFileReplacesANameWithoutWritingThroughIt) {
  EXPECT_TRUE(ReplaceWholeFile(At("zweit"), Text("ersetzt")).Ok());
  EXPECT_EQ(ReadWholeFile(At("zweit")), Text("ersetzt"));
  EXPECT_EQ(ReadWholeFile(At("ziel")), Text("alt"));

  ASSERT_TRUE(contract::HoldFileOpen(At("ziel")));
  EXPECT_FALSE(ReplaceWholeFile(At("ziel"), Text("nie")).Ok());
  contract::ReleaseHeldFiles();
  EXPECT_EQ(ReadWholeFile(At("ziel")), Text("alt"));

  FreshFile discarded = CreateFreshFile(At("zweit"));
  ASSERT_TRUE(discarded.file.IsOpen());
  EXPECT_LE(discarded.freshPath.size(), At("zweit").size()) << "a path that fits, fits with it";
  DiscardFreshFile(discarded);
  auto names = ListFolder(contract::ScratchFolder());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ziel", "zweit"}));
}

TEST(FreshFolderContract, OnlyAFolderOfItsOwnIsAPlainFolder) {
  ASSERT_TRUE(MakeFolder(At("Ordner")).Ok());
  ASSERT_TRUE(WriteWholeFile(At("datei"), Text("d")).Ok());
  EXPECT_TRUE(IsPlainFolder(At("Ordner")));
  EXPECT_TRUE(IsPlainFolder(At("ordner\\")));
  EXPECT_FALSE(IsPlainFolder(At("datei")));
  EXPECT_FALSE(IsPlainFolder(At("fehlt")));
  if (!contract::MakeFolderLink(At("Verweis"), At("Ordner"))) GTEST_SKIP() << "no folder links";
  EXPECT_EQ(QueryPath(At("Verweis")), PathKind::Folder) << "a link looks like a folder";
  EXPECT_FALSE(IsPlainFolder(At("Verweis")));
  EXPECT_FALSE(IsPlainFolder(At("Verweis\\")));
  EXPECT_FALSE(CreateNewFile(At("Verweis")).IsOpen());
  contract::UndoFileFaults();
}

}  // namespace
