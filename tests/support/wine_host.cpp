/*
 * Lets a Windows test program under Wine run a shell command on the Linux host and learn its
 * result from a note file. RunOnHost deletes any old note, gets its Linux path from UnixPath,
 * starts /bin/sh to write "ok" or "failed" there, then polls the note through ReadNote.
 */
#include "wine_host.h"

#include <windows.h>

namespace wine_host {
namespace {

// Shares writing, since the shell may still be writing the note; empty when it cannot be opened.
std::string ReadNote(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  char text[16] = {};
  DWORD read = 0;
  ReadFile(file, text, sizeof(text) - 1, &read, nullptr);
  CloseHandle(file);
  return std::string(text, read);
}

}  // namespace

std::string UnixPath(const std::string& windowsPath) {
  using Convert = char*(__cdecl*)(const wchar_t*);
  // Looked up at run time, so on plain Windows the program still runs and gets an empty path.
  const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (convert == nullptr) return {};
  // Code page 1252 maps each byte to one wide character, so the sizes match.
  std::wstring wide(windowsPath.size(), L'\0');
  MultiByteToWideChar(1252, 0, windowsPath.data(), static_cast<int>(windowsPath.size()),
                      wide.data(), static_cast<int>(wide.size()));
  char* unix = convert(wide.c_str());
  if (unix == nullptr) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

std::string ShellQuoted(const std::string& text) {
  return "'" + text + "'";
}

bool RunOnHost(const std::string& command, const std::string& noteFolder) {
  const std::string note = noteFolder + "host-command-done.txt";
  // Without this, an old "ok" could count for this command.
  DeleteFileA(note.c_str());
  const std::string unixNote = UnixPath(note);
  if (unixNote.empty()) return false;
  std::string line = "/bin/sh -c \"if " + command + "; then echo ok > " + ShellQuoted(unixNote) +
                     "; else echo failed > " + ShellQuoted(unixNote) + "; fi\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  // A Linux process gives no process handle; the thread handle, when given, is closed.
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  // 1500 polls of 20 ms give the 30 s limit; running out returns false.
  for (int waited = 0; waited < 30000; waited += 20) {
    const std::string text = ReadNote(note);
    // The newline shows the note is complete; "failed\n" returns false.
    if (text.size() >= 3 && text.back() == '\n') {
      DeleteFileA(note.c_str());
      return text == "ok\n";
    }
    Sleep(20);
  }
  return false;
}

}  // namespace wine_host
