// Whether the file of the main program's name is the product's own: the record notes the facts
// of the file the setup wrote, and a file of the same name that someone else put there, or that
// a damaged record points at, must stay.
#pragma once

#include <cstdint>
#include <string>

namespace uninstaller {

// "Filedat" and "Filelen" of the installation record; empty where the record has none.
struct RecordedFacts {
  std::string fileDate;
  std::string fileDigest;
};

struct FileFacts {
  std::uint64_t size = 0;
  bool hasTimeStamp = false;  // a PE file whose link time stamp was read
  std::int32_t timeStamp = 0;
};

// The facts of a file from its first bytes: the PE header's link time stamp, read the way the
// setup reads it for "Filedat".
bool ReadTimeStamp(const unsigned char* bytes, std::size_t count, std::int32_t& timeStamp);

// "Filelen" for a file of that size: the MD5 digest of its decimal size, in lowercase hex.
std::string SizeDigest(std::uint64_t size);

// The file is the product's when it matches what the record notes; where the record notes no
// time stamp, the one this version's main program carries stands in.
bool IsProductMainProgram(const FileFacts& file, const RecordedFacts& recorded,
                          std::int32_t shippedTimeStamp);

}  // namespace uninstaller
