#include "link_target.h"

#include <windows.h>

#include <shlobj.h>

#include "../common/system_places.h"
#include "platform/win32/com.h"

namespace uninstaller {
namespace {

// A path no ANSI text can spell is no path of the product's: it gives the empty text.
std::string Ansi(const wchar_t* text) {
  BOOL lossy = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, &lossy);
  if (length <= 0 || lossy) return {};
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), length, nullptr, nullptr);
  ansi.resize(static_cast<std::size_t>(length - 1));
  return ansi;
}

}  // namespace

std::string LinkTarget(const std::string& linkPath) {
  const platform::win32::ComApartment apartment;
  platform::win32::ComPointer<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(link.receive())))) {
    return {};
  }
  platform::win32::ComPointer<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.receive()))) ||
      FAILED(file->Load(product::WidePath(linkPath).c_str(), STGM_READ))) {
    return {};
  }
  wchar_t target[MAX_PATH + 1] = {};
  if (link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK) return {};
  return Ansi(target);
}

}  // namespace uninstaller
