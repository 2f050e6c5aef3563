#include "install/copying.h"

namespace install {
namespace {
// ERROR_WRITE_FAULT: a write that took less than its block without saying why.
constexpr platform::FileError kWriteFault = 29;
}  // namespace

int FileBarValue(std::uint64_t written, std::uint64_t size) {
  if (size == 0) return 100;
  const std::uint64_t hundredth = size / 100;
  const std::uint64_t value = hundredth == 0 ? written * 100 / size : written / hundredth;
  return value > 100 ? 100 : static_cast<int>(value);
}

std::uint64_t NextFileBarChange(std::uint64_t written, std::uint64_t size) {
  const int value = FileBarValue(written, size);
  if (value >= 100 || written >= size) return size;
  const std::uint64_t hundredth = size / 100;
  const std::uint64_t next = static_cast<std::uint64_t>(value) + 1;
  // The smallest count whose value reaches the next one.
  const std::uint64_t change = hundredth == 0 ? (next * size + 99) / 100 : next * hundredth;
  return change < size ? change : size;
}

CopyResult CopyWithProgress(const platform::FileHandle& file, platform::ByteView bytes,
                            const ProgressWindow& progress) {
  CopyResult result;
  int shown = 0;
  while (result.bytesWritten < bytes.size) {
    const std::uint64_t blockEnd = NextFileBarChange(result.bytesWritten, bytes.size);
    const std::size_t block = static_cast<std::size_t>(blockEnd - result.bytesWritten);
    const platform::Transfer transfer =
        platform::WriteToFile(file, bytes.data + result.bytesWritten, block);
    result.bytesWritten += transfer.bytes;
    if (transfer.bytes != block) {
      result.error = transfer.error != platform::ERROR_SUCCESS ? transfer.error : kWriteFault;
      return result;
    }
    const int value = FileBarValue(result.bytesWritten, bytes.size);
    if (value != shown) {
      SetFileBar(progress, value);
      shown = value;
    }
  }
  return result;
}

}  // namespace install
