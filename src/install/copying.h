// Copying a payload item into an open file while the file bar follows it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "install/progress_window.h"
#include "platform/embedded.h"
#include "platform/files.h"

namespace install {

// The file bar after `written` of `size` bytes: the bytes written divided by one hundredth of
// the size, both whole numbers, at most 100. An item under 100 bytes has no hundredth; its bar
// shows the whole percentage written instead (written * 100 / size), so it too ends at 100.
// The counts are those of an item held in memory, so they are machine words: on 32-bit Windows
// every division here stays a 32-bit one.
int FileBarValue(std::size_t written, std::size_t size);
// The first count after `written` at which FileBarValue changes; size when it no longer does.
std::size_t NextFileBarChange(std::size_t written, std::size_t size);

inline constexpr std::uint32_t kFileBarFrame = 16;

struct CopyResult {
  std::uint64_t bytesWritten = 0;
  platform::FileError error = platform::ERROR_SUCCESS;  // why it stopped short
  bool Complete() const { return error == platform::ERROR_SUCCESS; }
};

// Writes the bytes from first to last in blocks that end where the file bar's value changes,
// and sets the bar (shown 0 before) to its value at each block's end. Stops at the first write
// that does not take its whole block. The screen is told to show the bar at most once a frame
// (kFileBarFrame milliseconds), at 100 (where every item ends) and where a write stops it:
// painting each value would cost more than the copying.
CopyResult CopyWithProgress(const platform::FileHandle& file, platform::ByteView bytes,
                            const ProgressWindow& progress);

}  // namespace install
