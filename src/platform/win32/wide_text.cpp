#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::wstring Wide(const std::string& text) {
  const int units =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  return wide;
}

std::string Utf8(const wchar_t* text, int length) {
  if (length < 0) length = lstrlenW(text);
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

std::string LongTemporaryFolder() {
  wchar_t given[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, given);
  if (length == 0 || length > MAX_PATH) return {};
  wchar_t longForm[MAX_PATH + 1] = {};
  const DWORD longLength = GetLongPathNameW(given, longForm, MAX_PATH + 1);
  std::string folder = Utf8(longLength > 0 && longLength <= MAX_PATH ? longForm : given);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace platform::win32
