/*
 * Keeps a registry of named scenarios and runs one of them by name, giving the program's exit code
 * from a failure flag shared by every check. Check records each failed condition, and the first
 * failure also saves the whole screen when QVD_FAILURE_SCREEN names a file. The remaining
 * functions are the scenarios' tools. They start, wait for and kill processes, and find top-level
 * windows and controls by title, class and text through the window enumeration calls. They send
 * real mouse and keyboard input to the foreground window, answer message boxes, read and write
 * registry values and files, and capture windows as BMP pictures into the folder that
 * QVD_SCREENSHOTS names.
 */
#include "harness.h"

#include <oleacc.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace e2e {

namespace {

// A function-local static is built on its first use, so Registration objects constructed during
// other files' static initialisation always find the map ready.
std::map<std::string, Scenario>& Scenarios() {
  static std::map<std::string, Scenario> scenarios;
  return scenarios;
}

// Shared by every Check in the process. Once set it is never cleared, so RunScenario reports a
// failure if any check failed.
bool failed = false;

// Writes pixels (top row first) as a 24-bit BMP.
bool WriteBitmap(const std::string& path, const std::vector<Pixel>& pixels, int width, int height) {
  // The pixel count must match exactly: 3 by 2 needs 6 pixels.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    return false;
  }
  // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  // The BMP signature, the letters BM read as a little-endian word.
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + stride * height;
  info.biSize = sizeof(info);
  info.biWidth = width;
  // A positive height marks the rows as stored bottom-up, which is why the loop below starts at
  // the last row.
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
  bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
  for (int y = height - 1; y >= 0; --y) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const Pixel& pixel = pixels[static_cast<std::size_t>(y) * width + x];
      // A 24-bit BMP stores each pixel as blue, green, red.
      row[x * 3] = static_cast<char>(pixel.blue);
      row[x * 3 + 1] = static_cast<char>(pixel.green);
      row[x * 3 + 2] = static_cast<char>(pixel.red);
    }
    bytes += row;
  }
  // CREATE_ALWAYS replaces any file already at the path.
  HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL done =
      WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(out);
  // A short write counts as a failure.
  return done && written == bytes.size();
}

// Saves the whole screen to the file that QVD_FAILURE_SCREEN names.
void SaveScreenAtFailure() {
  const char* path = std::getenv("QVD_FAILURE_SCREEN");
  if (path == nullptr || *path == '\0') return;
  // Only the primary screen's size is used, starting at its top-left corner.
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  WriteBitmap(path, CaptureScreen(screen), screen.right, screen.bottom);
}

// The folder for pictures, as a Windows path ending with a backslash; empty when none is wanted.
std::string PictureFolder() {
  const char* folder = std::getenv("QVD_SCREENSHOTS");
  if (folder == nullptr || *folder == '\0') return {};
  std::string path = folder;
  // A path starting with a slash gets a drive prefix: /out/shots becomes Z:\out\shots\.
  if (path.front() == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  if (path.back() != '\\') path += '\\';
  return path;
}

// Only the three colour channels are compared.
bool SamePixels(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const Pixel& p, const Pixel& q) {
           return p.red == q.red && p.green == q.green && p.blue == q.blue;
         });
}

// A processId of 0 accepts windows of any process; found stays null until a window matches.
struct TopWindowSearch {
  const std::string* title;
  DWORD processId;
  HWND found;
};

// Returning FALSE stops the enumeration at the first match. The title is read through WM_GETTEXT,
// so a hung window reads as empty and never matches.
BOOL CALLBACK FindTop(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TopWindowSearch*>(parameter);
  if (!IsWindowVisible(window)) return TRUE;
  if (search->processId != 0) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId) return TRUE;
  }
  if (TextOf(window) != *search->title) return TRUE;
  search->found = window;
  return FALSE;
}

struct TitleStartSearch {
  const std::string* titleStart;
  DWORD processId;
  HWND found;
};

// Unlike FindTop, the process id always has to match. rfind with position 0 tests whether the
// title starts with the given text.
BOOL CALLBACK FindByTitleStart(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TitleStartSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (TitleOf(window).rfind(*search->titleStart, 0) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// EnumChildWindows visits children of children as well, so the list holds every descendant.
BOOL CALLBACK CollectChild(HWND window, LPARAM parameter) {
  reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
  return TRUE;
}

std::string WithoutAmpersand(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c != '&') plain += c;
  }
  return plain;
}

}  // namespace

// A second registration under the same name replaces the first.
Registration::Registration(const char* name, Scenario scenario) {
  Scenarios()[name] = std::move(scenario);
}

// Returns 2 for an unknown name, 1 when any check failed and 0 otherwise.
int RunScenario(const std::string& name, Context& context) {
  auto it = Scenarios().find(name);
  if (it == Scenarios().end()) {
    std::fprintf(stderr, "no scenario %s\n", name.c_str());
    return 2;
  }
  it->second(context);
  std::fprintf(stderr, "%s: %s\n", name.c_str(), failed ? "FAILED" : "passed");
  return failed ? 1 : 0;
}

// The condition is returned so that callers can write if (!Check(...)).
bool Check(bool condition, const std::string& message) {
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", message.c_str());
    // The screen as the first failure found it; later steps may close what showed the fault.
    if (!failed) SaveScreenAtFailure();
    failed = true;
  }
  return condition;
}

bool Failed() {
  return failed;
}

// Only carriage returns, line feeds and tabs are escaped; quotes inside the value are left as they
// are.
std::string Describe(const std::string& value) {
  std::string shown = "\"";
  for (unsigned char c : value) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown + "\"";
}

// The path is quoted so that it may contain spaces. An empty folder lets the child inherit the
// current folder. The thread handle is not needed and is closed at once.
Process Start(const std::string& path, const std::string& arguments, const std::string& folder) {
  std::string commandLine = "\"" + path + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION information{};
  Process process;
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &information)) {
    CloseHandle(information.hThread);
    process.handle = information.hProcess;
    process.id = information.dwProcessId;
  } else {
    // When the start fails, the returned Process keeps its default handle, so the waits and Kill
    // below do nothing with it.
    const DWORD error = GetLastError();
    Check(false, "cannot start " + commandLine + " (error " + std::to_string(error) + ")");
  }
  return process;
}

// Gives nullopt when there is no handle, when the time runs out or when the wait fails.
std::optional<DWORD> WaitForExit(const Process& process, int milliseconds) {
  if (process.handle == nullptr) return std::nullopt;
  if (WaitForSingleObject(process.handle, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.handle, &code);
  return code;
}

void Kill(const Process& process) {
  // The process ends with exit code 99.
  if (process.handle != nullptr) TerminateProcess(process.handle, 99);
}

HWND FindTopWindow(const std::string& title, DWORD processId) {
  TopWindowSearch search{&title, processId, nullptr};
  EnumWindows(FindTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Polls every 20 ms and tries at least once, even for 0 ms. The unsigned subtraction stays correct
// when the tick count wraps.
HWND WaitForWindow(const std::string& title, int milliseconds, DWORD processId) {
  const DWORD start = GetTickCount();
  do {
    if (HWND window = FindTopWindow(title, processId)) return window;
    ::Sleep(20);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return nullptr;
}

std::string TitleOf(HWND window) {
  wchar_t title[512] = {};
  GetWindowTextW(window, title, 512);
  return DriverText(title);
}

HWND FindWindowByTitleStart(DWORD processId, const std::string& titleStart) {
  TitleStartSearch search{&titleStart, processId, nullptr};
  EnumWindows(FindByTitleStart, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Looks at windows of every process.
bool WaitForWindowGone(const std::string& title, int milliseconds) {
  const DWORD start = GetTickCount();
  do {
    if (FindTopWindow(title) == nullptr) return true;
    ::Sleep(20);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return false;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::string ClassOf(HWND window) {
  char name[128] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// Each message gives up after 2 seconds or at once on a hung window. A failed length query gives
// an empty string.
std::wstring WideTextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  // Twice the length: a rich-text box counts its paragraph ends as one character and gives them
  // as two.
  std::wstring text(2 * length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  // copied counts the characters written without the terminator.
  text.resize(copied);
  return text;
}

std::string TextOf(HWND window) {
  return DriverText(WideTextOf(window).c_str());
}

// Code page 1252 is tried first and is rejected when a character cannot be spelled in it. The ANSI
// code page is then accepted even with losses. Both give a size that counts the terminator, which
// is dropped afterwards, and an empty string comes back when both give no size.
std::string DriverText(const wchar_t* text) {
  for (const UINT codePage : {1252u, static_cast<UINT>(CP_ACP)}) {
    BOOL lost = FALSE;
    const int size =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text, -1, nullptr, 0, nullptr, &lost);
    if (size <= 0 || (lost && codePage == 1252)) continue;
    std::string spelled(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text, -1, spelled.data(), size, nullptr,
                        nullptr);
    spelled.resize(static_cast<std::size_t>(size - 1));
    return spelled;
  }
  return {};
}

// The class is compared without case and the text exactly; the first match in enumeration order
// wins.
HWND FindControl(HWND window, const std::string& className, const std::string& text) {
  for (HWND child : Descendants(window)) {
    if (lstrcmpiA(ClassOf(child).c_str(), className.c_str()) == 0 && TextOf(child) == text) {
      return child;
    }
  }
  return nullptr;
}

HWND WaitForControl(HWND window, const std::string& className, const std::string& text,
                    int milliseconds) {
  const DWORD start = GetTickCount();
  do {
    if (HWND control = FindControl(window, className, text)) return control;
    ::Sleep(20);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return nullptr;
}

// The click is posted, so this returns at once even when the button's handler shows a modal box
// that waits for an answer.
void Click(HWND button) {
  PostMessageA(button, BM_CLICK, 0, 0);
}

// The window rectangle is in screen coordinates, which SetCursorPos also takes, so the real press
// lands on the control's middle once its window is in front.
void ClickWithMouse(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  SetForegroundWindow(GetAncestor(control, GA_ROOT));
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

namespace {
// Each pair is a key and whether it goes down; all strokes go to SendInput in the given order as
// one batch.
void PressKeys(std::initializer_list<std::pair<WORD, bool>> strokes) {
  std::vector<INPUT> inputs;
  for (const auto& [key, down] : strokes) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
}  // namespace

// Key presses go to the foreground window: waits until the window is there.
void BringToFront(HWND window) {
  // The foreground request can be refused. The wait gives up after 5000 ms in 20 ms steps and
  // returns either way.
  SetForegroundWindow(window);
  for (int waited = 0; GetForegroundWindow() != window && waited < 5000; waited += 20)
    ::Sleep(20);
}

void PressKey(HWND window, WORD key) {
  BringToFront(window);
  PressKeys({{key, true}, {key, false}});
}

void PressShiftKey(HWND window, WORD key) {
  BringToFront(window);
  // Shift is held down around the key and released last.
  PressKeys({{VK_SHIFT, true}, {key, true}, {key, false}, {VK_SHIFT, false}});
}

// The focus is read from the window's own GUI thread; GetFocus would only see the caller's thread.
HWND Focused(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// At most 20 presses are made, and after each one the loop waits up to 3 seconds for the focus to
// move. The result is the check's outcome.
bool TabTo(HWND window, HWND control) {
  for (int presses = 0; presses < 20 && Focused(window) != control; ++presses) {
    const HWND before = Focused(window);
    PressKey(window, VK_TAB);
    for (int waited = 0; Focused(window) == before && waited < 3000; waited += 20)
      ::Sleep(20);
  }
  return Check(Focused(window) == control, "Tab reaches " + Describe(TextOf(control)));
}

// The name is converted to code page 1252 with no check for lost characters; it is empty when the
// object gives no name.
std::string AccessibleName(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible)))) {
    return "(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string text;
  if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
    const int size = WideCharToMultiByte(1252, 0, name, -1, nullptr, 0, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    WideCharToMultiByte(1252, 0, name, -1, text.data(), size, nullptr, nullptr);
    SysFreeString(name);
  }
  accessible->Release();
  return text;
}

// Gives 0 when there is no accessible object or its state is not a plain number.
long AccessibleState(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible)))) {
    return 0;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT state{};
  const bool known = SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4;
  accessible->Release();
  return known ? state.lVal : 0;
}

namespace {

struct MenuSearch {
  DWORD thread = 0;
  bool shown = false;
};

// A drop-down menu is a top-level window of the system's menu class, shown by the thread of the
// window whose menu it is.
BOOL CALLBACK FindShownMenu(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<MenuSearch*>(parameter);
  // "#32768" is the system's menu window class.
  if (IsWindowVisible(window) && ClassOf(window) == "#32768" &&
      GetWindowThreadProcessId(window, nullptr) == search.thread) {
    search.shown = true;
    return FALSE;
  }
  return TRUE;
}

bool MenuShownFor(HWND window) {
  MenuSearch search;
  search.thread = GetWindowThreadProcessId(window, nullptr);
  EnumWindows(FindShownMenu, reinterpret_cast<LPARAM>(&search));
  return search.shown;
}

}  // namespace

// Alt with the menu's letter opens that menu through its mnemonic.
void ChooseMenuItem(HWND window, char menuLetter, char itemLetter) {
  BringToFront(window);
  // Virtual keys of letters are their capitals.
  const WORD menu = static_cast<WORD>(std::toupper(static_cast<unsigned char>(menuLetter)));
  const WORD item = static_cast<WORD>(std::toupper(static_cast<unsigned char>(itemLetter)));
  PressKeys({{VK_MENU, true}, {menu, true}, {menu, false}, {VK_MENU, false}});
  // The item's letter counts only once its menu is open.
  int waited = 0;
  // Waits up to 10 seconds; the item's letter is sent even after a failed wait, with the failure
  // already recorded.
  for (; !MenuShownFor(window) && waited < 10000; waited += 20)
    ::Sleep(20);
  Check(waited < 10000, "the menu opens");
  PressKeys({{item, true}, {item, false}});
}

// Passing two points converts both corners of the rectangle, from client to screen coordinates.
RECT ClientRectOnScreen(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::optional<MessageBoxView> WaitForMessageBox(const std::string& title, int milliseconds,
                                                DWORD processId) {
  const DWORD start = GetTickCount();
  do {
    HWND window = FindTopWindow(title, processId);
    // "#32770" is the dialog class, so a window of another class with the same title is skipped
    // and the search goes on.
    if (window != nullptr && ClassOf(window) == "#32770") {
      MessageBoxView view;
      view.window = window;
      // The message text of a message box is the child with the id 0xFFFF.
      if (HWND text = GetDlgItem(window, 0xFFFF)) view.text = TextOf(text);
      for (HWND child : Descendants(window)) {
        if (lstrcmpiA(ClassOf(child).c_str(), "Button") == 0) {
          // The mnemonic marker is removed, so "&Yes" is listed as "Yes".
          view.buttons.push_back(WithoutAmpersand(TextOf(child)));
        }
      }
      return view;
    }
    ::Sleep(20);
  } while (GetTickCount() - start < static_cast<DWORD>(milliseconds));
  return std::nullopt;
}

bool Answer(const MessageBoxView& box, const std::string& button) {
  for (HWND child : Descendants(box.window)) {
    if (lstrcmpiA(ClassOf(child).c_str(), "Button") == 0 &&
        WithoutAmpersand(TextOf(child)) == button) {
      Click(child);
      return true;
    }
  }
  return Check(false, "message box has no button " + button);
}

// The wanted buttons are in order of preference, and only the first one the box offers is clicked.
// The check message names only the first wanted button. The function then waits up to 5 seconds
// for the box to close and returns its text, answered or not.
std::optional<std::string> AnswerBox(const std::string& title, DWORD processId,
                                     const std::vector<std::string>& buttons, int milliseconds) {
  const auto box = WaitForMessageBox(title, milliseconds, processId);
  if (!Check(box.has_value(), "a box \"" + title + "\" is shown")) return std::nullopt;
  bool answered = false;
  for (const std::string& button : buttons) {
    for (const std::string& offered : box->buttons) {
      if (!answered && offered == button) answered = Answer(*box, button);
    }
  }
  Check(answered, "the box " + Describe(box->text) + " offers " + buttons.front());
  for (int waited = 0; IsWindow(box->window) && waited < 5000; waited += 20)
    ::Sleep(20);
  return box->text;
}

// Only REG_SZ values are read. The size is in bytes and includes the stored terminators, which are
// stripped. The view can add flags such as KEY_WOW64_64KEY.
std::optional<std::string> ReadRegistryText(HKEY root, const std::string& subKey,
                                            const std::string& name, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = 0;
  DWORD size = 0;
  std::optional<std::string> text;
  if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      type == REG_SZ) {
    std::string data(size, '\0');
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) == ERROR_SUCCESS) {
      data.resize(size);
      while (!data.empty() && data.back() == '\0')
        data.pop_back();
      text = data;
    }
  }
  RegCloseKey(key);
  return text;
}

bool RegistryKeyPresent(HKEY root, const std::string& subKey, REGSAM view) {
  HKEY key = nullptr;
  // Missing keys and keys that cannot be opened for reading both give false.
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool WriteRegistryText(HKEY root, const std::string& subKey, const std::string& name,
                       const std::string& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return Check(false, "cannot create the key " + subKey);
  }
  // An empty name writes the key's default value. The size counts the terminating null.
  const LSTATUS status = RegSetValueExA(key, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(value.c_str()),
                                        static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
  return Check(status == ERROR_SUCCESS, "cannot write " + subKey + " " + name);
}

bool DeleteRegistryValue(HKEY root, const std::string& subKey, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
    return Check(false, "cannot open the key " + subKey);
  }
  const LSTATUS status = RegDeleteValueA(key, name.c_str());
  RegCloseKey(key);
  return Check(status == ERROR_SUCCESS, "cannot delete " + subKey + " " + name);
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Trailing backslashes are stripped before the call, and a folder that already exists counts as
// success.
bool MakeFolders(const std::string& folder) {
  std::string path = folder;
  while (!path.empty() && path.back() == '\\')
    path.pop_back();
  const int result = SHCreateDirectoryExA(nullptr, path.c_str(), nullptr);
  return Check(result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS,
               "cannot create the folder " + folder);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Check(false, "cannot create " + path);
  DWORD written = 0;
  const BOOL done =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return Check(done && written == bytes.size(), "cannot write " + path);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // Sharing for both read and write lets a file that the program still holds open be read. It is
  // read in 64 KiB chunks until a read gives nothing or fails.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

// The result ends with a backslash, and is empty when the folder cannot be found.
std::string SpecialFolder(int csidl) {
  char path[MAX_PATH + 1] = {};
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return {};
  std::string folder = path;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// The driver reads and writes through the ANSI calls, as other programs of the user do: a
// folder whose name the code page cannot spell is taken in its short form.
std::string TemporaryFolder() {
  // The long form is tried first and the short form only when the ANSI code page cannot spell the
  // long one; any failing call gives an empty string.
  wchar_t given[MAX_PATH + 1] = {};
  if (GetTempPathW(MAX_PATH + 1, given) == 0) return {};
  wchar_t longForm[MAX_PATH + 1] = {};
  if (GetLongPathNameW(given, longForm, MAX_PATH + 1) == 0) return {};
  for (const bool shortForm : {false, true}) {
    wchar_t form[MAX_PATH + 1] = {};
    if (shortForm && GetShortPathNameW(longForm, form, MAX_PATH + 1) == 0) return {};
    const wchar_t* path = shortForm ? form : longForm;
    char spelled[3 * MAX_PATH] = {};
    BOOL lost = FALSE;
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path, -1, spelled, sizeof(spelled),
                            nullptr, &lost) > 0 &&
        !lost) {
      return spelled;
    }
  }
  return {};
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Because this function is named Sleep, the rest of the namespace calls ::Sleep to reach the
// system's.
void Sleep(int milliseconds) {
  ::Sleep(static_cast<DWORD>(milliseconds));
}

// Copies the area through a 32-bit top-down section and flushes GDI before reading its bits. An
// empty area or a failed copy gives an empty vector.
std::vector<Pixel> CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::vector<Pixel> pixels;
  if (width <= 0 || height <= 0) return pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory != nullptr && bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY)) {
      GdiFlush();
      const auto* quads = static_cast<const RGBQUAD*>(bits);
      for (int i = 0; i < width * height; ++i) {
        pixels.push_back({quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue});
      }
    }
    SelectObject(memory, previous);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool PicturesWanted() {
  return !PictureFolder().empty();
}

// Texts are kept by picture name for the whole process, filled by SavePicture and read by
// SeenTextsOf.
std::map<std::string, std::wstring>& SeenTexts() {
  static std::map<std::string, std::wstring> texts;
  return texts;
}

std::wstring SeenTextsOf(const std::string& name) {
  const auto seen = SeenTexts().find(name);
  return seen == SeenTexts().end() ? std::wstring() : seen->second;
}

// The texts of the window and of each descendant, one per line, are recorded before the folder is
// checked, so SeenTextsOf works even when no pictures are wanted.
void SavePicture(HWND window, const std::string& name) {
  std::wstring& texts = SeenTexts()[name];
  texts = WideTextOf(window);
  for (HWND child : Descendants(window))
    texts += L"\n" + WideTextOf(child);
  const std::string folder = PictureFolder();
  if (folder.empty()) return;
  RECT frame{};
  if (!Check(GetWindowRect(window, &frame) != 0, "the window for the picture " + name)) return;
  // A window still painting shows two different pictures in a row.
  std::vector<Pixel> pixels = CaptureScreen(frame);
  const DWORD start = GetTickCount();
  // Captures again every 100 ms until two captures in a row match or 3 seconds have passed, and
  // keeps the last capture.
  for (;;) {
    ::Sleep(100);
    std::vector<Pixel> again = CaptureScreen(frame);
    const bool steady = SamePixels(pixels, again);
    pixels = std::move(again);
    if (steady || GetTickCount() - start > 3000) break;
  }
  MakeFolders(folder);
  const std::string path = folder + name + ".bmp";
  Check(WriteBitmap(path, pixels, frame.right - frame.left, frame.bottom - frame.top),
        "the picture " + path + " is saved");
}

}  // namespace e2e
