// QVDLumorak: shows .lmk documents, opens its help, updates itself with a chosen setup and
// answers the setup's command words.
#include <windows.h>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "main_window.h"
#include "platform/win32/system_libraries.h"
#include "platform/win32/wide_text.h"
#include "start_request.h"
#include "uninstall_handover.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  // Before any DLL is loaded on the program's behalf: the current folder (a document's) or the
  // program's own folder may hold planted ones.
  platform::win32::RestrictLibrarySearch();
  // Exists as long as this copy runs: the uninstaller waits for it to be gone before it
  // removes the program's file.
  const product::KernelHandle running(
      CreateMutexW(nullptr, FALSE, platform::win32::Wide(product::kMainProgramMutex).c_str()));
  const product::KernelHandle runningHere(
      CreateMutexW(nullptr, FALSE, platform::win32::Wide(product::kMainProgramLocalMutex).c_str()));
  const lumorak::StartRequest request =
      lumorak::ReadStartRequest(platform::win32::Utf8(GetCommandLineW()));
  if (request.kind == lumorak::StartKind::Uninstall) return lumorak::HandOverToUninstaller();
  return lumorak::RunMainWindow(instance, show, request);
}
