/*
 * Asks the user whether to remove the program, then starts the uninstaller file in the temporary
 * folder and hands it the program's own folder. The file is opened with read sharing only,
 * compared with the size and SHA-256 of the shipped uninstaller, and started while that handle is
 * still held. Each obstacle is reported in a German message box that names the path and a reason.
 * The function returns 0 when the user declines or the start succeeds, and 1 otherwise.
 */
#include "uninstall_handover.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "../common/system_places.h"
#include "file_digest.h"
#include "platform/win32/wide_text.h"
#include "shipped_uninstaller.h"

namespace lumorak {
namespace {

using platform::win32::Wide;

constexpr wchar_t kTitle[] = L"QVDLumorak - Deinstallation";

// The reason is a German predicate such as "wurde nicht gefunden", so the message reads as one
// sentence: the uninstaller, its path, then what is wrong with it.
void TellUninstallerUnusable(const std::string& path, const char* reason) {
  const std::string text = "Das Deinstallationsprogramm\n" + path + "\n" + reason +
                           ".\n\nBitte führen Sie das Setup (" + product::kSetupFile +
                           ") noch einmal aus und entfernen Sie QVDLumorak danach erneut.";
  MessageBoxW(nullptr, Wide(text).c_str(), kTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// Digests the file through the handle that is already open rather than by its name, so the checked
// bytes belong to the file that is later started. A failed read counts as not shipped.
bool IsShippedUninstaller(HANDLE file) {
  const FileDigest digest = DigestOfOpenFile(file);
  return digest.read && digest.size == kShippedUninstallerSize &&
         digest.sha256 == kShippedUninstallerSha256;
}

}  // namespace

int HandOverToUninstaller() {
  const std::string question = std::string("Soll ") + product::kTitle +
                               " von diesem Computer entfernt werden?\n\n"
                               "Das Programm wird dazu beendet.";
  if (MessageBoxW(nullptr, Wide(question).c_str(), kTitle,
                  MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) != IDYES) {
    return 0;
  }
  const std::string temporaryFolder = product::TemporaryFolder();
  const std::string uninstaller = temporaryFolder + product::kUninstallerFile;
  // With an empty temporary folder the path is just the uninstaller's file name, which is reported
  // as not found.
  if (temporaryFolder.empty()) {
    TellUninstallerUnusable(uninstaller, "wurde nicht gefunden");
    return 1;
  }
  // Held open without write or delete sharing from the check until the start, so that the
  // file that runs is the file that was checked.
  const std::wstring wideUninstaller = Wide(uninstaller);
  product::KernelHandle file(CreateFileW(wideUninstaller.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    // A missing file or folder reads as "not found". Any other open error, such as a sharing
    // violation, reads as "could not be read".
    TellUninstallerUnusable(uninstaller,
                            error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                                ? "wurde nicht gefunden"
                                : "konnte nicht gelesen werden");
    return 1;
  }
  if (!IsShippedUninstaller(file.get())) {
    TellUninstallerUnusable(uninstaller, "gehört nicht zu dieser Version von QVDLumorak");
    return 1;
  }
  // The uninstaller reads the folder inside the quotes as it is, trailing backslash included.
  const std::string ownFolder = product::OwnFolder();
  const std::wstring parameters =
      ownFolder.empty() ? std::wstring() : Wide("\"" + ownFolder + "\"");
  const std::wstring wideTemporaryFolder = Wide(temporaryFolder);
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof(start);
  // NOASYNC makes the call finish the start before it returns. FLAG_NO_UI suppresses the shell's
  // own error dialogs, so the box below is the only report.
  start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  start.lpVerb = L"open";
  start.lpFile = wideUninstaller.c_str();
  start.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  // Not the installation folder: a process's working folder cannot be removed.
  start.lpDirectory = wideTemporaryFolder.c_str();
  start.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&start)) {
    // ERROR_CANCELLED is what the call reports when the user declines the start, for example at an
    // elevation prompt. It is shown as a cancellation, not as an error.
    const bool refused = GetLastError() == ERROR_CANCELLED;
    MessageBoxW(nullptr,
                refused ? L"Die Deinstallation wurde abgebrochen."
                        : L"Das Deinstallationsprogramm konnte nicht gestartet werden.",
                kTitle, MB_OK | (refused ? MB_ICONINFORMATION : MB_ICONERROR) | MB_SETFOREGROUND);
    return 1;
  }
  // The function does not wait for the uninstaller. The handle on its file closes here, after the
  // start.
  return 0;
}

}  // namespace lumorak
