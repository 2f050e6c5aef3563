#include "install/copying.h"

#include "headless_test.h"
#include "install/progress_window.h"
#include "installation_fixture.h"

namespace {

// The file bar as a byte-by-byte copy shows it: after each byte the count divided by one
// hundredth of the size, within the bar's range; for items under 100 bytes the percentage.
std::vector<int> ByteByByteValues(std::uint64_t size) {
  std::vector<int> values;
  int shown = 0;
  for (std::uint64_t written = 1; written <= size; ++written) {
    const std::uint64_t hundredth = size / 100;
    std::uint64_t value = hundredth == 0 ? written * 100 / size : written / hundredth;
    if (value > 100) value = 100;
    if (static_cast<int>(value) != shown) {
      shown = static_cast<int>(value);
      values.push_back(shown);
    }
  }
  return values;
}

class CopyingTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(install::OpenProgressWindow(progress));
  }
  // The file-bar values set, in order.
  std::vector<int> FileBarValues() const {
    std::vector<int> values;
    for (const headless::TraceEntry& entry : headless::Trace()) {
      if (entry.kind == headless::TraceKind::State && entry.control == progress.fileBar) {
        values.push_back(static_cast<int>(entry.value));
      }
    }
    return values;
  }
  install::ProgressWindow progress;
};

// Sizes of the shipped items, and the awkward ones: under 100 bytes (no hundredth), just above
// (values past 100 by the plain rule), exact multiples.
TEST_F(CopyingTest, TheBarShowsTheByteByByteValuesAtEveryChangeAndTheFileIsExact) {
  const std::uint64_t sizes[] = {1364480, 41889, 39936, 100, 199, 250, 1, 7, 99};
  for (const std::uint64_t size : sizes) {
    SCOPED_TRACE(size);
    SetUp();
    const std::vector<std::uint8_t> bytes = fixture::Pattern(size, 11);
    platform::FileHandle file = platform::CreateFileForWriting("C:\\item.bin");
    const install::CopyResult result =
        install::CopyWithProgress(file, {bytes.data(), bytes.size()}, progress);
    platform::CloseFile(file);
    EXPECT_TRUE(result.Complete());
    EXPECT_EQ(result.bytesWritten, size);
    EXPECT_EQ(platform::ReadWholeFile("C:\\item.bin"), bytes);
    EXPECT_EQ(FileBarValues(), ByteByByteValues(size));
    EXPECT_EQ(FileBarValues().back(), 100);
  }
}

// Blocks end exactly where the value changes: a disk that fills at any byte leaves the bar at
// the value of the last complete block, never ahead of the bytes on disk.
TEST_F(CopyingTest, AWriteCutShortStopsTheCopyWithTheReason) {
  const std::uint64_t size = 41889;
  const std::vector<std::uint8_t> bytes = fixture::Pattern(size, 2);
  for (const std::int64_t room : {0, 417, 418, 20000, 41888}) {
    SCOPED_TRACE(room);
    SetUp();
    platform::FileHandle file = platform::CreateFileForWriting("C:\\help.chm");
    headless::SetDiskFullAfter(room);
    const install::CopyResult result =
        install::CopyWithProgress(file, {bytes.data(), bytes.size()}, progress);
    EXPECT_FALSE(result.Complete());
    EXPECT_EQ(result.error, platform::ERROR_DISK_FULL);
    EXPECT_EQ(result.bytesWritten, static_cast<std::uint64_t>(room));
    const std::vector<int> values = FileBarValues();
    const int last = values.empty() ? 0 : values.back();
    EXPECT_EQ(last, install::FileBarValue(static_cast<std::uint64_t>(room) / 418 * 418, size));
  }
}

// Every value is set, but the screen is told to show the bar only once a frame: at 100, and where
// a full disk stops the copy, whatever the writes cost.
TEST_F(CopyingTest, TheBarIsPaintedOnceAFrameAtMostAndAlwaysWhereItStops) {
  const std::uint64_t size = 39936;
  const std::vector<std::uint8_t> bytes = fixture::Pattern(size, 5);
  struct Case {
    std::uint32_t writeMilliseconds;
    std::int64_t room;  // -1: the disk does not fill
  };
  for (const Case c : {Case{0, -1}, Case{1, -1}, Case{7, -1}, Case{40, -1}, Case{3, 20000}}) {
    SCOPED_TRACE(testing::Message() << c.writeMilliseconds << " ms, room " << c.room);
    SetUp();
    headless::SetWriteDuration(c.writeMilliseconds);
    platform::FileHandle file = platform::CreateFileForWriting("C:\\item.bin");
    headless::SetDiskFullAfter(c.room);
    const std::uint32_t start = headless::Now();
    install::CopyWithProgress(file, {bytes.data(), bytes.size()}, progress);
    std::vector<int> all;
    std::vector<headless::TraceEntry> painted;
    for (const headless::TraceEntry& entry : headless::Trace()) {
      if (entry.kind != headless::TraceKind::State || entry.control != progress.fileBar) continue;
      all.push_back(static_cast<int>(entry.value));
      if (entry.painted) painted.push_back(entry);
    }
    const int last =
        c.room < 0 ? 100
                   : install::FileBarValue(static_cast<std::size_t>(c.room / 399 * 399), size);
    EXPECT_EQ(all, c.room < 0 ? ByteByByteValues(size) : FileBarValues());
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().value, static_cast<std::uint32_t>(last));
    EXPECT_EQ(platform::ControlState(progress.fileBar), last);
    std::uint32_t previous = start;
    for (std::size_t i = 0; i + 1 < painted.size(); ++i) {
      EXPECT_GE(painted[i].time - previous, install::kFileBarFrame) << painted[i].value;
      previous = painted[i].time;
    }
    // No value waits for the screen much longer than a frame.
    const std::uint32_t frameAndWrite = install::kFileBarFrame + c.writeMilliseconds;
    previous = start;
    for (const headless::TraceEntry& entry : painted) {
      if (c.writeMilliseconds > 0) {
        EXPECT_LE(entry.time - previous, frameAndWrite);
      }
      previous = entry.time;
    }
  }
}

TEST_F(CopyingTest, AnEmptyItemWritesNothingAndLeavesTheBar) {
  platform::FileHandle file = platform::CreateFileForWriting("C:\\empty.bin");
  const install::CopyResult result = install::CopyWithProgress(file, {}, progress);
  EXPECT_TRUE(result.Complete());
  EXPECT_EQ(result.bytesWritten, 0u);
  EXPECT_TRUE(FileBarValues().empty());
}

TEST(FileBar, BlocksEndWhereTheValueChanges) {
  for (const std::uint64_t size : {1364480ull, 41889ull, 99ull, 7ull, 199ull}) {
    SCOPED_TRACE(size);
    int blocks = 0;
    for (std::uint64_t at = 0; at < size; ++blocks) {
      const std::uint64_t next = install::NextFileBarChange(at, size);
      ASSERT_GT(next, at);
      // No change inside the block, a change (or the end) at its last byte.
      EXPECT_EQ(install::FileBarValue(next - 1, size), install::FileBarValue(at, size));
      if (next < size) {
        EXPECT_NE(install::FileBarValue(next, size), install::FileBarValue(at, size));
      }
      at = next;
    }
    EXPECT_LE(blocks, 101);
  }
}

// The largest item a 32-bit setup can hold: the bar still goes by whole hundredths (a plain
// percentage would show 99 at 4294967200), and no block end passes the size.
TEST(FileBar, KeepsTheHundredthsRuleAtTheLargestItem) {
  const std::size_t size = 4294967295u;  // hundredth 42949672
  const struct {
    std::size_t written;
    int value;
    std::size_t next;
  } cases[] = {
      {0, 0, 42949672},         {42949671, 0, 42949672},
      {42949672, 1, 85899344},  {4294967199u, 99, 4294967200u},
      {4294967200u, 100, size}, {size, 100, size},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(install::FileBarValue(c.written, size), c.value);
    EXPECT_EQ(install::NextFileBarChange(c.written, size), c.next);
  }
}

}  // namespace
