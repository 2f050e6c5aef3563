// Shell services on the Windows API: special folders through item lists, links through the
// ShellLink object.
#include "platform/shell.h"

#include "platform/win32/com.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <shlobj.h>

namespace platform {
namespace {

using win32::Utf8;
using win32::Wide;

// Callers test the result before use, since it is empty when the ShellLink object cannot be made.
win32::ComPointer<IShellLinkW> NewShellLink(const win32::ComApartment& apartment) {
  return win32::NewComObject<IShellLinkW>(apartment, CLSID_ShellLink, IID_IShellLinkW);
}

// QueryInterface leaves the pointer empty when the link has no IPersistFile, so callers test it;
// its result code itself is not checked.
win32::ComPointer<IPersistFile> PersistFileOf(IShellLinkW* link) {
  win32::ComPointer<IPersistFile> file;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.receive()));
  return file;
}

}  // namespace

std::string SpecialFolderLocation(int csidl) {
  win32::ItemList items;
  // Anything but S_OK counts as failure, so S_FALSE also gives an empty string, as does a folder
  // with no file-system path.
  if (SHGetSpecialFolderLocation(nullptr, csidl, items.receive()) != S_OK) return {};
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(items.get(), path)) return {};
  return Utf8(path);
}

bool SaveShellLink(const std::string& linkPath, const ShellLink& fields) {
  // Declared first, so it is destroyed last, after the link and file objects made in it.
  const win32::ComApartment apartment;
  const win32::ComPointer<IShellLinkW> link = NewShellLink(apartment);
  if (!link) return false;
  // The setters' results are ignored; only the save decides what the function returns.
  link->SetPath(Wide(fields.target).c_str());
  link->SetArguments(Wide(fields.arguments).c_str());
  link->SetWorkingDirectory(Wide(fields.workingFolder).c_str());
  link->SetDescription(Wide(fields.description).c_str());
  link->SetShowCmd(fields.showCommand);
  // Only the low 16 bits of the hotkey are kept.
  link->SetHotkey(static_cast<WORD>(fields.hotkey));
  link->SetIconLocation(Wide(fields.iconPath).c_str(), fields.iconIndex);
  const win32::ComPointer<IPersistFile> file = PersistFileOf(link.get());
  // True only when the IPersistFile was obtained and the save returned S_OK.
  return file && file->Save(Wide(linkPath).c_str(), TRUE) == S_OK;
}

// Gives nullopt when the object cannot be made or the file does not load; a field whose getter
// fails keeps its default.
std::optional<ShellLink> LoadShellLink(const std::string& linkPath) {
  const win32::ComApartment apartment;
  const win32::ComPointer<IShellLinkW> link = NewShellLink(apartment);
  if (!link) return std::nullopt;
  const win32::ComPointer<IPersistFile> file = PersistFileOf(link.get());
  if (!file || file->Load(Wide(linkPath).c_str(), STGM_READ) != S_OK) return std::nullopt;
  ShellLink fields;
  wchar_t text[1024] = {};
  // SLGP_RAWPATH gives the path as stored, with environment variables left unexpanded.
  if (link->GetPath(text, 1024, nullptr, SLGP_RAWPATH) == S_OK) fields.target = Utf8(text);
  // Cleared before each getter, so one that succeeds without writing yields an empty field rather
  // than the previous field's text.
  text[0] = L'\0';
  if (link->GetArguments(text, 1024) == S_OK) fields.arguments = Utf8(text);
  text[0] = L'\0';
  if (link->GetWorkingDirectory(text, 1024) == S_OK) fields.workingFolder = Utf8(text);
  text[0] = L'\0';
  if (link->GetDescription(text, 1024) == S_OK) fields.description = Utf8(text);
  text[0] = L'\0';
  int iconIndex = 0;
  if (link->GetIconLocation(text, 1024, &iconIndex) == S_OK) {
    fields.iconPath = Utf8(text);
    fields.iconIndex = iconIndex;
  }
  link->GetShowCmd(&fields.showCommand);
  // Starts at zero, so the hotkey is zero if the getter writes nothing.
  WORD hotkey = 0;
  link->GetHotkey(&hotkey);
  fields.hotkey = hotkey;
  return fields;
}

}  // namespace platform
