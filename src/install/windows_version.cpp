/*
 * Unknown counts as XP or later, non-NT as older; NT 5.0 (2000) is older, 5.1 is XP.
 */
#include "install/windows_version.h"

#include "platform/system.h"

namespace install {

bool IsWindowsXpOrLater() {
  const platform::OsVersion version = platform::QueryOsVersion();
  if (!version.known) return true;
  if (version.platformId != platform::VER_PLATFORM_WIN32_NT) return false;  // 95, 98, ME
  return version.major > 5 || (version.major == 5 && version.minor >= 1);
}

}  // namespace install
