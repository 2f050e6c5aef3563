/*
 * Reads a shell link through the shell's COM link object and returns the target path saved in it
 * as UTF-8 text. Every failure along the way gives an empty string.
 */
#include "link_target.h"

#include <windows.h>

#include <shlobj.h>

#include "../common/system_places.h"
#include "platform/win32/com.h"
#include "platform/win32/wide_text.h"

namespace uninstaller {

std::string LinkTarget(const std::string& linkPath) {
  // Declared first, so it is destroyed last, after both interface pointers have been released.
  const platform::win32::ComApartment apartment;
  const platform::win32::ComPointer<IShellLinkW> link =
      platform::win32::NewComObject<IShellLinkW>(apartment, CLSID_ShellLink, IID_IShellLinkW);
  if (!link) return {};
  platform::win32::ComPointer<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.receive()))) ||
      FAILED(file->Load(platform::win32::Wide(linkPath).c_str(), STGM_READ))) {
    return {};
  }
  wchar_t target[MAX_PATH + 1] = {};
  // The raw path is returned without environment variables expanded. Any result other than S_OK,
  // including S_FALSE for a link without a path, gives an empty string.
  if (link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK) return {};
  return platform::win32::Utf8(target);
}

}  // namespace uninstaller
