// Counts of what the process holds, for the contract suite's leak check.
#include "resource_counts_windows.h"

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

#include <winternl.h>

// Wine answers 0 to GetProcessHandleCount and GetGuiResources. There the kernel handles are
// counted in the system's handle table, the GDI objects in the process's GDI handle table and
// the USER objects as the windows of the thread (message-only ones included).
long KernelHandleCount() {
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count != 0) return count;
  struct Entry {
    ULONG process;
    BYTE type;
    BYTE flags;
    USHORT handle;
    void* object;
    ACCESS_MASK access;
  };
  struct Table {
    ULONG count;
    Entry entries[1];
  };
  constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  std::string buffer(1 << 16, '\0');
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                                     static_cast<ULONG>(buffer.size()), &needed);
    if (status == static_cast<NTSTATUS>(0xC0000004L)) {  // STATUS_INFO_LENGTH_MISMATCH
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status != 0) return -1;
    break;
  }
  const auto* table = reinterpret_cast<const Table*>(buffer.data());
  long own = 0;
  for (ULONG i = 0; i < table->count; ++i)
    own += table->entries[i].process == GetCurrentProcessId() ? 1 : 0;
  return own;
}

namespace {

long GdiObjects() {
  const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (count != 0) return static_cast<long>(count);
  // Wine's table: 0x10000 entries of 16 bytes (object, owner, type, flags, generation), found
  // where Windows keeps its own (the PEB's GdiSharedHandleTable).
  struct Entry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint16_t generation;
  };
  PROCESS_BASIC_INFORMATION process{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                sizeof(process), nullptr) != 0) {
    return -1;
  }
  const auto* peb = reinterpret_cast<const char*>(process.PebBaseAddress);
  const auto* table = *reinterpret_cast<const Entry* const*>(peb + 0xF8);
  if (table == nullptr) return -1;
  long used = 0;
  for (int i = 0; i < 0x10000; ++i)
    used += table[i].type != 0 ? 1 : 0;
  return used;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<long*>(count);
  EnumChildWindows(window, CountWindow, count);
  return TRUE;
}

long UserObjects() {
  const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (count != 0) return static_cast<long>(count);
  long windows = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    windows += process == GetCurrentProcessId() ? 1 : 0;
  }
  return windows;
}

}  // namespace

Resources CountResources() {
  return {KernelHandleCount(), GdiObjects(), UserObjects()};
}
