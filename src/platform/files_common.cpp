// Whole-file conveniences, the same on every platform.
#include "platform/files.h"

#include <algorithm>

#include "platform/system.h"

namespace platform {

FileStatus WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  FileHandle file = CreateFileForWriting(path);
  // Nothing is written, and the reason the file did not open is returned.
  if (!file.IsOpen()) return {file.error};
  const Transfer written = WriteToFile(file, bytes.data(), bytes.size());
  CloseFile(file);
  return {written.error};
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  const std::int64_t size = FileSize(path);
  if (size < 0) return std::nullopt;
  FileHandle file = OpenFileForReading(path);
  if (!file.IsOpen()) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that shrank after its size was taken reads short and gives nullopt.
  if (ReadFromFile(file, bytes.data(), bytes.size()).bytes != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace platform

namespace platform {
namespace {

// Fresh names are tried a few times: another one may have been taken meanwhile, by chance or
// on purpose.
constexpr int kFreshNameTries = 16;

std::string FreshName(std::size_t length, std::uint32_t seed) {
  static const char kDigits[] = "0123456789abcdef";
  std::string name = "~";
  // The name is "~" followed by length - 1 hex digits taken from the seed, lowest nibble first.
  for (std::size_t i = 1; i < length; ++i, seed >>= 4)
    name += kDigits[seed & 15];
  return name;
}

}  // namespace

FreshFile CreateFreshFile(const std::string& path) {
  FreshFile fresh;
  fresh.path = path;
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // The length of the last part is kept between 2 and 9: a 20-character name gives 9, and a
  // 1-character name gives 2.
  const std::size_t length =
      std::min<std::size_t>(std::max<std::size_t>(path.size() - nameStart, 2), 9);
  // Multiplying by an odd constant spreads nearby tick counts over all the seed bits; each try
  // then moves the seed on by 40503.
  const std::uint32_t start = TickCount() * 2654435761u;
  for (int attempt = 0; attempt < kFreshNameTries; ++attempt) {
    fresh.freshPath = path.substr(0, nameStart) +
                      FreshName(length, start + static_cast<std::uint32_t>(attempt) * 40503u);
    fresh.file = CreateNewFile(fresh.freshPath);
    if (fresh.file.IsOpen()) return fresh;
    // Any error other than a name that is taken would not change with another name, so the tries
    // stop.
    if (fresh.file.error != ERROR_FILE_EXISTS && fresh.file.error != ERROR_ALREADY_EXISTS) break;
  }
  // Cleared so that DiscardFreshFile on a failed result removes nothing.
  fresh.freshPath.clear();
  return fresh;
}

FileStatus PlaceFreshFile(FreshFile& fresh) {
  CloseFile(fresh.file);
  const FileStatus moved = ReplaceByMove(fresh.freshPath, fresh.path);
  // Removed so that the fresh name does not stay beside the destination.
  if (!moved.Ok()) RemoveFile(fresh.freshPath);
  fresh.freshPath.clear();
  return moved;
}

void DiscardFreshFile(FreshFile& fresh) {
  CloseFile(fresh.file);
  if (!fresh.freshPath.empty()) RemoveFile(fresh.freshPath);
  fresh.freshPath.clear();
}

FileStatus ReplaceWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  FreshFile fresh = CreateFreshFile(path);
  if (!fresh.file.IsOpen()) return {fresh.file.error};
  const Transfer written = WriteToFile(fresh.file, bytes.data(), bytes.size());
  // The destination is left as it was, and only the partly written fresh file is removed.
  if (written.error != ERROR_SUCCESS) {
    DiscardFreshFile(fresh);
    return {written.error};
  }
  return PlaceFreshFile(fresh);
}

}  // namespace platform
