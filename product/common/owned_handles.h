// The installed programs hold their Windows handles in the same owners as the setup
// (qvd_win32_support, which both programs link).
#pragma once

#include <windows.h>

#include "platform/win32/handles.h"

namespace product {

using platform::win32::AcceleratorTable;
using platform::win32::FileSearch;
using platform::win32::GdiObject;
using platform::win32::KernelHandle;
using platform::win32::RegistryKey;
using platform::win32::TakeWindowDc;
using platform::win32::WindowDc;

}  // namespace product
