/*
 * Turns version texts into nine-digit numbers and fills the setup state with the setup's own
 * version and the installed one. The text after a leading character or after "_V" is split at dots
 * into three fields. Each field is padded to three digits, and the nine digits are read as one
 * number.
 */
#include "core/version_number.h"

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "toolkit/number_text.h"
#include "toolkit/registry_access.h"

namespace core {

std::int32_t VersionNumberFromText(const std::string& text) {
  std::string core;
  // A twelve-character text such as "V001.001.018" loses only its first character.
  if (text.size() == 12) {
    core = text.substr(1);
  } else if (const std::size_t at = text.find("_V"); at != std::string::npos) {
    core = text.substr(at + 2);
  } else if (text.size() > 1) {
    core = text.substr(1);
  }

  std::string digits;
  std::size_t start = 0;
  for (int field = 0; field < 3; ++field) {
    std::string part;
    if (start <= core.size()) {
      const std::size_t dot = core.find('.', start);
      part = core.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      // After the last dot, start moves past the end, so the remaining fields stay empty and
      // become 000. For example, "V1.2" gives 001, 002 and 000, which is 1002000.
      start = dot == std::string::npos ? core.size() + 1 : dot + 1;
    }
    // A longer field keeps its first three characters, so each field fills exactly three of the
    // nine digits.
    if (part.size() > 3) part.resize(3);
    digits += std::string(3 - part.size(), '0') + part;
  }
  // Nine characters read as digits: at most 999 999 999, which fits.
  return static_cast<std::int32_t>(toolkit::LeadingDecimalValue(digits));
}

void ReadInstalledVersion() {
  SetupState& state = Setup();
  const std::string installed =
      toolkit::RegistryReadText(platform::HKEY_LOCAL_MACHINE, kRecordKey, product::kValueVersion);
  // The own and installed versions both go through the same conversion.
  state.ownVersionNumber = VersionNumberFromText(ProductIdentity::versionText);
  state.installedVersionNumber = VersionNumberFromText(installed);
  state.installedVersionDate = toolkit::RegistryReadText(platform::HKEY_LOCAL_MACHINE, kRecordKey,
                                                         product::kValueVersionDate);
}

}  // namespace core
