/*
 * Shared steps for the installation scenarios, which drive the setup's wizard, licence window,
 * target dialog and start question through window messages and synthetic mouse input, then check
 * what was installed or removed. StartAndChoose starts the setup and picks a wizard option;
 * StartToTargetDialog and InstallInto continue to the target dialog, where ClickTreeEntry clicks a
 * folder and WaitForFolderField confirms it. The folder tree lives in the setup's process, so its
 * entries are read through a RemoteBuffer allocated there. A started program's command line and
 * working folder are read from its process parameters. CheckInstalled and CheckNothingLeft compare
 * files, links and registry values against the chosen folder, which must end in a backslash.
 */
#include "scenarios_install_steps.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "host_commands.h"
#include "setup_steps.h"

namespace install_steps {
namespace {

// Timeout in milliseconds for the setup's own windows, which can take long to appear.
constexpr int kLong = 60000;

// Upper-cases in place by the system's ANSI code page rules, e.g. "C:\Programme\" becomes
// "C:\PROGRAMME\"; used to build the expected upper-case SetPath and uninstall command.
std::string Upper(std::string text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// Case-insensitive comparison by lstrcmpiA, for paths and window class names whose case may
// differ.
bool SameText(const std::string& a, const std::string& b) {
  return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// The wizard reads its page after every event: the user moves the mouse while waiting.
bool WaitUntil(HWND window, const std::function<bool()>& condition, int milliseconds = 10000) {
  // Polls every 50 ms and posts a mouse move at client point (10,10) each round so the wizard gets
  // an event and re-reads its page. The unsigned tick difference stays correct across a
  // GetTickCount wrap. A last check after the timeout still counts a condition met at the end.
  const DWORD start = GetTickCount();
  do {
    if (condition()) return true;
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    e2e::Sleep(50);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return condition();
}

// Only BST_CHECKED counts; an indeterminate box reads as not checked.
bool Checked(HWND box) {
  return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Memory in the setup's process, for the tree messages that carry pointers.
struct RemoteBuffer {
  // Opened with the rights needed to allocate, read and write in the setup's process; stays null
  // if that is refused.
  HANDLE process = nullptr;
  // One committed 4096-byte page in the other process; null when the process or the allocation
  // failed, which callers test before use.
  char* memory = nullptr;
  explicit RemoteBuffer(DWORD processId)
      : process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                            processId)) {
    if (process != nullptr) {
      memory = static_cast<char*>(
          VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
  }
  // Frees the page before closing the handle it was allocated through.
  ~RemoteBuffer() {
    if (memory != nullptr) VirtualFreeEx(process, memory, 0, MEM_RELEASE);
    if (process != nullptr) CloseHandle(process);
  }
  // Copying is deleted so the page and the handle are released exactly once.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  // The offset counts bytes from the start of the remote page; offset plus size must stay within
  // its 4096 bytes.
  bool Put(const void* data, std::size_t size, std::size_t offset = 0) const {
    return WriteProcessMemory(process, memory + offset, data, size, nullptr) != 0;
  }
  bool Get(void* data, std::size_t size, std::size_t offset = 0) const {
    return ReadProcessMemory(process, memory + offset, data, size, nullptr) != 0;
  }
};

// Builds a TVITEMW at the start of the remote page whose text pointer points into the same page at
// byte 512, so the tree control, which only sees the setup's address space, can fill it. MAX_PATH
// wide characters take 520 bytes, ending at byte 1032, inside the page.
std::string EntryText(const RemoteBuffer& remote, HWND tree, HTREEITEM item) {
  constexpr std::size_t kTextOffset = 512;
  TVITEMW entry{};
  entry.mask = TVIF_TEXT | TVIF_HANDLE;
  entry.hItem = item;
  entry.pszText = reinterpret_cast<wchar_t*>(remote.memory + kTextOffset);
  entry.cchTextMax = MAX_PATH;
  const wchar_t nothing = L'\0';
  // Clearing the first character makes an entry whose text is not returned read as empty rather
  // than as the previous entry's text.
  remote.Put(&nothing, sizeof(nothing), kTextOffset);
  remote.Put(&entry, sizeof(entry));
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.memory));
  // One more zero than is read back, so the text is terminated even when all MAX_PATH characters
  // are used.
  wchar_t text[MAX_PATH + 1] = {};
  remote.Get(text, MAX_PATH * sizeof(wchar_t), kTextOffset);
  return e2e::DriverText(text);
}

// Returns the neighbour named by the relation (root, first child, next sibling), or null when
// there is none.
HTREEITEM NextEntry(HWND tree, HTREEITEM item, WPARAM relation) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// Moves the cursor first and pauses, then sends all button presses in one SendInput call; no move
// flag is set, so the clicks land at the cursor. Two clicks give four inputs with no gap, which
// the tree takes as a double click.
void MouseClicks(int x, int y, int clicks) {
  SetCursorPos(x, y);
  e2e::Sleep(50);
  std::vector<INPUT> inputs;
  for (int i = 0; i < clicks; ++i) {
    for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
      INPUT input{};
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = flag;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Two passes: the first measures the ANSI length, the second fills it. Characters the code page
// lacks become its default character. Empty input returns early because a zero-length conversion
// fails.
std::string WideToAnsi(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                      nullptr, nullptr);
  return text;
}

// Reads a UNICODE_STRING header at the given offset of the remote parameters block, then its
// buffer; Length is in bytes and the text is not terminated, so the length decides how much is
// read. Any failed read gives nullopt.
std::optional<std::string> ReadRemoteText(HANDLE process, const char* parameters,
                                          std::size_t offset) {
  UNICODE_STRING text{};
  if (!ReadProcessMemory(process, parameters + offset, &text, sizeof(text), nullptr)) {
    return std::nullopt;
  }
  std::wstring wide(text.Length / sizeof(wchar_t), L'\0');
  if (!wide.empty() &&
      !ReadProcessMemory(process, text.Buffer, wide.data(), text.Length, nullptr)) {
    return std::nullopt;
  }
  return WideToAnsi(wide);
}

struct LinkFacts {
  std::string target, arguments, folder;
};
// Loads a .lnk file through the shell's link object; nullopt when COM, the object or the load
// fails. The path is widened with the ANSI code page; a failed widening leaves an empty name, so
// the load fails. SLGP_RAWPATH gives the target without expanding environment variables.
std::optional<LinkFacts> ReadLink(const std::string& path) {
  std::optional<LinkFacts> facts;
  if (FAILED(CoInitialize(nullptr))) return facts;
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      std::wstring wide(MAX_PATH, L'\0');
      wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
          CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()))));
      if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ))) {
        char target[MAX_PATH] = {}, arguments[MAX_PATH] = {}, folder[MAX_PATH] = {};
        link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
        link->GetArguments(arguments, MAX_PATH);
        link->GetWorkingDirectory(folder, MAX_PATH);
        facts = LinkFacts{target, arguments, folder};
      }
      file->Release();
    }
    link->Release();
  }
  // Pairs with the successful CoInitialize above; a failed one returned before this.
  CoUninitialize();
  return facts;
}

// The expected folder ends in a backslash; a stored working folder without one gets it, so
// "C:\QVD" matches "C:\QVD\". An empty working folder stays empty and matches nothing.
void CheckLink(const std::string& path, const std::string& folder) {
  const auto link = ReadLink(path);
  if (!e2e::Check(link.has_value(), path + " is a link")) return;
  e2e::Check(SameText(link->target, folder + "qvdlumorak.exe"),
             path + " leads to " + e2e::Describe(link->target));
  e2e::CheckEqual(link->arguments, "", path + ": arguments");
  e2e::Check(
      SameText(link->folder + (link->folder.empty() || link->folder.back() == '\\' ? "" : "\\"),
               folder),
      path + " starts in " + e2e::Describe(link->folder));
}

// Six places: the common and the per-user Programs folder, each directly and in a QVDLumorak
// subfolder, and the common and the per-user desktop.
std::vector<std::string> LinkPlaces() {
  std::vector<std::string> links;
  for (int csidl : {CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS}) {
    links.push_back(e2e::SpecialFolder(csidl) + "QVDLumorak.lnk");
    links.push_back(e2e::SpecialFolder(csidl) + "QVDLumorak\\QVDLumorak.lnk");
  }
  for (int csidl : {CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOPDIRECTORY}) {
    links.push_back(e2e::SpecialFolder(csidl) + "QVDLumorak.lnk");
  }
  return links;
}

}  // namespace

// The system's own buttons carry the words of its language: German, English, Polish, Russian.
const std::vector<std::string>& Yes() {
  // Built once on first use; the Cyrillic word is converted to the driver's text form so it
  // compares with what the driver reads from a button.
  static const std::vector<std::string> answer = {"Ja", "Yes", "Tak",
                                                  e2e::DriverText(L"\x0414\x0430")};
  return answer;
}
const std::vector<std::string>& No() {
  static const std::vector<std::string> answer = {"Nein", "No", "Nie",
                                                  e2e::DriverText(L"\x041D\x0435\x0442")};
  return answer;
}
const std::vector<std::string>& Ok() {
  static const std::vector<std::string> answer = {"OK", e2e::DriverText(L"\x041E\x041A")};
  return answer;
}

// Stores the started process in the caller's object, so the caller can later wait for its exit
// code.
HWND StartSetupToWizard(const e2e::Context& context, e2e::Process& setup,
                        const std::string& arguments) {
  setup = e2e::Start(context.setupPath, arguments);
  return e2e::PassIntroToWizard(setup, kLong);
}

// Order: wait until the option is enabled, click it, wait until it is checked, do the same for
// each extra, wait for Weiter, save a picture, click it. Returns false at the first step that
// fails. Only "installieren" leads on to the licence, which is accepted here; other options return
// right after Weiter.
bool ChooseInWizard(const e2e::Process& setup, HWND wizard, const std::string& option,
                    const std::vector<std::string>& extras) {
  HWND choice = e2e::OptionBeside(wizard, option);
  if (choice == nullptr) return false;
  if (!e2e::Check(WaitUntil(wizard, [choice] { return IsWindowEnabled(choice) != FALSE; }),
                  option + " can be chosen")) {
    return false;
  }
  e2e::Click(choice);
  if (!e2e::Check(WaitUntil(wizard, [choice] { return Checked(choice); }), option + " is chosen")) {
    return false;
  }
  for (const std::string& extra : extras) {
    HWND box = e2e::OptionBeside(wizard, extra);
    if (box == nullptr ||
        !e2e::Check(WaitUntil(wizard, [box] { return IsWindowEnabled(box) != FALSE; }),
                    extra + " is offered")) {
      return false;
    }
    e2e::Click(box);
    if (!e2e::Check(WaitUntil(wizard, [box] { return Checked(box); }), extra + " is ticked")) {
      return false;
    }
  }
  HWND next = e2e::FindControl(wizard, "Button", "Weiter");
  if (!e2e::Check(
          next != nullptr && WaitUntil(wizard, [next] { return IsWindowEnabled(next) != FALSE; }),
          "Weiter can be pressed")) {
    return false;
  }
  // No wait for the wizard to read the choice: it reads it on each click's event, and the events
  // of the clicks come in the order of the clicks.
  e2e::SavePicture(wizard, "wizard");
  e2e::Click(next);
  if (option != "installieren") return true;
  HWND licence = e2e::WaitForWindow("LIZENZVEREINBARUNG", kLong, setup.id);
  if (!e2e::Check(licence != nullptr, "the licence agreement is shown")) return false;
  HWND accept = e2e::WaitForControl(licence, "Button", "Akzeptieren");
  if (!e2e::Check(accept != nullptr, "the licence window has Akzeptieren")) return false;
  e2e::SavePicture(licence, "licence");
  e2e::Click(accept);
  return true;
}

HWND WaitForTargetDialog(const e2e::Process& setup) {
  // The title appears before the dialog's controls; waiting also for Abbrechen ensures the dialog
  // is complete before it is used.
  HWND dialog = e2e::WaitForWindow(kTargetTitle, kLong, setup.id);
  if (!e2e::Check(dialog != nullptr, "the target dialog is shown")) return nullptr;
  if (!e2e::Check(e2e::WaitForControl(dialog, "Button", "Abbrechen") != nullptr,
                  "the target dialog is complete")) {
    return nullptr;
  }
  return dialog;
}

// Takes the Static controls whose left edge lies exactly at 100 in dialog client coordinates and
// orders them top to bottom. Only when exactly three are found are the text fields filled;
// otherwise they stay empty. The OK state is read in any case and replaces the false given in the
// braces.
TargetFields ReadTargetFields(HWND dialog) {
  std::vector<std::pair<int, std::string>> fields;
  for (HWND control : e2e::Descendants(dialog)) {
    if (!SameText(e2e::ClassOf(control), "Static")) continue;
    RECT place{};
    GetWindowRect(control, &place);
    // With a null source the rectangle's two corners are mapped from the screen into the dialog's
    // client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    if (place.left == 100) fields.emplace_back(place.top, e2e::TextOf(control));
  }
  std::sort(fields.begin(), fields.end());
  TargetFields shown;
  if (fields.size() == 3) {
    shown = {fields[0].second, fields[1].second, fields[2].second, false};
  }
  HWND ok = e2e::FindControl(dialog, "Button", "OK");
  shown.okEnabled = ok != nullptr && IsWindowEnabled(ok);
  return shown;
}

// The first SysTreeView32 among the dialog's descendants, or null if it has none.
HWND FolderTreeOf(HWND dialog) {
  for (HWND control : e2e::Descendants(dialog)) {
    if (SameText(e2e::ClassOf(control), "SysTreeView32")) return control;
  }
  return nullptr;
}

// Walks the given texts as a path: the first is looked for among the roots, each following one
// among the children of the previous match, by exact text. A missing step fails the check. The
// matched entry is then clicked at the centre of its text rectangle.
bool ClickTreeEntry(const e2e::Process& setup, HWND tree, const std::vector<std::string>& entries,
                    bool doubleClick) {
  const RemoteBuffer remote(setup.id);
  if (!e2e::Check(remote.memory != nullptr, "the tree can be read")) return false;
  HTREEITEM entry = nullptr;
  for (const std::string& text : entries) {
    HTREEITEM candidate =
        entry == nullptr ? NextEntry(tree, nullptr, TVGN_ROOT) : NextEntry(tree, entry, TVGN_CHILD);
    while (candidate != nullptr && EntryText(remote, tree, candidate) != text)
      candidate = NextEntry(tree, candidate, TVGN_NEXT);
    if (!e2e::Check(candidate != nullptr, "the tree shows " + e2e::Describe(text))) return false;
    entry = candidate;
  }
  // Scrolls the entry into view so that the rectangle request below succeeds for it.
  SendMessageA(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(entry));
  RECT place{};
  std::memcpy(&place, &entry, sizeof(entry));  // the item goes in where the rectangle comes out
  remote.Put(&place, sizeof(place));
  // With wParam TRUE the rectangle covers only the entry's text; it comes back in the tree's
  // client coordinates.
  if (!e2e::Check(
          SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote.memory)) != 0 &&
              remote.Get(&place, sizeof(place)),
          "the entry " + e2e::Describe(entries.back()) + " is shown")) {
    return false;
  }
  MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&place), 2);
  // The mouse reaches the dialog only once it is in front.
  HWND dialog = GetAncestor(tree, GA_ROOT);
  SetForegroundWindow(dialog);
  // Waits up to 5000 ms in 20 ms steps; after that the clicks are sent anyway.
  for (int waited = 0; GetForegroundWindow() != dialog && waited < 5000; waited += 20)
    e2e::Sleep(20);
  MouseClicks((place.left + place.right) / 2, (place.top + place.bottom) / 2, doubleClick ? 2 : 1);
  // A pause between clicks, not a wait for their effect (callers poll for that): two single
  // clicks close together would reach the tree as a double click.
  e2e::Sleep(300);
  return true;
}

// Polls the folder field every 50 ms for up to 10 s and compares exactly; on timeout it records a
// failed check naming the last text seen, and returns false.
bool WaitForFolderField(HWND dialog, const std::string& folder) {
  std::string shown;
  const DWORD start = GetTickCount();
  do {
    shown = ReadTargetFields(dialog).folder;
    if (shown == folder) return true;
    e2e::Sleep(50);
  } while (GetTickCount() - start < 10000);
  return e2e::Check(
      false, "the folder field shows " + e2e::Describe(shown) + ", not " + e2e::Describe(folder));
}

// Clicks Ja or Nein and then expects the setup to end with exit code zero, so the start question
// is the setup's last window.
void AnswerStartQuestion(const e2e::Process& setup, bool start) {
  HWND question = e2e::WaitForWindow(kStartQuestionTitle, kLong, setup.id);
  if (!e2e::Check(question != nullptr, "the start question is shown")) return;
  HWND button = e2e::WaitForControl(question, "Button", start ? "Ja" : "Nein");
  if (!e2e::Check(button != nullptr, "the start question has its buttons")) return;
  e2e::SavePicture(question, "start_question");
  // Now that the setup handles messages again, the progress window beside the question shows
  // its last state as painted; while the engine works, Wine may leave a change unshown.
  if (HWND progress = e2e::FindWindowByTitleStart(setup.id, "Installationsfortschritt")) {
    e2e::SavePicture(progress, "progress");
  }
  e2e::Click(button);
  e2e::ExpectExitCodeZero(setup, start ? "Ja to the start question" : "Nein to the start question");
}

// Resolves NtQueryInformationProcess from ntdll at run time and reads the process's PEB, then its
// parameters pointer, then two strings from the parameters block. A status of zero means success.
// Either string missing gives nullopt; the process handle is closed on every path.
std::optional<StartFacts> StartFactsOf(DWORD processId) {
  using Query = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  std::optional<StartFacts> facts;
  PROCESS_BASIC_INFORMATION basic{};
  const char* parameters = nullptr;
  // The program is of the driver's bitness, so the layouts are the driver's own. The current
  // folder is the sixth pointer-sized field after the parameters' first 16 bytes.
  constexpr std::size_t kFolderAt =
      offsetof(RTL_USER_PROCESS_PARAMETERS, Reserved2) + 5 * sizeof(void*);
  if (process != nullptr && query != nullptr &&
      query(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) == 0 &&
      ReadProcessMemory(
          process,
          reinterpret_cast<const char*>(basic.PebBaseAddress) + offsetof(PEB, ProcessParameters),
          &parameters, sizeof(parameters), nullptr)) {
    const auto folder = ReadRemoteText(process, parameters, kFolderAt);
    const auto commandLine =
        ReadRemoteText(process, parameters, offsetof(RTL_USER_PROCESS_PARAMETERS, CommandLine));
    if (folder && commandLine) facts = StartFacts{*commandLine, *folder};
  }
  if (process != nullptr) CloseHandle(process);
  return facts;
}

// Fails its check and returns nullopt when no window with the title appears within the time, or
// when its process's start facts cannot be read.
std::optional<RunningProgram> WaitForMainProgram(int milliseconds, const std::string& title) {
  HWND window = e2e::WaitForWindow(title, milliseconds);
  if (!e2e::Check(window != nullptr, "the main program's window is shown")) return std::nullopt;
  RunningProgram program;
  program.window = window;
  GetWindowThreadProcessId(window, &program.processId);
  const auto facts = StartFactsOf(program.processId);
  if (!e2e::Check(facts.has_value(), "the main program's start can be read")) return std::nullopt;
  program.facts = *facts;
  return program;
}

// Trailing blanks of the command line are dropped before comparing. The expected form is the
// quoted file, then a blank and the argument if there is one, e.g. "C:\QVD\qvdlumorak.exe" in
// quotes followed by " UnInstall". The folder is compared without regard to case.
void CheckStartedAs(const RunningProgram& program, const std::string& file,
                    const std::string& argument, const std::string& folder) {
  std::string commandLine = program.facts.commandLine;
  while (!commandLine.empty() && commandLine.back() == ' ')
    commandLine.pop_back();
  e2e::CheckEqual(commandLine, "\"" + file + "\"" + (argument.empty() ? "" : " " + argument),
                  "the main program's command line");
  e2e::Check(SameText(program.facts.folder, folder), "the main program works in " +
                                                         e2e::Describe(program.facts.folder) +
                                                         ", expected " + e2e::Describe(folder));
}

// An optional box is answered first, then WM_CLOSE is posted and the process is given up to 20 s
// to end; a process that can no longer be opened skips that check.
void CloseMainProgram(const RunningProgram& program, const char* boxTitle) {
  if (boxTitle != nullptr) AnswerBox(boxTitle, program.processId, Ok());
  PostMessageA(program.window, WM_CLOSE, 0, 0);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, program.processId);
  if (process == nullptr) return;
  e2e::Check(WaitForSingleObject(process, 20000) == WAIT_OBJECT_0, "the main program ends");
  CloseHandle(process);
}

// The folder must end in a backslash, since file names are appended directly. The uninstaller must
// be in the temporary folder and not in the program folder. RunPath and the open command keep the
// folder as chosen, while SetPath and the uninstall command use it upper-cased; the desktop link
// and the .lmk type are checked as present or absent by the expectation.
void CheckInstalled(const Expected& expected) {
  const std::string& folder = expected.folder;
  for (const char* file : {"qvdlumorak.exe", "QVDLumorak.chm"}) {
    e2e::Check(e2e::FileExists(folder + file), folder + file + " is installed");
  }
  e2e::Check(e2e::FileExists(e2e::TemporaryFolder() + "LumoUnInst.exe"),
             "the uninstaller is in the temporary folder");
  e2e::Check(!e2e::FileExists(folder + "LumoUnInst.exe"), "no uninstaller in the folder");

  const std::string menuLink = e2e::SpecialFolder(CSIDL_COMMON_PROGRAMS) + "QVDLumorak.lnk";
  CheckLink(menuLink, folder);
  const std::string desktopLink =
      e2e::SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "QVDLumorak.lnk";
  if (expected.desktopLink) {
    CheckLink(desktopLink, folder);
  } else {
    e2e::Check(!e2e::FileExists(desktopLink), "no desktop link");
  }

  e2e::CheckEqual(e2e::ReadRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "Version").value_or(""),
                  "V001.001.018", "the recorded version");
  e2e::CheckEqual(e2e::ReadRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "RunPath").value_or(""),
                  folder, "the recorded folder as chosen");
  e2e::CheckEqual(e2e::ReadRegistryText(HKEY_LOCAL_MACHINE, kRecordKey, "SetPath").value_or(""),
                  Upper(folder), "the recorded folder");
  e2e::CheckEqual(
      e2e::ReadRegistryText(HKEY_LOCAL_MACHINE, kUninstallEntryKey, "UninstallString").value_or(""),
      "\"" + Upper(folder) + "qvdlumorak.exe\" UnInstall", "the uninstall command");
  e2e::CheckEqual(e2e::ReadRegistryText(HKEY_CLASSES_ROOT, "QVD_Lumorak\\shell\\open\\command", "")
                      .value_or(""),
                  "\"" + folder + "qvdlumorak.exe\" \"%1\"", "the open command");
  if (expected.fileType) {
    e2e::CheckEqual(e2e::ReadRegistryText(HKEY_CLASSES_ROOT, ".lmk", "").value_or(""),
                    "QVD_Lumorak", "the file type of .lmk");
  } else {
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_CLASSES_ROOT, ".lmk"), ".lmk is not registered");
  }
}

// Checks that the files, the folder itself and all six link places are gone, and that no key
// remains in the registry.
void CheckNothingLeft(const std::string& folder) {
  for (const char* file : {"qvdlumorak.exe", "QVDLumorak.chm"}) {
    e2e::Check(!e2e::FileExists(folder + file), folder + file + " is removed");
  }
  e2e::Check(!e2e::FolderExists(folder), folder + " is removed");
  for (const std::string& link : LinkPlaces())
    e2e::Check(!e2e::FileExists(link), link + " is removed");
  // Nothing in either registry view, wherever a setup of either bitness might have written.
  for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
    // Text added to each check's message so a failure names the view it was found in.
    const std::string where = view == KEY_WOW64_64KEY ? " (64-bit view)" : " (32-bit view)";
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kRecordKey, view),
               "the record is removed" + where);
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kMakerKey, view),
               "the maker's key is removed" + where);
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view),
               "the uninstall entry is removed" + where);
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_CLASSES_ROOT, "QVD_Lumorak", view),
               "the program identifier is removed" + where);
    e2e::Check(!e2e::RegistryKeyPresent(HKEY_CLASSES_ROOT, ".lmk", view),
               ".lmk is removed" + where);
  }
}

// False when the setup's wizard does not appear or any choice in it fails.
bool StartAndChoose(const e2e::Context& context, e2e::Process& setup, const std::string& option,
                    const std::vector<std::string>& extras, const std::string& arguments) {
  HWND wizard = StartSetupToWizard(context, setup, arguments);
  return wizard != nullptr && ChooseInWizard(setup, wizard, option, extras);
}

// The texts beside the desktop-link and file-type checkboxes in the wizard; built once.
const std::vector<std::string>& BothExtras() {
  static const std::vector<std::string> extras = {"Desktop Shortcut?", "Dateityp registrieren?"};
  return extras;
}

// Null when starting, choosing or waiting for the dialog fails.
HWND StartToTargetDialog(const e2e::Context& context, e2e::Process& setup,
                         const std::vector<std::string>& extras) {
  return StartAndChoose(context, setup, "installieren", extras) ? WaitForTargetDialog(setup)
                                                                : nullptr;
}

// The name must be a folder directly under drive C as the tree shows it; the folder field must
// then read the name with a backslash, e.g. "Gesperrt\". Returns true right after OK is clicked;
// the caller answers every later box.
bool InstallInto(const e2e::Context& context, e2e::Process& setup, const std::string& name,
                 const std::vector<std::string>& extras) {
  HWND dialog = StartToTargetDialog(context, setup, extras);
  if (dialog != nullptr) e2e::SavePicture(dialog, "target_dialog");
  HWND tree = dialog == nullptr ? nullptr : FolderTreeOf(dialog);
  if (!e2e::Check(tree != nullptr, "the dialog has its tree") ||
      !ClickTreeEntry(setup, tree, {"Arbeitsplatz", "Lokaler Datenträger (C:)", name}, false) ||
      !WaitForFolderField(dialog, name + "\\")) {
    return false;
  }
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  return true;
}

// Keeps the dialog's default folder with both extras, agrees to the folder question and declines
// the start. Returns false once e2e::Failed reports a failure, so checks failed inside these steps
// also stop the caller.
bool InstallWithDefaults(const e2e::Context& context) {
  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  if (dialog == nullptr) return false;
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  AnswerBox("ORDNER?", setup.id, Yes());
  AnswerStartQuestion(setup, false);
  return !e2e::Failed();
}

// Maps the Windows folder to its path on the host and runs chattr +i or -i there on it; an
// unmappable folder counts as unchanged. The check's message describes the failure and is recorded
// only when the change did not happen.
bool SetFolderImmutable(const std::string& windowsFolder, bool immutable) {
  const std::string unixFolder = e2e::UnixPath(windowsFolder);
  const bool changed =
      !unixFolder.empty() && e2e::RunOnHost(std::string("chattr ") + (immutable ? "+i " : "-i ") +
                                            e2e::ShellQuoted(unixFolder));
  return e2e::Check(changed, windowsFolder + (immutable ? " cannot be made immutable"
                                                        : " cannot be made writable again"));
}

}  // namespace install_steps
