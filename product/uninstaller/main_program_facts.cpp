/*
 * Recognises the product's main program by two facts an installation record keeps: the link
 * timestamp from the PE header and an MD5 of the file size. ReadTimeStamp takes the timestamp from
 * the file's raw bytes. SizeDigest writes the size digest as lowercase hex. IsProductMainProgram
 * compares both facts with the record and falls back to the shipped timestamp when the record
 * holds no date.
 */
#include "main_program_facts.h"

#include "platform/md5.h"

namespace uninstaller {
namespace {

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

constexpr std::uint32_t kPeSignature = 0x4550;  // "PE\0\0"

}  // namespace

bool ReadTimeStamp(const unsigned char* bytes, std::size_t count, std::int32_t& timeStamp) {
  if (count < 64) return false;
  // Offset 60 of the DOS header holds the PE header's offset. From there 12 bytes are needed: the
  // signature, then machine and section count, then the timestamp at +8.
  const std::uint32_t header = LittleEndian32(bytes + 60);
  if (header > count || count - header < 12) return false;
  if (LittleEndian32(bytes + header) != kPeSignature) return false;
  timeStamp = static_cast<std::int32_t>(LittleEndian32(bytes + header + 8));
  return true;
}

std::string SizeDigest(std::uint64_t size) {
  // The decimal text is hashed, not the binary value: a size of 1024 hashes the four characters
  // "1024".
  const std::string digits = std::to_string(size);
  const auto digest =
      platform::Md5(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : digest) {
    text += kHex[byte >> 4];
    text += kHex[byte & 15];
  }
  return text;
}

bool IsProductMainProgram(const FileFacts& file, const RecordedFacts& recorded,
                          std::int32_t shippedTimeStamp) {
  if (!file.hasTimeStamp) return false;
  const bool sameTime = recorded.fileDate.empty()
                            ? file.timeStamp == shippedTimeStamp
                            : recorded.fileDate == std::to_string(file.timeStamp);
  // A record without a size digest accepts any size, so only the time decides.
  const bool sameSize = recorded.fileDigest.empty() || recorded.fileDigest == SizeDigest(file.size);
  return sameTime && sameSize;
}

}  // namespace uninstaller
