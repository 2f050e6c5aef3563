// COM pieces in the handle owners: the apartment of a call, interface pointers and shell item
// lists.
#pragma once

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>
#include <shlobj.h>

namespace platform::win32 {

// The handle is whether CoInitialize succeeded (S_OK or S_FALSE): only then is it balanced.
struct ComApartmentTraits {
  using Handle = bool;
  static void Close(Handle) { CoUninitialize(); }
};
// A single-threaded apartment for the lifetime of the object that holds it.
struct ComApartment {
  Owned<ComApartmentTraits> entered{SUCCEEDED(CoInitialize(nullptr))};
};

template <typename Interface>
struct ComPointerTraits {
  using Handle = Interface*;
  static void Close(Handle pointer) { pointer->Release(); }
};
template <typename Interface>
using ComPointer = Owned<ComPointerTraits<Interface>>;

// An item list the shell hands out, freed with CoTaskMemFree.
struct ItemListTraits {
  using Handle = LPITEMIDLIST;
  static void Close(Handle items) { CoTaskMemFree(items); }
};
using ItemList = Owned<ItemListTraits>;

}  // namespace platform::win32
