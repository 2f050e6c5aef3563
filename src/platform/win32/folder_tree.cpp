// The folder tree on a tree-view control. Entries are filled in when they are first opened: the
// computer's entry holds the drives, a drive or folder its folders. A drive's entry carries its
// letter, so that its shown name can be a friendly one.
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/system.h"

#include "platform/win32/gui_state.h"
#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

#include <commctrl.h>

namespace platform::win32 {
namespace {

constexpr LPARAM kComputerEntry = 0;
constexpr LPARAM kFolderEntry = 1;

LRESULT Ask(HWND tree, UINT message, WPARAM wParam, const void* lParam) {
  return SendMessageW(tree, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

HTREEITEM NextItem(HWND tree, HTREEITEM item, WPARAM relation) {
  return reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, relation, item));
}

// Folders go in sorted by their names, drives in the order of their letters.
HTREEITEM Insert(HWND tree, HTREEITEM parent, const std::string& text, LPARAM data) {
  std::wstring wide = Wide(text);
  TVINSERTSTRUCTW entry{};
  entry.hParent = parent;
  entry.hInsertAfter = data == kFolderEntry ? TVI_SORT : TVI_LAST;
  entry.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
  entry.item.pszText = wide.data();
  entry.item.lParam = data;
  // Whether it holds folders is known once it is opened; until then a double click may try.
  entry.item.cChildren = 1;
  return reinterpret_cast<HTREEITEM>(Ask(tree, TVM_INSERTITEMW, 0, &entry));
}

LPARAM DataOf(HWND tree, HTREEITEM item) {
  TVITEMW entry{};
  entry.mask = TVIF_PARAM | TVIF_HANDLE;
  entry.hItem = item;
  Ask(tree, TVM_GETITEMW, 0, &entry);
  return entry.lParam;
}

std::string TextOf(HWND tree, HTREEITEM item) {
  wchar_t text[MAX_PATH] = {};
  TVITEMW entry{};
  entry.mask = TVIF_TEXT | TVIF_HANDLE;
  entry.hItem = item;
  entry.pszText = text;
  entry.cchTextMax = MAX_PATH;
  Ask(tree, TVM_GETITEMW, 0, &entry);
  return Utf8(text);
}

// The folder of an entry, ending with a backslash; "" for the computer's entry.
std::string PathOf(HWND tree, HTREEITEM item) {
  std::string path;
  for (; item != nullptr; item = NextItem(tree, item, TVGN_PARENT)) {
    const LPARAM data = DataOf(tree, item);
    if (data == kComputerEntry) break;
    path = (data == kFolderEntry ? TextOf(tree, item)
                                 : std::string(1, static_cast<char>(data)) + ":") +
           "\\" + path;
  }
  return path;
}

std::string DriveText(char letter) {
  const char root[] = {letter, ':', '\\', '\0'};
  const char* kind = "Laufwerk";
  switch (GetDriveTypeA(root)) {
    case DRIVE_FIXED:
      kind = "Lokaler Datenträger";
      break;
    case DRIVE_REMOVABLE:
      kind = "Wechseldatenträger";
      break;
    case DRIVE_CDROM:
      kind = "CD-Laufwerk";
      break;
    case DRIVE_REMOTE:
      kind = "Netzlaufwerk";
      break;
    default:
      break;
  }
  return std::string(kind) + " (" + letter + ":)";
}

bool SameName(const std::string& a, const std::string& b) {
  return UpperCase(a) == UpperCase(b);
}

// The folders of a folder; hidden and system folders are left out as Explorer leaves them out.
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const FileSearch search(FindFirstFileW(Wide(folder + "*").c_str(), &found));
  if (!static_cast<bool>(search)) return names;
  do {
    const std::string name = Utf8(found.cFileName);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
        (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0 &&
        name != "." && name != "..") {
      names.push_back(name);
    }
  } while (FindNextFileW(search.get(), &found));
  return names;
}

void FillEntry(HWND tree, HTREEITEM item) {
  if (NextItem(tree, item, TVGN_CHILD) != nullptr) return;
  bool any = false;
  if (DataOf(tree, item) == kComputerEntry) {
    char drives[4 * 26 + 1] = {};
    const DWORD length = GetLogicalDriveStringsA(sizeof(drives), drives);
    for (DWORD i = 0; length < sizeof(drives) && i < length; i += 4) {
      char letter = drives[i];
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
      any = Insert(tree, item, DriveText(letter), static_cast<unsigned char>(letter)) || any;
    }
  } else {
    for (const std::string& name : SubFolders(PathOf(tree, item))) {
      any = Insert(tree, item, name, kFolderEntry) || any;
    }
  }
  if (!any) {
    TVITEMW entry{};
    entry.mask = TVIF_CHILDREN | TVIF_HANDLE;
    entry.hItem = item;
    entry.cChildren = 0;
    Ask(tree, TVM_SETITEMW, 0, &entry);
  }
}

// The child of an entry that stands for a name: a drive letter under the computer, a folder
// name below.
HTREEITEM FindChild(HWND tree, HTREEITEM parent, const std::string& name, bool drive) {
  for (HTREEITEM child = NextItem(tree, parent, TVGN_CHILD); child != nullptr;
       child = NextItem(tree, child, TVGN_NEXT)) {
    const std::string path = PathOf(tree, child);
    if (drive ? SameName(path.substr(0, 2), name) : SameName(TextOf(tree, child), name)) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

void OpenFolderTreeAt(HWND tree, const std::string& folder) {
  Ask(tree, TVM_DELETEITEM, 0, TVI_ROOT);
  HTREEITEM reached = Insert(tree, TVI_ROOT, "Arbeitsplatz", kComputerEntry);
  std::string part;
  bool first = true;
  for (char c : folder + "\\") {
    if (c != '\\' && c != '/') {
      part += c;
      continue;
    }
    if (part.empty()) continue;
    FillEntry(tree, reached);
    const HTREEITEM child = FindChild(tree, reached, part, first);
    if (child == nullptr) break;
    Ask(tree, TVM_EXPAND, TVE_EXPAND, reached);
    reached = child;
    part.clear();
    first = false;
  }
  FillEntry(tree, reached);
  Ask(tree, TVM_EXPAND, TVE_EXPAND, reached);
  Ask(tree, TVM_SELECTITEM, TVGN_CARET, reached);
  Ask(tree, TVM_ENSUREVISIBLE, 0, reached);
}

HTREEITEM FolderTreeEntry(HWND tree, const std::string& folder) {
  HTREEITEM reached = NextItem(tree, nullptr, TVGN_ROOT);
  std::string part;
  bool first = true;
  for (char c : folder + "\\") {
    if (c != '\\' && c != '/') {
      part += c;
      continue;
    }
    if (part.empty() || reached == nullptr) continue;
    reached = FindChild(tree, reached, part, first);
    part.clear();
    first = false;
  }
  return reached;
}

std::string FolderTreeSelection(HWND tree) {
  const HTREEITEM selected = NextItem(tree, nullptr, TVGN_CARET);
  return selected == nullptr ? std::string() : PathOf(tree, selected);
}

bool FolderTreeNotified(const NMHDR& header) {
  const ControlId id = ControlIdOf(header.hwndFrom);
  const ControlEntry* entry = FindControlEntry(id);
  if (entry == nullptr || entry->kind != ControlKind::FolderTree) return false;
  switch (header.code) {
    // The tree selects the entry under the mouse after it has told of the click, before the
    // program takes the event: the selection read then is the user's.
    case NM_CLICK:
    case NM_DBLCLK:
      QueueEvent(Event{EventKind::Control, entry->window, id, 0});
      break;
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW: {
      const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
      if ((change.action & TVE_EXPAND) != 0) FillEntry(header.hwndFrom, change.itemNew.hItem);
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace platform::win32
