#include "install/uninstall_entry.h"

#include <string>

#include "driver/product_identity.h"
#include "install/windows_version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/number_text.h"
#include "toolkit/registry_access.h"

namespace install {

void RegisterUninstallEntry() {
  using driver::ProductIdentity;
  using platform::HKEY_LOCAL_MACHINE;
  // "V001.001.018": the version without its letter; major and minor are its first two groups.
  const std::string version = std::string(ProductIdentity::versionText).substr(1);
  const auto major = static_cast<std::int32_t>(toolkit::LeadingDecimalValue(version.substr(0, 3)));
  const auto minor = static_cast<std::int32_t>(toolkit::LeadingDecimalValue(version.substr(4, 3)));

  const std::string folder = platform::UpperCaseAnsi(
      toolkit::RegistryReadText(HKEY_LOCAL_MACHINE, driver::kRecordKey, "SetPath"));
  const std::string program = folder + ProductIdentity::mainProgramFile;
  // A missing file reports -1, which gives 0.
  const auto kilobytes = static_cast<std::int32_t>(platform::FileSize(program) / 1024);

  if (!IsWindowsXpOrLater() || folder.empty()) return;
  if (toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, kUninstallKey) != 1) return;

  const auto text = [](const char* name, const std::string& value) {
    toolkit::RegistryWriteText(HKEY_LOCAL_MACHINE, kUninstallKey, name, value);
  };
  const auto number = [](const char* name, std::int32_t value) {
    toolkit::RegistryWriteNumber(HKEY_LOCAL_MACHINE, kUninstallKey, name, value);
  };
  text("DisplayName", ProductIdentity::name);
  text("DisplayIcon", program);
  text("DisplayVersion", version);
  text("Publisher", ProductIdentity::authorName);
  text("InstallLocation", folder);
  // The path in quotes, so that a folder with blanks is not taken for a program and arguments.
  text("UninstallString", "\"" + program + "\" UnInstall");
  text("URLInfoAbout", ProductIdentity::webAddress);
  number("VersionMinor", minor);
  number("VersionMajor", major);
  number("EstimatedSize", kilobytes);
  number("NoModify", 1);
  number("NoRepair", 1);
  number("NoRemove", 0);
}

}  // namespace install
