// One move-only owner for every handle the programs hold: registry keys and files of the seam on
// both implementations, and the Windows handles of the setup and the programs it installs
// (platform/win32/handles.h). It holds a handle and closes it exactly once: when the owner goes
// out of scope, is reset, or receives a new handle, on every path. A traits type names the handle
// type and how it is closed; the value-initialised handle (zero, null) means none, and traits
// whose calls know a second "none" (INVALID_HANDLE_VALUE) say so with IsValid.
#pragma once

#include <type_traits>

namespace platform {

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
  ~Owned() {
    if (IsValid(handle_)) Traits::Close(handle_);
  }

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

}  // namespace platform
