// Loads its DLLs as the shipped programs do, but the way they take where Windows lacks
// SetDefaultDllDirectories (Windows 7 without its update): the programs' library loading is
// built into it with that function hidden. It opens a window with the common controls and a
// rich-text box, as the setup does, and then loads "search_control.dll" by name. That name is
// found beside the program only when the search was not restricted, so exit code 0 shows that
// the fallback was the way taken; 3 that it was not.
#include <windows.h>

#include <commctrl.h>

#include "platform/win32/system_libraries.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  platform::win32::RestrictLibrarySearch();
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  platform::win32::LoadSystemLibrary("riched20.dll");
  platform::win32::LoadSystemLibrary("msftedit.dll");
  HWND window = CreateWindowExA(0, WC_STATICA, "Fallback", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                320, 240, nullptr, nullptr, instance, nullptr);
  CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 80, window, nullptr,
                  instance, nullptr);
  CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE, 10, 100, 200, 80, window, nullptr,
                  instance, nullptr);
  UpdateWindow(window);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&message);
  DestroyWindow(window);
  return LoadLibraryA("search_control.dll") != nullptr ? 0 : 3;
}
