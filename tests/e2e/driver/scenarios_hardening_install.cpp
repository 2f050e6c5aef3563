// Faults met during a whole installation under Wine: a name planted in the temporary folder, a
// disk that fills, the installed program still running during a repair.
#include <windows.h>

#include <string>

#include "harness.h"
#include "host_commands.h"
#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

// A folder "C:\<name>\QVDLumorak\" on a volume of its own with room for that many bytes; the
// volume goes when the value goes out of scope, whatever the scenario did.
struct SmallVolume {
  std::string folder;
  std::string unixFolder;
  bool mounted = false;

  SmallVolume(const std::string& name, std::size_t bytes)
      : folder("C:\\" + name + "\\QVDLumorak\\") {
    if (!e2e::MakeFolders(folder)) return;
    unixFolder = e2e::UnixPath(folder.substr(0, folder.size() - 1));
    mounted =
        !unixFolder.empty() && e2e::RunOnHost("mount -t tmpfs -o size=" + std::to_string(bytes) +
                                              " tmpfs " + e2e::ShellQuoted(unixFolder));
  }
  ~SmallVolume() {
    if (mounted) e2e::RunOnHost("umount " + e2e::ShellQuoted(unixFolder));
  }
};

std::size_t WholePages(std::size_t bytes) {
  return (bytes + 4095) / 4096 * 4096;
}

}  // namespace

// Names in the temporary folder planted as second names (hard links) of other files: the credits
// card "kvintro\\pic_004.bmp" and the uninstaller "LumoUnInst.exe". The installation puts its
// own files under those names and leaves the other files whole.
E2E_SCENARIO(planted_second_names_are_not_written_through) {
  const std::string temporary = e2e::TemporaryFolder();
  const struct {
    std::string planted;
    std::string other;
  } names[] = {{temporary + "kvintro\\pic_004.bmp", "C:\\Elsewhere\\karte.dat"},
               {temporary + "LumoUnInst.exe", "C:\\Elsewhere\\wertvoll.dat"}};
  if (!e2e::Check(e2e::MakeFolders("C:\\Elsewhere\\") && e2e::MakeFolders(temporary + "kvintro\\"),
                  "the folders are made")) {
    return;
  }
  for (const auto& name : names) {
    if (!e2e::Check(e2e::WriteFileBytes(name.other, "wertvoll") &&
                        e2e::RunOnHost("ln " + e2e::ShellQuoted(e2e::UnixPath(name.other)) + " " +
                                       e2e::ShellQuoted(e2e::UnixPath(name.planted))),
                    "planted " + name.planted) ||
        !e2e::CheckEqual(e2e::ReadFileBytes(name.planted).value_or(""), "wertvoll",
                         "the planted name leads to the other file")) {
      return;
    }
  }
  if (!InstallWithDefaults(context)) return;
  for (const auto& name : names) {
    e2e::CheckEqual(e2e::ReadFileBytes(name.other).value_or(""), "wertvoll", name.other);
  }
  e2e::Check(e2e::ReadFileBytes(names[0].planted).value_or("").rfind("BM", 0) == 0,
             "the card is in place");
  e2e::Check(e2e::ReadFileBytes(names[1].planted) ==
                 e2e::ReadFileBytes(context.buildFolder + "LumoUnInst.exe"),
             "the uninstaller is in place");
  CheckInstalled({});
}

// The disk fills while the main program is written: the unpacking message, no half-written
// program, no record.
E2E_SCENARIO(disk_full_while_the_main_program_is_copied) {
  const SmallVolume volume("Klein", 16384);
  if (!e2e::Check(volume.mounted, "the small volume is mounted")) return;
  e2e::Process setup;
  if (!InstallInto(context, setup, "Klein")) return;
  e2e::CheckEqual(AnswerBox("ABBRUCHINFORMATION", setup.id, Ok()).value_or(""), kUnpackingMessage,
                  "the unpacking message");
  e2e::ExpectExitCodeZero(setup, "the unpacking message");
  e2e::Check(!e2e::FileExists(volume.folder + "qvdlumorak.exe"), "no half-written program");
  e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "no record is written");
}

// An older, smaller program is installed where the disk has no room for the new one: writing it
// fails, the unpacking message comes, and the installed program stays whole.
E2E_SCENARIO(disk_full_keeps_the_installed_program) {
  const auto program = e2e::ReadFileBytes(context.buildFolder + "qvdlumorak.exe");
  if (!e2e::Check(program.has_value(), "the main program can be read")) return;
  std::string installed(program->size() / 2, 'x');
  const SmallVolume volume("Voll", WholePages(installed.size()) + 8192);
  if (!e2e::Check(volume.mounted, "the small volume is mounted")) return;
  installed.replace(0, 12, "alte Version");
  if (!e2e::Check(e2e::WriteFileBytes(volume.folder + "qvdlumorak.exe", installed),
                  "the installed program is in place")) {
    return;
  }
  e2e::Process setup;
  if (!InstallInto(context, setup, "Voll")) return;
  e2e::CheckEqual(AnswerBox("ABBRUCHINFORMATION", setup.id, Ok()).value_or(""), kUnpackingMessage,
                  "the unpacking message");
  e2e::ExpectExitCodeZero(setup, "the unpacking message");
  e2e::Check(e2e::ReadFileBytes(volume.folder + "qvdlumorak.exe") == installed,
             "the installed program is whole");
  e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "no record is written");
}

// The disk fills while the help file is written: its warning, and the installation goes on
// without it.
E2E_SCENARIO(disk_full_while_the_help_file_is_copied) {
  const auto program = e2e::ReadFileBytes(context.buildFolder + "qvdlumorak.exe");
  if (!e2e::Check(program.has_value(), "the main program can be read")) return;
  const SmallVolume volume("Knapp", WholePages(program->size()) + 4096);
  if (!e2e::Check(volume.mounted, "the small volume is mounted")) return;
  e2e::Process setup;
  if (!InstallInto(context, setup, "Knapp")) return;
  const auto warning = AnswerBox("Achtung die Hilfe ist geöffnet", setup.id, Ok());
  e2e::Check(warning.has_value(), "the help warning is shown");
  AnswerStartQuestion(setup, false);
  e2e::Check(e2e::ReadFileBytes(volume.folder + "qvdlumorak.exe") == program,
             "the program is installed");
  e2e::Check(!e2e::FileExists(volume.folder + "QVDLumorak.chm"), "no half-written help");
  e2e::CheckEqual(e2e::ReadRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version").value_or(""),
                  "V001.001.018", "the record");
}

// The installed program still runs when a repair wants to replace it: the unpacking message,
// and the running program's file stays as it was.
E2E_SCENARIO(repair_refused_while_the_program_runs) {
  if (!InstallWithDefaults(context)) return;
  const std::string installed = std::string(kDefaultFolder) + "qvdlumorak.exe";
  const e2e::Process program = e2e::Start(installed, "", kDefaultFolder);
  HWND window = e2e::WaitForWindow(kMainTitle, 20000, program.id);
  if (!e2e::Check(window != nullptr, "the installed program runs")) return;
  e2e::Process setup;
  if (StartAndChoose(context, setup, "reparieren (Setup-Version gleich der installierten)")) {
    e2e::CheckEqual(AnswerBox("ABBRUCHINFORMATION", setup.id, Ok()).value_or(""), kUnpackingMessage,
                    "the unpacking message");
    e2e::ExpectExitCodeZero(setup, "the unpacking message");
  }
  e2e::Check(
      e2e::ReadFileBytes(installed) == e2e::ReadFileBytes(context.buildFolder + "qvdlumorak.exe"),
      "the running program's file is whole");
  PostMessageA(window, WM_CLOSE, 0, 0);
  e2e::WaitForExit(program, 20000);
}
