// The stand-in's files where Wine (running as root) cannot show what Windows does, so the
// contract suite cannot hold the two together.
#include <gtest/gtest.h>

#include "headless_test.h"
#include "platform/files.h"

namespace {

using namespace platform;

class HeadlessFilesTest : public HeadlessTest {};

TEST_F(HeadlessFilesTest, AReadOnlyFileCanBeReadButNotWritten) {
  ASSERT_TRUE(WriteWholeFile("C:\\fest", {'a'}).Ok());
  ASSERT_TRUE(headless::MarkReadOnly("C:\\fest", true));
  EXPECT_EQ(CreateFileForWriting("C:\\fest").error, ERROR_ACCESS_DENIED);
  EXPECT_EQ(OpenFileForWriting("C:\\fest").error, ERROR_ACCESS_DENIED);
  EXPECT_TRUE(OpenFileForReading("C:\\fest").IsOpen());
  EXPECT_EQ(ReadWholeFile("C:\\fest"), (std::vector<std::uint8_t>{'a'}));
  ASSERT_TRUE(headless::MarkReadOnly("C:\\fest", false));
  EXPECT_TRUE(WriteWholeFile("C:\\fest", {'b'}).Ok());
  EXPECT_FALSE(headless::MarkReadOnly("C:\\fehlt", true));
}

// MAX_PATH counts the terminating zero: 259 characters are the most a path may have.
TEST_F(HeadlessFilesTest, APathOf260CharactersIsRefused) {
  std::string path = "C:\\";
  path.append(259 - path.size(), 'x');
  EXPECT_TRUE(WriteWholeFile(path, {}).Ok());
  EXPECT_EQ(WriteWholeFile(path + "y", {}).error, ERROR_FILENAME_EXCED_RANGE);
}

}  // namespace
