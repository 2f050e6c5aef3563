#include "system_places.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/win32/wide_text.h"

namespace product {
namespace {

std::string WithBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

std::string TemporaryFolder() {
  return platform::win32::LongTemporaryFolder();
}

std::string SpecialFolder(int csidl) {
  wchar_t path[MAX_PATH + 1] = {};
  if (!SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE) || path[0] == L'\0') return {};
  return WithBackslash(platform::win32::Utf8(path));
}

std::string OwnFolder() {
  return FolderOf(OwnPath());
}

std::string OwnPath() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
  // A full buffer means the name was cut: no path rather than a wrong one.
  if (length == 0 || length >= MAX_PATH) return {};
  return platform::win32::Utf8(path);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  // Upper-cased copies compared unit by unit: the sorting comparisons of the system would take
  // names that differ only in a hyphen for near neighbours, not for different names. In UTF-16,
  // where the system upper-cases unit for unit; in UTF-8 a letter and its capital may differ in
  // length.
  std::wstring upperA = platform::win32::Wide(a);
  std::wstring upperB = platform::win32::Wide(b);
  if (upperA.size() != upperB.size()) return false;
  CharUpperBuffW(upperA.data(), static_cast<DWORD>(upperA.size()));
  CharUpperBuffW(upperB.data(), static_cast<DWORD>(upperB.size()));
  return upperA == upperB;
}

}  // namespace product
