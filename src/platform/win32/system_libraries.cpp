#include "platform/win32/system_libraries.h"

#include <delayimp.h>

namespace platform::win32 {
namespace {

// The restriction needs SetDefaultDllDirectories, which Windows 7 has only with a later update:
// it is looked up rather than imported, so that the programs still start without it.
using SetDefaultDirectories = BOOL(WINAPI*)(DWORD);

enum class Search { Unknown, Restricted, Unrestricted };
Search searchState = Search::Unknown;

// Libraries that the system's own DLLs load by name once windows appear. Without the
// restriction they are loaded from the system folder ahead of that, so that the later loads by
// name find them already there instead of searching the program's folder.
constexpr const char* kLoadedBySystemLibraries[] = {"version.dll", "uxtheme.dll", "dwmapi.dll"};

HMODULE LoadFromSystemFolder(const char* name) {
  char path[MAX_PATH];
  const UINT folderLength = GetSystemDirectoryA(path, MAX_PATH);
  UINT nameLength = 0;
  while (name[nameLength] != '\0')
    ++nameLength;
  if (folderLength == 0 || folderLength + 1 + nameLength >= MAX_PATH) return nullptr;
  path[folderLength] = '\\';
  for (UINT i = 0; i <= nameLength; ++i)
    path[folderLength + 1 + i] = name[i];
  return LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// The delay-load helper asks here before it loads a DLL; a module given back is used as it is.
// Should the system folder lack the DLL, the helper must not go on to search by name (the
// program's folder first): the program ends instead, as it would have at start-up had the DLL
// been imported directly.
FARPROC WINAPI DelayLoadNotice(unsigned notice, PDelayLoadInfo info) {
  if (notice == dliStartProcessing) RestrictLibrarySearch();
  if (notice != dliNotePreLoadLibrary) return nullptr;
  HMODULE module = LoadSystemLibrary(info->szDll);
  if (module == nullptr) ExitProcess(ERROR_MOD_NOT_FOUND);
  return reinterpret_cast<FARPROC>(module);
}

}  // namespace

void RestrictLibrarySearch() {
  if (searchState != Search::Unknown) return;
#ifdef QVD_TEST_WITHOUT_DEFAULT_DLL_DIRECTORIES
  // A test build takes the way of a Windows that lacks the function.
  const SetDefaultDirectories setDefault = nullptr;
#else
  const auto setDefault = reinterpret_cast<SetDefaultDirectories>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories")));
#endif
  if (setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    searchState = Search::Restricted;
    return;
  }
  searchState = Search::Unrestricted;
  // The current folder at least leaves the search; the program's folder cannot.
  SetDllDirectoryA("");
  for (const char* name : kLoadedBySystemLibraries)
    LoadFromSystemFolder(name);
}

HMODULE LoadSystemLibrary(const char* name) {
  RestrictLibrarySearch();
  // By name, so that the manifest's choice of the common controls (version 6) still applies.
  if (searchState == Search::Restricted) {
    return LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  return LoadFromSystemFolder(name);
}

}  // namespace platform::win32

// The delay-load helper's hook, looked up by this name.
PfnDliHook __pfnDliNotifyHook2 = platform::win32::DelayLoadNotice;
