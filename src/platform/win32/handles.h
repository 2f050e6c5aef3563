// Owners of Windows handles, for the setup and for the programs it installs. One move-only
// template holds a handle and closes it exactly once: when the owner goes out of scope, is reset,
// or receives a new handle, on every path. A traits type names the handle type and how it is
// closed; the value-initialised handle (null) means none, and traits whose calls know a second
// "none" (INVALID_HANDLE_VALUE) say so with IsValid.
#pragma once

#include <type_traits>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

template <typename Traits>
class Owned {
 public:
  using Handle = typename Traits::Handle;

  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~Owned() { reset(); }

  Handle get() const { return handle_; }
  // Interface pointers are called through their owner.
  Handle operator->() const requires std::is_pointer_v<Handle> { return handle_; }
  explicit operator bool() const { return IsValid(handle_); }

  // Gives the handle up without closing it.
  Handle release() {
    const Handle handle = handle_;
    handle_ = Handle{};
    return handle;
  }
  // Closes what is held and takes the new handle.
  void reset(Handle handle = Handle{}) {
    if (IsValid(handle_)) Traits::Close(handle_);
    handle_ = handle;
  }
  // For the calls that hand out a handle through a pointer; what was held is closed first.
  Handle* receive() {
    reset();
    return &handle_;
  }

 private:
  static bool IsValid(Handle handle) {
    if constexpr (requires { Traits::IsValid(handle); }) {
      return Traits::IsValid(handle);
    } else {
      return handle != Handle{};
    }
  }

  Handle handle_{};
};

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
