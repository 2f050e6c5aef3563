// The contract suite against the Windows API (run under Wine): a scratch key and folder made
// anew for every test, and the window services released and set up again after each one. The
// user's actions and views are in user_windows.cpp.
//
// The suite runs twice. The first round fills the caches the system keeps after a first use
// (COM, the shell, fonts, window classes); in the second, every test must leave as many kernel
// handles, GDI objects and USER objects behind as it found, or it fails.
#include <gtest/gtest.h>

#include <string>

#include "contract.h"
#include "file_faults.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/win32/windows_api.h"

#include <winternl.h>

namespace {

struct Resources {
  long kernel = 0;
  long gdi = 0;
  long user = 0;
};

// Wine answers 0 to GetProcessHandleCount and GetGuiResources. There the kernel handles are
// counted in the system's handle table, the GDI objects in the process's GDI handle table and
// the USER objects as the windows of the thread (message-only ones included).
long KernelHandles() {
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
  const auto* peb = reinterpret_cast<const char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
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

Resources Count() {
  return {KernelHandles(), GdiObjects(), UserObjects()};
}

class FreshScratch : public ::testing::EmptyTestEventListener {
  void OnTestIterationStart(const ::testing::UnitTest&, int iteration) override {
    checking_ = iteration > 0;
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    Clean();
    before_ = Count();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    contract::ReleaseHeldFiles();
    Clean();
    platform::ReleasePlatform();
    platform::InitialisePlatform();
    if (!checking_) return;
    const Resources after = Count();
    EXPECT_EQ(after.kernel, before_.kernel) << "kernel handles leaked (or closed twice)";
    EXPECT_EQ(after.gdi, before_.gdi) << "GDI objects leaked";
    EXPECT_EQ(after.user, before_.user) << "USER objects leaked";
  }
  static void Clean() {
    platform::KeyDeleteTree(platform::HKEY_CURRENT_USER, contract::ScratchKey());
    platform::KeyDeleteTree(platform::HKEY_LOCAL_MACHINE, contract::ScratchKey());
    platform::RemoveFolderTree("C:\\contract");
    platform::MakeFolder(contract::ScratchFolder());
  }
  bool checking_ = false;
  Resources before_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // What is left on the command line is the path of a small program the link tests start.
  if (argc > 1) contract::SetProbeProgram(argv[1]);
  if (::testing::GTEST_FLAG(repeat) == 1) ::testing::GTEST_FLAG(repeat) = 2;
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScratch);
  platform::InitialisePlatform();
  const int result = RUN_ALL_TESTS();
  platform::ReleasePlatform();
  return result;
}
