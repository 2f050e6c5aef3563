#include "platform/win32/ansi_paths.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

// The path converted letter for letter; empty when a letter has no place in the code page.
std::string Spelled(const wchar_t* path) {
  // A UTF-8 code page spells everything, and takes neither flag nor fallback check.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL lost = FALSE;
  BOOL* const lostCheck = utf8 ? nullptr : &lost;
  const int size = WideCharToMultiByte(CP_ACP, flags, path, -1, nullptr, 0, nullptr, lostCheck);
  if (size <= 1 || lost) return {};
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, flags, path, -1, ansi.data(), size, nullptr, nullptr);
  ansi.resize(static_cast<std::size_t>(size - 1));
  return ansi;
}

}  // namespace

std::string AnsiPath(const wchar_t* path) {
  std::string spelled = Spelled(path);
  if (!spelled.empty()) return spelled;
  wchar_t shortForm[MAX_PATH] = {};
  const DWORD length = GetShortPathNameW(path, shortForm, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return Spelled(shortForm);
}

std::string AnsiTemporaryFolder() {
  wchar_t given[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, given);
  if (length == 0 || length > MAX_PATH) return {};
  wchar_t longForm[MAX_PATH + 1] = {};
  const DWORD longLength = GetLongPathNameW(given, longForm, MAX_PATH + 1);
  std::string folder = AnsiPath(longLength > 0 && longLength <= MAX_PATH ? longForm : given);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace platform::win32
