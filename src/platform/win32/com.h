// Owners of COM pieces: the apartment of a call, interface pointers and shell item lists.
#pragma once

#include "platform/win32/windows_api.h"

#include <objbase.h>
#include <shlobj.h>

namespace platform::win32 {

// A single-threaded apartment for the owner's lifetime: CoInitialize when made, and the
// CoUninitialize that balances it when it succeeded (S_OK or S_FALSE) when gone.
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;
};

// An interface pointer, released once.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  ComPointer(ComPointer&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For the calls that hand out a new pointer; the owner must be empty.
  Interface** receive() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// A shell item list handed out by the shell, freed with CoTaskMemFree.
class ItemList {
 public:
  ItemList() = default;
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  ~ItemList() { CoTaskMemFree(items_); }
  LPITEMIDLIST get() const { return items_; }
  LPITEMIDLIST* receive() { return &items_; }

 private:
  LPITEMIDLIST items_ = nullptr;
};

}  // namespace platform::win32
