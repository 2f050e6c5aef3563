// COM pieces in the handle owners: the apartment of a call, interface pointers and shell item
// lists, and the one way to make an object, inside an apartment.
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
// A single-threaded apartment for the lifetime of the object that holds it. It stays where it was
// entered: the calls that need an apartment take it as proof that they run inside one.
struct ComApartment {
  ComApartment() = default;
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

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

// An in-process object of the class, asked for one of its interfaces; empty when it cannot be
// made. Only inside an apartment, shown by the one the caller holds; a temporary one would end
// before the object does.
template <typename Interface>
ComPointer<Interface> NewComObject(const ComApartment&, REFCLSID objectClass, REFIID interfaceId) {
  ComPointer<Interface> object;
  CoCreateInstance(objectClass, nullptr, CLSCTX_INPROC_SERVER, interfaceId,
                   reinterpret_cast<void**>(object.receive()));
  return object;
}
template <typename Interface>
ComPointer<Interface> NewComObject(const ComApartment&&, REFCLSID, REFIID) = delete;

}  // namespace platform::win32

// Objects are made through NewComObject alone, so that none is made outside an apartment.
#pragma GCC poison CoCreateInstance
