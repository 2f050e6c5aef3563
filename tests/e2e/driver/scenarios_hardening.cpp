// What others may have put where the setup and its programs run: DLLs of system names beside
// them, a damaged copy of the setup, a link in the temporary folder.
#include <windows.h>

#include <string>
#include <vector>

#include "harness.h"
#include "host_commands.h"
#include "setup_steps.h"

namespace {

constexpr char kPlantFolder[] = "C:\\Downloads\\";
constexpr char kMainTitle[] = "QVDLumorak V001.001.018";
constexpr char kRemovalTitle[] = "QVDLumorak - Deinstallation";
constexpr char kRecordKey[] = "Software\\Nordavik\\QVDLumorak";

// Names of DLLs that programs and the system's own DLLs commonly load by name.
const std::vector<std::string> kPlantedNames = {"version.dll",  "uxtheme.dll",  "dwmapi.dll",
                                                "riched20.dll", "msftedit.dll", "comctl32.dll",
                                                "cryptbase.dll"};

std::string Marker(const std::string& name) {
  return std::string(kPlantFolder) + name + ".loaded";
}

// Makes the planted names native-first for a program of that file name: a DLL of such a name
// beside it is then loaded whenever its folder is searched. (Wine reads WINEDLLOVERRIDES from
// the environment it was started with, not from the block a Windows program gives a new process;
// its per-program overrides in the registry serve instead.)
bool PreferPlantedLibraries(const std::string& program) {
  const std::string key = "Software\\Wine\\AppDefaults\\" + program + "\\DllOverrides";
  bool written = true;
  for (const std::string& name : kPlantedNames) {
    written = e2e::WriteRegistryText(HKEY_CURRENT_USER, key, name.substr(0, name.size() - 4),
                                     "native,builtin") &&
              written;
  }
  return e2e::Check(written, "native-first overrides for " + program);
}

// Starts a program of the folder, its planted names made native-first.
e2e::Process StartPlanted(const std::string& program, const std::string& arguments = "") {
  PreferPlantedLibraries(program);
  return e2e::Start(kPlantFolder + program, arguments, kPlantFolder);
}

bool CopyInto(const std::string& from, const std::string& name) {
  return e2e::Check(CopyFileA(from.c_str(), (kPlantFolder + name).c_str(), FALSE) != 0,
                    "copied " + name + " into the folder");
}

// Puts the marker DLL under every name into the folder and proves with the control program that
// each is loaded from there by a program that searches its own folder; the markers of that
// proof are removed again. False when the planting does not work here.
bool PlantLibraries(const e2e::Context& context) {
  if (!e2e::Check(e2e::MakeFolders(kPlantFolder), "the folder is made")) return false;
  for (const std::string& name : kPlantedNames) {
    if (!CopyInto(context.buildFolder + "e2e_marker_library.dll", name)) return false;
  }
  if (!CopyInto(context.buildFolder + "e2e_load_libraries.exe", "load_libraries.exe")) {
    return false;
  }
  std::string names;
  for (const std::string& name : kPlantedNames)
    names += " " + name;
  const auto code = e2e::WaitForExit(StartPlanted("load_libraries.exe", names.substr(1)), 30000);
  bool planted = e2e::Check(code == std::optional<DWORD>(0), "the control loads every name");
  for (const std::string& name : kPlantedNames) {
    planted = e2e::Check(e2e::FileExists(Marker(name)), "the control loaded the planted " + name) &&
              planted;
    DeleteFileA(Marker(name).c_str());
  }
  return planted;
}

void ExpectNoPlantedLibraryLoaded(const std::string& by) {
  for (const std::string& name : kPlantedNames)
    e2e::Check(!e2e::FileExists(Marker(name)), by + " loaded the planted " + name);
}

// Closes a window as its close button does and waits for its process to end.
void CloseAndAwaitEnd(HWND window, const e2e::Process& process, const std::string& what) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  e2e::Check(e2e::WaitForExit(process, 20000).has_value(), what + " ends when closed");
}

}  // namespace

// The setup started from a download folder that holds DLLs of system names: it shows its intro
// and wizard (windows, themes, rich text, common controls) and loads none of them.
E2E_SCENARIO(planted_libraries_are_not_loaded_by_the_setup) {
  if (!PlantLibraries(context)) return;
  if (!CopyInto(context.setupPath, "setup_qvdlumorak.exe")) return;
  const e2e::Process setup = StartPlanted("setup_qvdlumorak.exe");
  HWND wizard = e2e::PassIntroToWizard(setup);
  if (e2e::Check(wizard != nullptr, "the wizard is shown")) {
    e2e::ClickAndExpectExitCodeZero(setup, wizard, "Abbruch");
  } else {
    e2e::Kill(setup);
  }
  ExpectNoPlantedLibraryLoaded("the setup");
}

// The main program and the uninstaller, in a folder that holds DLLs of system names (the
// uninstaller runs from the temporary folder): each shows its window or box and loads none.
E2E_SCENARIO(planted_libraries_are_not_loaded_by_the_installed_programs) {
  if (!PlantLibraries(context)) return;
  if (!CopyInto(context.buildFolder + "qvdlumorak.exe", "qvdlumorak.exe") ||
      !CopyInto(context.buildFolder + "LumoUnInst.exe", "LumoUnInst.exe")) {
    return;
  }
  const e2e::Process program = StartPlanted("qvdlumorak.exe");
  HWND window = e2e::WaitForWindow(kMainTitle, 20000, program.id);
  if (e2e::Check(window != nullptr, "the main program shows its window")) {
    CloseAndAwaitEnd(window, program, "the main program");
  } else {
    e2e::Kill(program);
  }
  ExpectNoPlantedLibraryLoaded("the main program");

  const e2e::Process uninstaller = StartPlanted("LumoUnInst.exe");
  const auto box = e2e::WaitForMessageBox(kRemovalTitle, 30000, uninstaller.id);
  if (e2e::Check(box.has_value() && !box->buttons.empty(), "the uninstaller asks or tells")) {
    e2e::Answer(*box, box->buttons.back());
    e2e::Check(e2e::WaitForExit(uninstaller, 20000).has_value(), "the uninstaller ends");
  } else {
    e2e::Kill(uninstaller);
  }
  ExpectNoPlantedLibraryLoaded("the uninstaller");
}

// Where Windows lacks SetDefaultDllDirectories, the programs' own loads still come from the
// system folder, and so do the libraries that the system's DLLs load by name at the first window:
// a program built that way, among DLLs of system names, loads none of them. That the way was
// taken shows in a DLL of another name beside it, which it does find.
E2E_SCENARIO(planted_libraries_are_not_loaded_without_default_dll_directories) {
  if (!PlantLibraries(context)) return;
  if (!CopyInto(context.buildFolder + "e2e_marker_library.dll", "search_control.dll") ||
      !CopyInto(context.buildFolder + "e2e_fallback_search.exe", "fallback_search.exe")) {
    return;
  }
  const auto code = e2e::WaitForExit(StartPlanted("fallback_search.exe"), 30000);
  e2e::CheckEqual(code.value_or(1), 0u, "the program's exit code (3: the search was restricted)");
  e2e::Check(e2e::FileExists(Marker("search_control.dll")),
             "the program searched its own folder for another name");
  ExpectNoPlantedLibraryLoaded("the program without SetDefaultDllDirectories");
}

// One byte changed in any embedded item: the copy refuses with its box, writes nothing into the
// temporary folder and no record, and ends with 0.
E2E_SCENARIO_WITH_SETUP_ITEMS(damaged_setup_is_refused_and_changes_nothing) {
  const auto setup = e2e::ReadFileBytes(context.setupPath);
  if (!e2e::Check(setup.has_value(), "the setup can be read")) return;
  if (!e2e::CheckEqual(context.files.size(), 6u, "number of embedded items")) return;
  if (!e2e::Check(e2e::MakeFolders(kPlantFolder), "the folder is made")) return;
  const std::string copy = kPlantFolder + std::string("setup_qvdlumorak.exe");
  std::size_t searchFrom = 0;
  for (const std::string& itemPath : context.files) {
    const auto item = e2e::ReadFileBytes(itemPath);
    if (!e2e::Check(item.has_value() && !item->empty(), "item " + itemPath + " can be read"))
      return;
    const std::size_t at = setup->find(*item, searchFrom);
    if (!e2e::Check(at != std::string::npos, "item " + itemPath + " is embedded")) return;
    searchFrom = at + item->size();
    std::string damaged = *setup;
    damaged[at + item->size() / 2] = static_cast<char>(damaged[at + item->size() / 2] ^ 0x01);
    if (!e2e::Check(e2e::WriteFileBytes(copy, damaged), "the damaged copy is written")) return;

    const e2e::Process run = e2e::Start(copy);
    const auto box = e2e::WaitForMessageBox("ABBRUCH", 30000, run.id);
    if (!e2e::Check(box.has_value(), "a copy with " + itemPath + " damaged refuses")) return;
    e2e::CheckEqual(box->text,
                    "Das Setup ist beschädigt und kann nicht ausgeführt werden.\r"
                    "Es wurde nichts verändert.\r\rBitte laden Sie das Setup erneut herunter.",
                    "refusal text");
    e2e::Answer(*box, "OK");
    e2e::ExpectExitCodeZero(run, "the refusal");
    e2e::Check(!e2e::FolderExists(e2e::TemporaryFolder() + "kvintro"),
               "no intro folder after the refusal for " + itemPath);
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "no record");
  }
}

// "kvintro" in the temporary folder planted as a link to another folder: the setup stages no
// picture and draws no card through it, and the wizard still comes.
E2E_SCENARIO(intro_folder_link_is_not_followed) {
  const std::string elsewhere = "C:\\Elsewhere";
  const std::string link = e2e::TemporaryFolder() + "kvintro";
  if (!e2e::Check(e2e::MakeFolders(elsewhere + "\\"), "the folder is made")) return;
  const std::string unixLink = e2e::UnixPath(link);
  const std::string unixElsewhere = e2e::UnixPath(elsewhere);
  if (!e2e::Check(!unixLink.empty() && !unixElsewhere.empty() &&
                      e2e::RunOnHost("ln -s " + e2e::ShellQuoted(unixElsewhere) + " " +
                                     e2e::ShellQuoted(unixLink)),
                  "the link is planted")) {
    return;
  }
  const DWORD attributes = GetFileAttributesA(link.c_str());
  e2e::Check(
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0,
      "the link shows as a reparse point");

  const e2e::Process setup = e2e::Start(context.setupPath);
  HWND wizard = e2e::WaitForWindow(e2e::kWizardTitle, 30000, setup.id);
  if (!e2e::Check(wizard != nullptr, "the wizard is shown")) return;
  e2e::ClickAndExpectExitCodeZero(setup, wizard, "Abbruch");
  for (const char* name : {"pic_001.bmp", "pic_002.bmp", "pic_003.bmp", "pic_004.bmp"}) {
    e2e::Check(!e2e::FileExists(elsewhere + "\\" + name),
               std::string(name) + " was written through the link");
  }
  e2e::Check((GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0,
             "the link is left as it was");
}
