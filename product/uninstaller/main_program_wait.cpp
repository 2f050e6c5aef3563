#include "main_program_wait.h"

#include <windows.h>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "platform/win32/wide_text.h"

namespace uninstaller {
namespace {

constexpr DWORD kPatience = 15000;  // milliseconds before the user is asked
constexpr DWORD kPollInterval = 100;

// Every copy of the main program holds the named mutexes open while it runs, so the names exist
// exactly as long as one runs. A mutex that exists but may not be opened runs too.
bool MutexExists(const char* name) {
  const product::KernelHandle mutex(
      OpenMutexW(SYNCHRONIZE, FALSE, platform::win32::Wide(name).c_str()));
  return mutex || GetLastError() == ERROR_ACCESS_DENIED;
}

bool MainProgramRuns() {
  return MutexExists(product::kMainProgramMutex) || MutexExists(product::kMainProgramLocalMutex);
}

}  // namespace

bool AwaitMainProgramEnd() {
  for (;;) {
    const DWORD start = GetTickCount();
    while (MainProgramRuns()) {
      if (GetTickCount() - start >= kPatience) break;
      Sleep(kPollInterval);
    }
    if (!MainProgramRuns()) return true;
    if (MessageBoxW(nullptr,
                    L"QVDLumorak läuft noch.\n\nBitte beenden Sie das Programm und wählen Sie "
                    L"dann \"Wiederholen\".",
                    L"QVDLumorak - Deinstallation",
                    MB_RETRYCANCEL | MB_ICONWARNING | MB_SETFOREGROUND) != IDRETRY) {
      return false;
    }
  }
}

}  // namespace uninstaller
