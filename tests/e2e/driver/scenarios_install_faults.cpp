// Installations that meet an obstacle: the help file held open during a repair, a target folder
// that cannot be written, and a user who cancels the target dialog.
#include "harness.h"
#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

}  // namespace

// The help file is held open: the repair warns once, finishes, and the old help stays.
E2E_SCENARIO(repair_with_the_help_file_held_open) {
  if (!InstallWithDefaults(context)) return;
  const std::string help = std::string(kDefaultFolder) + "QVDLumorak.chm";
  e2e::WriteFileBytes(help, "alte Hilfe");
  HANDLE held = CreateFileA(help.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (!e2e::Check(held != INVALID_HANDLE_VALUE, "the help file is held open")) return;
  e2e::Process setup;
  if (StartAndChoose(context, setup, "reparieren (Setup-Version gleich der installierten)")) {
    const auto warning = AnswerBox("Achtung die Hilfe ist geöffnet", setup.id, Ok());
    e2e::CheckEqual(warning.value_or(""),
                    "Das Hilfefile konnte nicht kopiert werden, da das\rim Ordner befindliche "
                    "File geöffnet ist.\r\rSchließen Sie das File und installieren Sie erneut\rum "
                    "auch die Hilfe auf den aktuellen Stand zu bringen.",
                    "the warning about the help file");
    AnswerStartQuestion(setup, false);
  }
  CloseHandle(held);
  e2e::CheckEqual(e2e::ReadFileBytes(help).value_or(""), "alte Hilfe", "the old help file");
  CheckInstalled({});
}

// The folder exists but nothing can be created in it: the unpacking message, and no record.
E2E_SCENARIO(unwritable_target_folder_stops_before_the_record) {
  const std::string locked = "C:\\Gesperrt\\QVDLumorak\\";
  e2e::MakeFolders(locked);
  if (!SetFolderImmutable(locked, true)) {
    SetFolderImmutable(locked, false);
    return;
  }
  e2e::Process setup;
  if (InstallInto(context, setup, "Gesperrt")) {
    e2e::CheckEqual(AnswerBox("ABBRUCHINFORMATION", setup.id, Ok()).value_or(""), kUnpackingMessage,
                    "the unpacking message");
    e2e::ExpectExitCodeZero(setup, "the unpacking message");
  }
  SetFolderImmutable(locked, false);
  e2e::Check(!e2e::FileExists(locked + "qvdlumorak.exe"), "nothing is unpacked");
  e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "no record is written");
}

E2E_SCENARIO(cancelled_target_dialog_installs_nothing) {
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup);
  if (dialog == nullptr) return;
  e2e::Click(e2e::FindControl(dialog, "Button", "Abbrechen"));
  e2e::CheckEqual(AnswerBox("ABBRUCH", setup.id, Ok()).value_or(""), "Abbruch durch Benutzer",
                  "the cancel box");
  e2e::ExpectExitCodeZero(setup, "Abbrechen");
  e2e::Check(!e2e::FolderExists(kDefaultFolder), "no folder is made");
  e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "no record is written");
  for (int picture = 1; picture <= 3; ++picture) {
    const std::string file =
        e2e::TemporaryFolder() + "kvintro\\pic_00" + std::to_string(picture) + ".bmp";
    e2e::Check(!e2e::FileExists(file), file + " is removed");
  }
}
