#include "platform/system.h"
#include "platform/command_line.h"
#include "platform/display.h"
#include "platform/pictures.h"

#include "platform/win32/handles.h"
#include "platform/win32/internal.h"
#include "platform/win32/system_libraries.h"
#include "platform/win32/wide_text.h"

namespace platform {

void InitialisePlatform() {
  // Before any DLL is loaded on the program's behalf.
  win32::RestrictLibrarySearch();
  win32::InitialiseGui();
}

void ReleasePlatform() {
  win32::ReleaseGui();
  FreeAllPictures();
}

[[noreturn]] void EndProcess(unsigned exitCode) {
  ExitProcess(exitCode);
}

std::vector<std::string> CommandLineArguments() {
  return SplitCommandLine(win32::Utf8(GetCommandLineW()));
}

std::uint32_t TickCount() {
  return GetTickCount();
}

void PauseMilliseconds(std::uint32_t milliseconds) {
  Sleep(milliseconds);
}

OsVersion QueryOsVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);  // 148
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL known = GetVersionExA(&info);
#pragma GCC diagnostic pop
  if (!known) return {};
  return {true, info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

bool NamedMutexOpens(const std::string& name) {
  const win32::KernelHandle mutex(OpenMutexA(MUTEX_ALL_ACCESS, TRUE, name.c_str()));
  return static_cast<bool>(mutex);
}

MutexCreation CreateHeldMutex(const std::string& name) {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof(attributes);
  attributes.bInheritHandle = TRUE;
  win32::KernelHandle mutex(CreateMutexA(&attributes, TRUE, name.c_str()));
  if (!mutex) return MutexCreation::Failed;
  // Someone else's mutex: this process does not keep a hold on it.
  if (GetLastError() == ERROR_ALREADY_EXISTS) return MutexCreation::AlreadyExisted;
  // Deliberately never closed: the mutex marks this process as running until it ends.
  mutex.release();
  return MutexCreation::Created;
}

std::string TemporaryFolder() {
  return win32::LongTemporaryFolder();
}

LocalDateTime CurrentLocalTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

bool StartProgram(const std::string& file, const std::string& argument,
                  const std::string& workingFolder) {
  std::string command = "\"" + file + "\"";
  if (!argument.empty()) command += " " + argument;
  std::wstring commandLine = win32::Wide(command);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.empty() ? nullptr : win32::Wide(workingFolder).c_str(),
                      &startup, &process)) {
    return false;
  }
  // Not waited for: the handles go at once.
  const win32::KernelHandle thread(process.hThread);
  const win32::KernelHandle started(process.hProcess);
  return true;
}

namespace {

bool InAnsiCodePage(wchar_t letter) {
  char bytes[4];
  BOOL lost = FALSE;
  return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &letter, 1, bytes, sizeof(bytes),
                             nullptr, &lost) > 0 &&
         !lost;
}

}  // namespace

std::string UpperCase(const std::string& text) {
  std::wstring upper = win32::Wide(text);
  for (wchar_t& letter : upper) {
    wchar_t capital = letter;
    CharUpperBuffW(&capital, 1);
    // A letter of the code page whose capital is not in it (µ and ƒ in 1252) stays, as the
    // upper-casing of the ANSI texts that other programs compare with leaves it.
    if (capital != letter && (!InAnsiCodePage(letter) || InAnsiCodePage(capital))) letter = capital;
  }
  return win32::Utf8(upper.data(), static_cast<int>(upper.size()));
}

int DesktopPixelsPerInch() {
  const win32::WindowDc screen = win32::TakeWindowDc(GetDesktopWindow());
  if (!screen) return 0;
  return GetDeviceCaps(screen.get().dc, LOGPIXELSX);
}

}  // namespace platform
