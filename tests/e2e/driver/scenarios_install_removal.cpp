// Removal through the setup: handed over to the installed program, whose uninstaller leaves
// nothing of the installation behind; refused when the program is not where it was recorded.
// And a whole round trip through a folder with umlauts, blanks and "&" in its name.
#include "harness.h"

#include <shellapi.h>
#include <shlobj.h>

#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

constexpr const char* kRemovalTitle = "QVDLumorak - Deinstallation";

// The setup hands the removal over; the program asks, its uninstaller asks and reports.
void RemoveThroughTheSetup(const e2e::Context& context, const std::string& folder) {
  e2e::Process setup;
  if (!StartAndChoose(context, setup, "deinstalieren")) return;
  e2e::ExpectExitCodeZero(setup, "handing the removal over");
  const auto question = e2e::WaitForMessageBox(kRemovalTitle, 60000);
  if (!e2e::Check(question.has_value(), "the program asks about the removal")) return;
  DWORD programId = 0;
  GetWindowThreadProcessId(question->window, &programId);
  if (const auto facts = StartFactsOf(programId)) {
    RunningProgram program;
    program.facts = *facts;
    std::string recorded = folder;
    CharUpperBuffA(recorded.data(), static_cast<DWORD>(recorded.size()));
    CheckStartedAs(program, recorded + "qvdlumorak.exe", "UnInstall", recorded);
  }
  AnswerBox(kRemovalTitle, programId, Yes());
  AnswerBox(kRemovalTitle, 0, Yes());
  const auto report = AnswerBox(kRemovalTitle, 0, Ok());
  e2e::Check(report.value_or("").find("QVDLumorak wurde entfernt.") != std::string::npos,
             "the uninstaller reports " + e2e::Describe(report.value_or("")));
  e2e::Check(e2e::WaitForWindowGone(kRemovalTitle, 10000), "the uninstaller's boxes are gone");
}

// Opens a file through the shell, as a double click in Explorer would.
bool OpenWithShell(const std::string& path) {
  return e2e::Check(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", path.c_str(), nullptr,
                                                            nullptr, SW_SHOWNORMAL)) > 32,
                    "the shell opens " + path);
}

// Opens the Start-menu link and the desktop link as a user does; each starts the installed
// program without an argument in its folder.
void StartFromEachLink(const std::string& folder) {
  for (int csidl : {CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_DESKTOPDIRECTORY}) {
    if (!OpenWithShell(e2e::SpecialFolder(csidl) + "QVDLumorak.lnk")) continue;
    if (const auto started = WaitForMainProgram(30000)) {
      CheckStartedAs(*started, folder + "qvdlumorak.exe", "", folder);
      CloseMainProgram(*started, nullptr);
    }
  }
}

// A folder of that name under C:\ chosen in the tree: installed there with both extras, the
// record, files, links and open command naming it, the program started from each link, and
// removed again without a trace.
void InstallUseAndRemoveIn(const e2e::Context& context, const std::string& name) {
  const std::string base = "C:\\" + name + "\\";
  const std::string folder = base + "QVDLumorak\\";
  if (!e2e::Check(e2e::MakeFolders(base), "the folder is made")) return;
  e2e::Process setup;
  if (!InstallInto(context, setup, name, BothExtras())) return;
  AnswerBox("ORDNER?", setup.id, Yes());
  AnswerStartQuestion(setup, false);
  CheckInstalled({folder, true, true});
  StartFromEachLink(folder);
  RemoveThroughTheSetup(context, folder);
  CheckNothingLeft(folder);
}

}  // namespace

E2E_SCENARIO(removal_handed_over_leaves_nothing_behind) {
  if (!InstallWithDefaults(context)) return;
  CheckInstalled({});
  RemoveThroughTheSetup(context, kDefaultFolder);
  CheckNothingLeft(kDefaultFolder);
}

// A temporary folder whose name the code page cannot spell ("Łukasz" on a German system), as a
// user of that name has: the card and the uninstaller land in the real folder (which the driver,
// a program of the ANSI calls, names by its short form); nothing is made under the look-alike
// spelling that the ANSI calls give; the removal finds its uninstaller there and leaves nothing.
E2E_SCENARIO(temporary_folder_outside_the_code_page) {
  const std::wstring profile = L"C:\\users\\\x0141ukasz";
  const std::wstring temporary = profile + L"\\AppData\\Local\\Temp";
  for (const std::wstring& folder :
       {profile, profile + L"\\AppData", profile + L"\\AppData\\Local", temporary}) {
    CreateDirectoryW(folder.c_str(), nullptr);
  }
  // The programs started from here inherit it, as from a user's logon.
  if (!e2e::Check(SetEnvironmentVariableW(L"TEMP", temporary.c_str()) &&
                      SetEnvironmentVariableW(L"TMP", temporary.c_str()),
                  "the temporary folder is set")) {
    return;
  }
  const std::string lookAlike = "C:\\users\\Lukasz\\";
  const std::string real = e2e::TemporaryFolder();
  if (!e2e::Check(
          !real.empty() && e2e::FolderExists(real) && real.find("Lukasz") == std::string::npos,
          "the temporary folder has a short form: " + real)) {
    return;
  }
  if (!InstallWithDefaults(context)) return;
  CheckInstalled({});
  e2e::Check(e2e::FileExists(real + "kvintro\\pic_004.bmp"), "the card is in " + real);
  RemoveThroughTheSetup(context, kDefaultFolder);
  CheckNothingLeft(kDefaultFolder);
  e2e::Check(!e2e::FolderExists(lookAlike), "nothing is made under " + lookAlike);
}

// A Polish system (code page 1250) and a folder named with letters that code page 1252 lacks,
// chosen in the tree: the record, the files, both links and the open command name that folder,
// the program starts from each link, and the removal leaves nothing.
E2E_SCENARIO_IN_LOCALE(polish_folder_from_tree_to_links, "pl_PL.UTF-8") {
  if (!e2e::CheckEqual(GetACP(), 1250u, "the system's code page")) return;
  InstallUseAndRemoveIn(context, e2e::DriverText(L"Za\x017C\x00F3\x0142\x0107"));  // "Zażółć"
}

// A Russian system (code page 1251), whose ANSI calls would show "wählen" as "wдhlen": every
// window shows the German texts as written, read as a screen reader or any Unicode program reads
// them, and a folder with a Cyrillic name takes the installation, its links and the removal.
E2E_SCENARIO_IN_LOCALE(russian_system_shows_german_texts_and_cyrillic_folders, "ru_RU.UTF-8") {
  if (!e2e::CheckEqual(GetACP(), 1251u, "the system's code page")) return;
  // "Программы"
  InstallUseAndRemoveIn(context,
                        e2e::DriverText(L"\x041F\x0440\x043E\x0433\x0440\x0430\x043C\x043C\x044B"));

  // Single words of the agreement: its lines are justified with runs of blanks.
  const std::pair<const char*, const wchar_t*> shown[] = {
      {"wizard", L"Bitte eine Option w\x00E4hlen ..."},
      {"licence", L"Bei Problemen und W\x00FCnschen wenden Sie"},
      {"licence", L"GEW\x00C4HRLEISTUNG"},
      {"licence", L"REGISTRY-EINTR\x00C4GE"},
      {"target_dialog", L"Installationspfad ausw\x00E4hlen ..."},
      {"start_question", L"f\x00FCr die Einstellungen, ansonsten"},
  };
  for (const auto& [window, text] : shown) {
    e2e::Check(e2e::SeenTextsOf(window).find(text) != std::wstring::npos,
               std::string("the ") + window + " shows its German text as written");
  }
}

// The record names a folder without the program: the moved-program box, nothing started.
E2E_SCENARIO(removal_of_a_moved_program_is_refused) {
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version", "V001.001.018");
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Versdat", "31.12.2012");
  e2e::WriteRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "SetPath", kDefaultFolder);
  e2e::Process setup;
  if (!StartAndChoose(context, setup, "deinstalieren")) return;
  const auto box = AnswerBox("ABBRUCH", setup.id, Ok());
  e2e::CheckEqual(box.value_or(""),
                  "Das Programm wurde verschoben und kann nicht auf diesem\rWeg entfernt werden. "
                  "Starten Sie das Programm an seinem\raktuellen Ort oder verschieben Sie es an "
                  "seinen Ursprung.\rDas Programm muß sich außerdem in seinem Stammordner\r"
                  "befinden. Möglicherweise haben Sie es auch manuell entfernt.",
                  "the moved-program box");
  e2e::ExpectExitCodeZero(setup, "the moved-program box");
  e2e::Check(!e2e::WaitForMessageBox(kRemovalTitle, 2000).has_value(), "nothing is started");
}

// Chosen in the tree with a double click and a click, installed, started from both links, a
// document with blanks in its name opened through the file type, and removed again.
E2E_SCENARIO(umlaut_folder_from_tree_to_removal) {
  const std::string base = "C:\\Programme\\Müller & Söhne\\";
  const std::string folder = base + "QVDLumorak\\";
  const std::string program = folder + "qvdlumorak.exe";
  e2e::MakeFolders(base);
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  HWND tree = dialog == nullptr ? nullptr : FolderTreeOf(dialog);
  if (!e2e::Check(tree != nullptr, "the dialog has its tree")) return;
  const std::vector<std::string> drive = {"Arbeitsplatz", "Lokaler Datenträger (C:)"};
  std::vector<std::string> programme = drive;
  programme.push_back("Programme");
  if (!ClickTreeEntry(setup, tree, programme, true) || !WaitForFolderField(dialog, "Programme\\")) {
    return;
  }
  std::vector<std::string> chosen = programme;
  chosen.push_back("Müller & Söhne");
  if (!ClickTreeEntry(setup, tree, chosen, false) ||
      !WaitForFolderField(dialog, "Programme\\Müller & Söhne\\")) {
    return;
  }
  e2e::CheckEqual(ReadTargetFields(dialog).drive, "C:\\", "the drive field");
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  AnswerBox("ORDNER?", setup.id, Yes());
  AnswerStartQuestion(setup, false);
  CheckInstalled({folder, true, true});

  StartFromEachLink(folder);
  const std::string document = base + "Mein Brief an Jörg.lmk";
  e2e::WriteFileBytes(document, "Grüße aus Köln");
  if (OpenWithShell(document)) {
    const auto opened =
        WaitForMainProgram(30000, std::string("Mein Brief an Jörg.lmk - ") + kMainTitle);
    if (opened) CloseMainProgram(*opened, nullptr);
  }

  RemoveThroughTheSetup(context, folder);
  CheckNothingLeft(folder);
  e2e::Check(e2e::FileExists(document), "the user's document stays");
}

// A removal through the setup stopped half-way by the help file held open keeps the program, its
// record and its entry; the setup's removal choice, which needs the program, then finishes it.
E2E_SCENARIO(removal_stopped_half_way_is_finished_through_the_setup) {
  if (!InstallWithDefaults(context)) return;
  const std::string help = std::string(kDefaultFolder) + "QVDLumorak.chm";
  HANDLE held = CreateFileA(help.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (!e2e::Check(held != INVALID_HANDLE_VALUE, "the help file is held open")) return;
  e2e::Process setup;
  if (StartAndChoose(context, setup, "deinstalieren")) {
    e2e::ExpectExitCodeZero(setup, "handing the removal over");
    AnswerBox(kRemovalTitle, 0, Yes());  // the program's question
    AnswerBox(kRemovalTitle, 0, Yes());  // the uninstaller's
    const auto report = AnswerBox(kRemovalTitle, 0, Ok());
    e2e::Check(report.value_or("").find("QVDLumorak wurde nicht vollständig entfernt.") !=
                   std::string::npos,
               "the uninstaller reports " + e2e::Describe(report.value_or("")));
    e2e::Check(e2e::WaitForWindowGone(kRemovalTitle, 10000), "the uninstaller's boxes are gone");
  }
  CloseHandle(held);
  e2e::Check(e2e::FileExists(std::string(kDefaultFolder) + "qvdlumorak.exe"),
             "the program stays for the setup's removal choice");
  e2e::Check(e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey), "the record stays");
  e2e::Check(e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kUninstallEntryKey),
             "the uninstall entry stays");

  RemoveThroughTheSetup(context, kDefaultFolder);
  CheckNothingLeft(kDefaultFolder);
}
