/*
 * Writes the installation record under HKEY_LOCAL_MACHINE and works out two of its values: a
 * digest made from the main program's written size, and the link time stamp read from its PE
 * header. WriteInstallationRecord ends with a probe value whose write shows whether the run has
 * administrator rights.
 */
#include "install/installation_record.h"

#include "core/product_identity.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "platform/system.h"
#include "toolkit/dates.h"
#include "toolkit/number_text.h"
#include "toolkit/registry_access.h"

namespace install {

using platform::HKEY_LOCAL_MACHINE;

namespace {

// Reads four bytes at the offset and joins them low byte first, so 50 45 00 00 gives 0x4550.
bool ReadLittleEndian32(const platform::FileHandle& file, std::uint64_t offset,
                        std::uint32_t& value) {
  std::uint8_t bytes[4];
  if (!platform::SeekInFile(file, offset) ||
      platform::ReadFromFile(file, bytes, sizeof(bytes)).bytes != sizeof(bytes)) {
    return false;
  }
  value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
          static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return true;
}

// The key exists afterwards, found or made.
bool EnsureKey(const char* subKey) {
  return toolkit::RegistryKeyExists(HKEY_LOCAL_MACHINE, subKey) == 1 ||
         toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, subKey) == 1;
}

}  // namespace

// The digest is of the byte count's decimal text, not of the file: 123456 bytes gives the MD5 of
// the six characters 123456, as 32 lower-case hex digits.
std::string MainProgramDigest(std::uint64_t bytesWritten) {
  const std::string digits = toolkit::DecimalText(static_cast<std::int64_t>(bytesWritten));
  const auto digest =
      platform::Md5(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size());
  return toolkit::LowerHexText(digest.data(), digest.size());
}

std::string LinkTimeStampText(const std::string& path) {
  constexpr std::uint32_t kPeSignature = 0x4550;  // "PE\0\0"
  const platform::FileHandle file = platform::OpenFileForReading(path);
  std::uint32_t headerOffset = 0;
  std::uint32_t signature = 0;
  std::uint32_t stamp = 0;
  // Offset 60 of the DOS header holds where the PE header begins. Its four-byte signature is
  // followed by two two-byte fields, so the time stamp sits at that offset plus 8. Any failed read
  // or a wrong signature gives an empty text.
  if (!file.IsOpen() || !ReadLittleEndian32(file, 60, headerOffset) ||
      !ReadLittleEndian32(file, headerOffset, signature) || signature != kPeSignature ||
      !ReadLittleEndian32(file, static_cast<std::uint64_t>(headerOffset) + 8, stamp)) {
    return {};
  }
  return toolkit::DecimalText(static_cast<std::int32_t>(stamp));
}

bool WriteInstallationRecord(const RecordValues& values) {
  using core::ProductIdentity;
  const char* record = core::kRecordKey;
  // Both keys must exist, found or made, before any value is written; if either fails, the result
  // is the same false as for missing rights.
  if (!EnsureKey(core::kMakerKey) || !EnsureKey(record)) return false;

  const auto write = [&](const char* name, const std::string& text) {
    toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, record, name, text);
  };
  write(product::kValueVersion, ProductIdentity::versionText);
  write(product::kValueVersionDate, ProductIdentity::versionDate);
  write(product::kValueFileDate, values.fileDate);
  write(product::kValueFileDigest, values.fileDigest);
  write(product::kValueSetupTime,
        toolkit::FormatDate("%dd.%mm.%yyyy - %hh:%ii:%ss", platform::CurrentLocalTime()));
  write(product::kValueRunPath, values.targetFolder);
  // The folder is stored twice, as given and in upper case.
  write(product::kValueSetPath, platform::UpperCase(values.targetFolder));

  // The probe: under HKEY_LOCAL_MACHINE a value can be written only with administrator rights.
  if (toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, record, "admin", "test") != 1) return false;
  platform::PauseMilliseconds(100);
  // The probe value is removed again, so the record keeps only the values written above.
  toolkit::RegistryDeleteValue(HKEY_LOCAL_MACHINE, record, "admin");
  return true;
}

}  // namespace install
