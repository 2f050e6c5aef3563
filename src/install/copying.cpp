#include "install/copying.h"

#include "platform/gui.h"
#include "platform/system.h"

namespace install {
namespace {
// ERROR_WRITE_FAULT: a write that took less than its block without saying why.
constexpr platform::FileError kWriteFault = 29;
}  // namespace

int FileBarValue(std::size_t written, std::size_t size) {
  if (size == 0) return 100;
  const std::size_t hundredth = size / 100;
  // written * 100 only where the size is under 100 bytes, so no product outgrows the size.
  const std::size_t value = hundredth == 0 ? written * 100 / size : written / hundredth;
  return value > 100 ? 100 : static_cast<int>(value);
}

std::size_t NextFileBarChange(std::size_t written, std::size_t size) {
  const int value = FileBarValue(written, size);
  if (value >= 100 || written >= size) return size;
  const std::size_t hundredth = size / 100;
  const std::size_t next = static_cast<std::size_t>(value) + 1;
  // The smallest count whose value reaches the next one.
  const std::size_t change = hundredth == 0 ? (next * size + 99) / 100 : next * hundredth;
  return change < size ? change : size;
}

CopyResult CopyWithProgress(const platform::FileHandle& file, platform::ByteView bytes,
                            const ProgressWindow& progress) {
  CopyResult result;
  std::size_t written = 0;
  int set = 0;
  bool paintOwed = false;
  std::uint32_t paintedAt = platform::TickCount();
  while (written < bytes.size) {
    const std::size_t block = NextFileBarChange(written, bytes.size) - written;
    const platform::Transfer transfer = platform::WriteToFile(file, bytes.data + written, block);
    written += transfer.bytes;
    result.bytesWritten = written;
    if (transfer.bytes != block) {
      // The bar stops where the bytes on disk stop.
      if (paintOwed) SetFileBar(progress, set);
      result.error = transfer.error != platform::ERROR_SUCCESS ? transfer.error : kWriteFault;
      return result;
    }
    const int value = FileBarValue(written, bytes.size);
    if (value == set) continue;
    set = value;
    const std::uint32_t now = platform::TickCount();
    if (value == 100 || now - paintedAt >= kFileBarFrame) {
      SetFileBar(progress, value);
      paintedAt = now;
      paintOwed = false;
    } else {
      platform::SetControlStateUnpainted(progress.fileBar, value);
      paintOwed = true;
    }
  }
  return result;
}

}  // namespace install
