/*
 * Lets the user pick the product's setup and starts it with the auto-update command word, after
 * checking its file name and asking for confirmation. StartSelfUpdate returns true only once the
 * setup has been launched, and that tells the main window to close.
 */
#include "self_update.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "../common/product_facts.h"
#include "../common/system_places.h"
#include "platform/win32/wide_text.h"

namespace lumorak {
namespace {

using platform::win32::Wide;

constexpr wchar_t kTitle[] = L"QVDLumorak - Update";

std::string ChooseSetup(HWND owner) {
  wchar_t path[1024] = {};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter =
      L"Setup von QVDLumorak (setup_qvdlumorak.exe)\0setup_qvdlumorak.exe\0"
      L"Programme (*.exe)\0*.exe\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof(path) / sizeof(path[0]);
  dialog.lpstrTitle = L"Setup für das Update auswählen";
  // OFN_NOCHANGEDIR leaves the process's current folder as it was, whatever folder the user
  // browsed to.
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  if (!GetOpenFileNameW(&dialog)) return {};
  return platform::win32::Utf8(path);
}

}  // namespace

bool StartSelfUpdate(HWND owner) {
  const std::string setup = ChooseSetup(owner);
  if (setup.empty()) return false;
  // Compared by file name only and without regard to case: a path ending in SETUP_QVDLumorak.exe
  // passes, one ending in setup_qvdlumorak (2).exe does not.
  if (!product::SameName(product::FileNameOf(setup), product::kSetupFile)) {
    const std::string text = std::string("Bitte wählen Sie das Setup „") + product::kSetupFile +
                             "“ aus.\n\nGewählt wurde:\n" + setup;
    MessageBoxW(owner, Wide(text).c_str(), kTitle, MB_OK | MB_ICONWARNING);
    return false;
  }
  const std::string question = "QVDLumorak wird jetzt beendet und mit dem Setup\n" + setup +
                               "\naktualisiert.\n\nFortfahren?";
  if (MessageBoxW(owner, Wide(question).c_str(), kTitle, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return false;
  }
  const std::wstring setupFolder = Wide(product::FolderOf(setup));
  const std::wstring wideSetup = Wide(setup);
  const std::wstring word = Wide(product::kWordAutoUpdate);
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof(start);
  // NOASYNC makes the call finish the launch before it returns, since the window is destroyed
  // right after; NO_UI keeps system error dialogs away, so the messages below report the failure.
  start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  start.hwnd = owner;
  start.lpVerb = L"open";
  start.lpFile = wideSetup.c_str();
  start.lpParameters = word.c_str();
  start.lpDirectory = setupFolder.empty() ? nullptr : setupFolder.c_str();
  start.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&start)) {
    // ERROR_CANCELLED is what the system reports when the user declines the start, such as a
    // refused elevation prompt.
    const bool refused = GetLastError() == ERROR_CANCELLED;
    MessageBoxW(
        owner,
        refused ? L"Das Update wurde abgebrochen." : L"Das Setup konnte nicht gestartet werden.",
        kTitle, MB_OK | (refused ? MB_ICONINFORMATION : MB_ICONERROR));
    return false;
  }
  return true;
}

}  // namespace lumorak
