// Where the setup writes as a program of its bitness. The release is 32-bit and runs on 64-bit
// Windows as a 32-bit process: its record and uninstall entry land in the 32-bit registry view
// (under WOW6432Node as a 64-bit program sees it), the shell offers it "Program Files (x86)",
// the file type goes to HKEY_CLASSES_ROOT, which both views share, and the programs it installs
// are 32-bit too. The 64-bit build of the same sources writes to the 64-bit view only.
#include <vector>

#include "harness.h"
#include "scenarios_install_steps.h"

using namespace install_steps;

namespace {

constexpr const char* kUninstallList = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kWowRecordKey = "Software\\WOW6432Node\\Nordavik\\QVDLumorak";
constexpr const char* kWowUninstallEntryKey =
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QVDLumorak";

// Whether the process runs as a 32-bit program on 64-bit Windows.
bool RunsAs32Bit(HANDLE process) {
  BOOL wow64 = FALSE;
  return IsWow64Process(process, &wow64) != FALSE && wow64 != FALSE;
}

bool ProcessRunsAs32Bit(DWORD processId) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  const bool result = RunsAs32Bit(process);
  CloseHandle(process);
  return result;
}

// Present in exactly the one view, looked at as a 64-bit program does (where a 32-bit program's
// keys show under WOW6432Node).
void CheckInOneView(const std::string& nativeKey, const std::string& wowKey,
                    const std::string& what) {
  e2e::Check(e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, wowKey, KEY_WOW64_64KEY) == kThirtyTwoBit,
             what + (kThirtyTwoBit ? " is under WOW6432Node" : " is not under WOW6432Node"));
  e2e::Check(
      e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, nativeKey, KEY_WOW64_64KEY) == !kThirtyTwoBit,
      what + (kThirtyTwoBit ? " is not in the 64-bit view" : " is in the 64-bit view"));
  e2e::Check(
      e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, nativeKey, KEY_WOW64_32KEY) == kThirtyTwoBit,
      what + (kThirtyTwoBit ? " is in the 32-bit view" : " is not in the 32-bit view"));
}

}  // namespace

E2E_SCENARIO(registry_views_and_folders_of_its_bitness) {
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  if (dialog == nullptr) return;
  e2e::CheckEqual(RunsAs32Bit(setup.handle), kThirtyTwoBit, "the setup runs as a 32-bit process");
  e2e::CheckEqual(ReadTargetFields(dialog).folder, kProgramFilesField, "the folder offered");
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  AnswerBox("ORDNER?", setup.id, Yes());
  AnswerStartQuestion(setup, true);
  if (const auto program = WaitForMainProgram(30000)) {
    e2e::CheckEqual(ProcessRunsAs32Bit(program->processId), kThirtyTwoBit,
                    "the installed program runs as a 32-bit process");
    CloseMainProgram(*program, "QVDLumorak - Willkommen");
  }
  CheckInstalled({});

  CheckInOneView(kRecordKey, kWowRecordKey, "the installation record");
  CheckInOneView(std::string(kUninstallList) + "QVDLumorak", kWowUninstallEntryKey,
                 "the uninstall entry");
  // The file type that the 32-bit setup writes to HKEY_CLASSES_ROOT shows in both views. (Wine
  // keeps what a 64-bit program writes there out of the 32-bit view, where Windows shares such
  // keys: the 64-bit build is looked at in its own view only.)
  const std::vector<REGSAM> views = kThirtyTwoBit
                                        ? std::vector<REGSAM>{KEY_WOW64_64KEY, KEY_WOW64_32KEY}
                                        : std::vector<REGSAM>{KEY_WOW64_64KEY};
  for (const REGSAM view : views) {
    const std::string where =
        view == KEY_WOW64_64KEY ? " in the 64-bit view" : " in the 32-bit view";
    e2e::CheckEqual(e2e::ReadRegistryText(HKEY_CLASSES_ROOT, ".lmk", "", view).value_or(""),
                    "QVD_Lumorak", "the file type of .lmk" + where);
    e2e::Check(
        e2e::RegistryKeyPresent(HKEY_CLASSES_ROOT, "QVD_Lumorak\\shell\\open\\command", view),
        "the open command" + where);
  }
}
