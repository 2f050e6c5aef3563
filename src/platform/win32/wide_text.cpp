#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::wstring Wide(std::string_view text) {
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

void SetTextOf(HWND window, std::string_view text) {
  if (window != nullptr) SetWindowTextW(window, Wide(text).c_str());
}

std::string LongTemporaryFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return {};
  // In place, and only where it fits; a folder that does not exist keeps the form given, which
  // ends with a backslash as the long form does.
  GetLongPathNameW(folder, folder, MAX_PATH + 1);
  return Utf8(folder);
}

}  // namespace platform::win32
