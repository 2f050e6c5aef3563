// Owners of Windows handles, for the setup, the programs it installs and the Windows test
// programs: traits for the portable owner template (platform/owned.h) that name each handle type
// and how it is closed.
#pragma once

#include "platform/owned.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The owner template is the portable one of the seam's keys and files.
using platform::Owned;

// ---- Kernel ----------------------------------------------------------------------------

// Files, mutexes, processes and threads. CreateFile says "none" with INVALID_HANDLE_VALUE, the
// other kernel calls with null.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static bool IsValid(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using KernelHandle = Owned<KernelHandleTraits>;

// A search of FindFirstFileA.
struct FileSearchTraits {
  using Handle = HANDLE;
  static bool IsValid(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { FindClose(handle); }
};
using FileSearch = Owned<FileSearchTraits>;

struct LibraryTraits {
  using Handle = HMODULE;
  static void Close(Handle library) { FreeLibrary(library); }
};
using LoadedLibrary = Owned<LibraryTraits>;

// ---- Registry --------------------------------------------------------------------------

struct RegistryKeyTraits {
  using Handle = HKEY;
  static void Close(Handle key) { RegCloseKey(key); }
};
using RegistryKey = Owned<RegistryKeyTraits>;

// ---- Windows and GDI -------------------------------------------------------------------

// Fonts, brushes, bitmaps and pens.
template <typename Handle_>
struct GdiObjectTraits {
  using Handle = Handle_;
  static void Close(Handle object) { DeleteObject(object); }
};
template <typename Handle>
using GdiObject = Owned<GdiObjectTraits<Handle>>;

// A device context of CreateCompatibleDC.
struct MemoryDcTraits {
  using Handle = HDC;
  static void Close(Handle dc) { DeleteDC(dc); }
};
using MemoryDc = Owned<MemoryDcTraits>;
inline MemoryDc MakeMemoryDc(HDC compatibleWith) {
  return MemoryDc(CreateCompatibleDC(compatibleWith));
}

// A device context of GetDC: ReleaseDC wants the window it came from as well.
struct WindowDcHandle {
  HWND window = nullptr;
  HDC dc = nullptr;
};
struct WindowDcTraits {
  using Handle = WindowDcHandle;
  static bool IsValid(const Handle& handle) { return handle.dc != nullptr; }
  static void Close(const Handle& handle) { ReleaseDC(handle.window, handle.dc); }
};
using WindowDc = Owned<WindowDcTraits>;
// The device context of a window's inner area; of the screen for null.
inline WindowDc TakeWindowDc(HWND window) {
  return WindowDc(WindowDcHandle{window, GetDC(window)});
}

// A window of CreateWindowEx. The window procedure releases the owner when the system destroys
// the window by itself (an owned window goes with its owner), so that it is never destroyed
// twice.
struct WindowTraits {
  using Handle = HWND;
  static void Close(Handle window) { DestroyWindow(window); }
};
using OwnedWindow = Owned<WindowTraits>;

struct AcceleratorTableTraits {
  using Handle = HACCEL;
  static void Close(Handle table) { DestroyAcceleratorTable(table); }
};
using AcceleratorTable = Owned<AcceleratorTableTraits>;

// Selects an object into a device context for the lifetime of the guard.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;
  ~SelectGuard() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace platform::win32
