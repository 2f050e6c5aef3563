/*
 * Shows one modal notice that matches how the program was started: a welcome after a new
 * installation, a confirmation after a successful update, or a warning that a failed update left
 * the program unchanged.
 */
#include "start_notices.h"

namespace lumorak {

void ShowStartNotice(HWND owner, StartKind kind) {
  switch (kind) {
    case StartKind::NewInstall:
      MessageBoxW(owner,
                  L"Willkommen bei QVDLumorak V001.001.018!\n\n"
                  L"Das Programm wurde soeben installiert. Öffnen Sie ein Dokument (*.lmk) über "
                  L"\"Datei - Öffnen...\" oder mit einem Doppelklick im Explorer.\n\n"
                  L"Die Hilfe erreichen Sie jederzeit mit F1.",
                  L"QVDLumorak - Willkommen", MB_OK | MB_ICONINFORMATION);
      break;
    case StartKind::UpdateSucceeded:
      MessageBoxW(owner,
                  L"Das Update wurde erfolgreich installiert.\n\n"
                  L"Sie arbeiten jetzt mit QVDLumorak V001.001.018 vom 31.12.2012.",
                  L"QVDLumorak - Update", MB_OK | MB_ICONINFORMATION);
      break;
    // The warning icon sets the failed update apart from the two informational notices.
    case StartKind::UpdateFailed:
      MessageBoxW(owner,
                  L"Das Update wurde nicht durchgeführt.\n\n"
                  L"QVDLumorak ist unverändert; Sie arbeiten mit der bisherigen Version weiter.",
                  L"QVDLumorak - Update", MB_OK | MB_ICONWARNING);
      break;
    // Any other start kind shows nothing, so an ordinary start passes through without a dialog.
    default:
      break;
  }
}

}  // namespace lumorak
