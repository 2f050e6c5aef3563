/*
 * Runs the viewer's main window, whose client area is filled by a read-only multiline edit showing
 * one document, with a menu and two accelerator keys for opening, help, self-update and program
 * information. RunMainWindow makes the font before the window so that WM_CREATE can hand it to the
 * edit, then registers the class, creates the window and runs the message loop. The window
 * procedure stores its handles in the file-wide mainWindow, which the command handlers read, and
 * the loop clears it once the window is gone.
 */
#include "main_window.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "../common/system_places.h"
#include "document_file.h"
#include "platform/win32/wide_text.h"
#include "self_update.h"
#include "start_notices.h"

namespace lumorak {
namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

constexpr wchar_t kClassName[] = L"QVDLumorak.Hauptfenster";
constexpr wchar_t kDocumentTitle[] = L"QVDLumorak - Dokument";
constexpr int kProgramIcon = 1;

// The numbers follow on from 101, so kExit is 102 through kAbout at 105; menu items and
// accelerators send the same numbers to Carry.
enum Command : WORD { kOpen = 101, kExit, kHelp, kUpdate, kAbout };

struct MainWindow {
  HWND window = nullptr;
  HWND view = nullptr;  // the document's text
  HFONT font = nullptr;
};
// Shared by the window procedure and the command handlers; filled during WM_CREATE and cleared
// after the message loop ends.
MainWindow mainWindow;

product::AcceleratorTable MakeAccelerators() {
  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', kOpen}, {FVIRTKEY, VK_F1, kHelp}};
  return product::AcceleratorTable(CreateAcceleratorTableW(keys, sizeof(keys) / sizeof(keys[0])));
}

// The document's type: 10 points of a fixed-pitch face.
product::GdiObject<HFONT> MakeViewFont() {
  int height = 0;
  {
    const product::WindowDc screen = product::TakeWindowDc(nullptr);
    // A negative height asks for the character height in pixels: at 96 dots per inch MulDiv(10,
    // 96, 72) gives 13, so -13; the screen context is released when the block closes.
    height = -MulDiv(10, GetDeviceCaps(screen.get().dc, LOGPIXELSY), 72);
  }
  return product::GdiObject<HFONT>(CreateFontW(
      height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New"));
}

// The bar is handed to the window in CreateWindowExW, which destroys it together with the window.
HMENU BuildMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, kOpen, L"&Öffnen...\tStrg+O");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kExit, L"&Beenden");
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, kHelp, L"&Hilfethemen\tF1");
  AppendMenuW(help, MF_STRING, kUpdate, L"Programm &aktualisieren...");
  AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(help, MF_STRING, kAbout, L"&Info über QVDLumorak...");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Datei");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Hilfe");
  return bar;
}

void ShowDocument(const std::string& path) {
  const LoadedDocument document = LoadDocument(path);
  if (document.result != DocumentLoad::Loaded) {
    // TooLarge and NotOpened get their own texts; every other failure is reported as could not be
    // read.
    const char* reason = document.result == DocumentLoad::TooLarge
                             ? "ist zu groß: QVDLumorak zeigt Dokumente bis 16 MB."
                             : "konnte nicht gelesen werden.";
    if (document.result == DocumentLoad::NotOpened) reason = "konnte nicht geöffnet werden.";
    const std::string text = "Das Dokument\n" + path + "\n" + reason;
    MessageBoxW(mainWindow.window, Wide(text).c_str(), kDocumentTitle, MB_OK | MB_ICONERROR);
    return;
  }
  SetWindowTextW(mainWindow.view, document.text.c_str());
  // Example: a path ending in notes.lmk gives the title notes.lmk - QVDLumorak V001.001.018.
  const std::string title = product::FileNameOf(path) + " - " + product::kTitle;
  SetWindowTextW(mainWindow.window, Wide(title).c_str());
}

void ChooseDocument() {
  wchar_t path[1024] = {};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = mainWindow.window;
  dialog.lpstrFilter = L"QVDLumorak-Dokumente (*.lmk)\0*.lmk\0Alle Dateien (*.*)\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof(path) / sizeof(path[0]);
  dialog.lpstrTitle = L"Dokument öffnen";
  dialog.lpstrDefExt = L"lmk";
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // A cancelled dialog, or a chosen path that does not fit the 1024 units, returns false and
  // nothing is loaded.
  if (GetOpenFileNameW(&dialog)) ShowDocument(Utf8(path));
}

void OpenHelp() {
  const std::string folder = product::OwnFolder();
  const std::string help = folder + product::kHelpFile;
  const std::wstring wideHelp = Wide(help);
  // Without the program's own folder the help counts as missing, and so does a folder carrying the
  // help file's name.
  const DWORD attributes =
      folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wideHelp.c_str());
  const char* problem = nullptr;
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    problem =
        "wurde nicht gefunden. Führen Sie das Setup noch einmal aus, um sie wiederherzustellen.";
  } else if (reinterpret_cast<INT_PTR>(ShellExecuteW(mainWindow.window, L"open", wideHelp.c_str(),
                                                     nullptr, Wide(folder).c_str(),
                                                     SW_SHOWNORMAL)) <= 32) {
    // ShellExecuteW reports success with a value above 32; the file opens in whatever program its
    // type is registered to, starting in the program's folder.
    problem = "konnte nicht geöffnet werden.";
  }
  if (problem != nullptr) {
    const std::string text = "Die Hilfedatei\n" + help + "\n" + problem;
    MessageBoxW(mainWindow.window, Wide(text).c_str(), L"QVDLumorak - Hilfe",
                MB_OK | MB_ICONWARNING);
  }
}

void ShowAbout() {
  MessageBoxW(mainWindow.window,
              L"QVDLumorak V001.001.018 vom 31.12.2012\n\n"
              L"Betrachter für QVDLumorak-Dokumente (*.lmk).\n\n"
              L"© 2007 - 2012 Eirik Nordavik\nwww.nordavik.example",
              L"Info über QVDLumorak", MB_OK | MB_ICONINFORMATION);
}

void Carry(WORD command) {
  switch (command) {
    case kOpen:
      ChooseDocument();
      break;
    case kExit:
      DestroyWindow(mainWindow.window);
      break;
    case kHelp:
      OpenHelp();
      break;
    case kUpdate:
      // The window is closed only when the setup was actually started, which ends the message loop
      // and this copy of the program.
      if (StartSelfUpdate(mainWindow.window)) DestroyWindow(mainWindow.window);
      break;
    case kAbout:
      ShowAbout();
      break;
  }
}

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      mainWindow.window = window;
      mainWindow.view =
          CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                              ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                          0, 0, 0, 0, window, nullptr,
                          reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance, nullptr);
      // Returning -1 makes CreateWindowExW fail, and RunMainWindow then returns 1.
      if (mainWindow.view == nullptr) return -1;
      // A limit of 0 lifts the edit's default text limit, so long documents are not cut off.
      SendMessageW(mainWindow.view, EM_SETLIMITTEXT, 0, 0);
      if (mainWindow.font != nullptr) {
        SendMessageW(mainWindow.view, WM_SETFONT, reinterpret_cast<WPARAM>(mainWindow.font), 0);
      }
      return 0;
    case WM_SIZE:
      MoveWindow(mainWindow.view, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(mainWindow.view);
      return 0;
    case WM_COMMAND:
      // Menus and accelerators send lParam 0; notifications from the edit carry its handle and are
      // ignored here.
      if (lParam == 0) Carry(LOWORD(wParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int RunMainWindow(HINSTANCE instance, int show, const StartRequest& request) {
  const product::GdiObject<HFONT> font = MakeViewFont();
  mainWindow.font = font.get();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = MainWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassExW(&windowClass) == 0) return 1;
  if (CreateWindowExW(0, kClassName, Wide(product::kTitle).c_str(), WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 720, 520, nullptr, BuildMenu(), instance,
                      nullptr) == nullptr) {
    return 1;
  }
  ShowWindow(mainWindow.window, show);
  UpdateWindow(mainWindow.window);
  // A document path from the command line is shown at once; every other start kind gets its notice
  // instead.
  if (request.kind == StartKind::Document) {
    ShowDocument(request.documentPath);
  } else {
    ShowStartNotice(mainWindow.window, request.kind);
  }

  // Accelerators are translated before the normal dispatch, so Ctrl+O and F1 reach Carry as
  // WM_COMMAND even while the edit has the focus.
  const product::AcceleratorTable accelerators = MakeAccelerators();
  MSG message{};
  // GetMessageW returns 0 on the WM_QUIT posted by WM_DESTROY and -1 on error; either ends the
  // loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(mainWindow.window, accelerators.get(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Clears the stale handles; the font owner releases the font only after this, when the edit
  // using it is already destroyed.
  mainWindow = MainWindow{};
  return static_cast<int>(message.wParam);
}

}  // namespace lumorak
