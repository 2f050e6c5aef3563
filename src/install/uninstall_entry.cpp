/*
 * Writes the program's entry in the uninstall list from the product's identity, the folder its
 * installation record names and the size of its main program file. All values are worked out
 * first; only then do the version check, the folder check and the key creation decide whether
 * anything is written.
 */
#include "install/uninstall_entry.h"

#include <string>

#include "core/product_identity.h"
#include "install/windows_version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/number_text.h"
#include "toolkit/registry_access.h"

namespace install {

void RegisterUninstallEntry() {
  using core::ProductIdentity;
  using platform::HKEY_LOCAL_MACHINE;
  // "V001.001.018": the version without its letter; major and minor are its first two groups.
  const std::string version = std::string(ProductIdentity::versionText).substr(1);
  // E.g. "V001.001.018" becomes "001.001.018", stored as DisplayVersion; the groups at 0 and 4
  // give major 1 and minor 1.
  const auto major = static_cast<std::int32_t>(toolkit::LeadingDecimalValue(version.substr(0, 3)));
  const auto minor = static_cast<std::int32_t>(toolkit::LeadingDecimalValue(version.substr(4, 3)));

  const std::string folder = platform::UpperCase(
      toolkit::RegistryReadText(HKEY_LOCAL_MACHINE, core::kRecordKey, product::kValueSetPath));
  const std::string program = folder + ProductIdentity::mainProgramFile;
  // A missing file reports -1, which gives 0.
  const auto kilobytes = static_cast<std::int32_t>(platform::FileSize(program) / 1024);

  if (!IsWindowsXpOrLater() || folder.empty()) return;
  // Nothing is written unless the key could be made; the single writes are not checked.
  if (toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, kUninstallKey) != 1) return;

  // The path in quotes, so that a folder with blanks is not taken for a program and its
  // arguments.
  const std::string uninstallCommand = "\"" + program + "\" " + product::kWordUninstall;
  const struct {
    const char* name;
    const char* value;
  } texts[] = {
      {"DisplayName", ProductIdentity::name},        {"DisplayIcon", program.c_str()},
      {"DisplayVersion", version.c_str()},           {"Publisher", ProductIdentity::authorName},
      {"InstallLocation", folder.c_str()},           {"UninstallString", uninstallCommand.c_str()},
      {"URLInfoAbout", ProductIdentity::webAddress},
  };
  for (const auto& text : texts)
    toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, kUninstallKey, text.name, text.value);
  // Modify and Repair are switched off, removal stays on.
  const struct {
    const char* name;
    std::int32_t value;
  } numbers[] = {{"VersionMinor", minor}, {"VersionMajor", major}, {"EstimatedSize", kilobytes},
                 {"NoModify", 1},         {"NoRepair", 1},         {"NoRemove", 0}};
  for (const auto& number : numbers)
    toolkit::RegistryWriteNumber(HKEY_LOCAL_MACHINE, kUninstallKey, number.name, number.value);
}

}  // namespace install
