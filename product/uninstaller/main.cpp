// LumoUnInst: removes what the setup of QVDLumorak wrote, after the main program has ended.
// Exit codes: 0 removed or nothing found, 1 not wanted or given up, 2 some things stayed.
#include <windows.h>

#include <shlobj.h>

#include <string>
#include <vector>

#include "../common/owned_handles.h"
#include "../common/product_facts.h"
#include "../common/system_places.h"
#include "folder_argument.h"
#include "install_folder_choice.h"
#include "main_program_wait.h"
#include "platform/win32/system_libraries.h"
#include "platform/win32/wide_text.h"
#include "recorded_installation.h"
#include "removal_actions.h"
#include "removal_plan.h"
#include "removal_report.h"

namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

constexpr wchar_t kTitle[] = L"QVDLumorak - Deinstallation";
// Why the program stays when the way to it is a link or a junction.
constexpr char kBehindLink[] = "der Weg dorthin führt über eine Verknüpfung";
constexpr int kRemoved = 0;
constexpr int kNotWanted = 1;
constexpr int kIncomplete = 2;

// The long form with a backslash: a folder handed over in its short form is the same folder.
std::string LongForm(const std::string& folder) {
  if (folder.empty()) return folder;
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetLongPathNameW(Wide(folder).c_str(), path, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return folder;
  std::string longForm = Utf8(path, static_cast<int>(length));
  if (longForm.back() != '\\') longForm += '\\';
  return longForm;
}

std::string WindowsFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  const UINT length = GetWindowsDirectoryW(path, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return {};
  std::string folder = Utf8(path, static_cast<int>(length));
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

// The folders no installation may be removed from, whatever the record says.
uninstaller::ProtectedFolders FindProtectedFolders(const std::string& temporaryFolder) {
  uninstaller::ProtectedFolders folders;
  folders.system = {WindowsFolder(), product::SpecialFolder(CSIDL_SYSTEM),
                    product::SpecialFolder(CSIDL_SYSTEMX86)};
  for (const int csidl :
       {CSIDL_PROFILE, CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86, CSIDL_PROGRAM_FILES_COMMON,
        CSIDL_PROGRAM_FILES_COMMONX86, CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY,
        CSIDL_PERSONAL, CSIDL_COMMON_DOCUMENTS, CSIDL_APPDATA, CSIDL_LOCAL_APPDATA,
        CSIDL_COMMON_APPDATA, CSIDL_PROGRAMS, CSIDL_COMMON_PROGRAMS, CSIDL_STARTMENU,
        CSIDL_COMMON_STARTMENU}) {
    folders.shared.push_back(product::SpecialFolder(csidl));
  }
  folders.shared.push_back(temporaryFolder);
  // The folder that holds the running user's profile holds the other users' profiles too.
  std::string profile = product::SpecialFolder(CSIDL_PROFILE);
  if (!profile.empty()) profile.pop_back();
  folders.profileRoots.push_back(product::FolderOf(profile));
  return folders;
}

struct FoundPlaces {
  uninstaller::Places places;
  std::string installFolderProblem;
};

// The record's folder and the one the main program hands over must agree; a record that names
// no usable folder leaves the handed-over one.
FoundPlaces FindPlaces() {
  FoundPlaces found;
  uninstaller::Places& places = found.places;
  places.temporaryFolder = product::TemporaryFolder();
  const uninstaller::RecordedInstallation recorded = uninstaller::ReadInstallationRecord();
  const uninstaller::InstallFolderChoice choice = uninstaller::ChooseInstallFolder(
      LongForm(recorded.folder),
      LongForm(uninstaller::InstallFolderArgument(Utf8(GetCommandLineW()))), recorded.exists,
      FindProtectedFolders(places.temporaryFolder), product::SameName);
  places.installFolder = choice.folder;
  found.installFolderProblem = choice.problem;
  places.mainProgramFacts = recorded.facts;
  places.commonPrograms = product::SpecialFolder(CSIDL_COMMON_PROGRAMS);
  places.userPrograms = product::SpecialFolder(CSIDL_PROGRAMS);
  places.commonDesktop = product::SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY);
  places.userDesktop = product::SpecialFolder(CSIDL_DESKTOP);
  return found;
}

int Show(const std::string& text, UINT style) {
  return MessageBoxW(nullptr, Wide(text).c_str(), kTitle, style | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Before any DLL is loaded on the program's behalf: it runs from the temporary folder, where
  // anything the user ran may have put DLLs of system names.
  platform::win32::RestrictLibrarySearch();
  // One removal at a time: a second would ask about what the first is removing.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(product::kRemovalMutex).c_str());
  // One of another session that this user may not open runs as well.
  const DWORD created = GetLastError();
  const bool anotherRuns =
      mutex != nullptr ? created == ERROR_ALREADY_EXISTS : created == ERROR_ACCESS_DENIED;
  const product::KernelHandle running(mutex);
  if (anotherRuns) {
    Show("Die Deinstallation von QVDLumorak läuft bereits.", MB_OK | MB_ICONINFORMATION);
    return kNotWanted;
  }
  // The started-from folder might be the installation folder, which could not be removed then.
  const std::string temporaryFolder = product::TemporaryFolder();
  if (!temporaryFolder.empty()) SetCurrentDirectoryW(Wide(temporaryFolder).c_str());
  if (!uninstaller::AwaitMainProgramEnd()) return kNotWanted;

  const FoundPlaces found = FindPlaces();
  const std::vector<uninstaller::RemovalItem> plan = uninstaller::PlanRemoval(found.places);
  std::vector<const uninstaller::RemovalItem*> present;
  std::vector<std::string> toRemove;
  std::vector<std::string> notes;
  // What stands in the way of removing the program is known before anything is removed, so
  // that the record and the entries that start the removal again stay.
  std::vector<uninstaller::Failure> failures;
  if (!found.installFolderProblem.empty()) {
    failures.push_back({"Programmdateien", 0, found.installFolderProblem});
  }
  for (const uninstaller::RemovalItem& item : plan) {
    const uninstaller::Presence presence = uninstaller::Survey(item);
    if (presence == uninstaller::Presence::Present) {
      present.push_back(&item);
      toRemove.push_back(item.label);
    } else if (presence == uninstaller::Presence::BehindLink && !item.foreignFailure.empty()) {
      failures.push_back({item.label, 0, kBehindLink});
    } else if (presence == uninstaller::Presence::Foreign && !item.foreignFailure.empty()) {
      failures.push_back({item.label, 0, item.foreignFailure});
    } else if (presence == uninstaller::Presence::Foreign && !item.keptNote.empty()) {
      notes.push_back(item.keptNote);
    }
  }
  if (present.empty() && failures.empty()) {
    Show(uninstaller::NothingFoundText(notes), MB_OK | MB_ICONINFORMATION);
    return kRemoved;
  }
  if (!present.empty() && Show(uninstaller::QuestionText(toRemove, failures, notes),
                               MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return kNotWanted;
  }

  std::vector<std::string> removed;
  std::vector<std::string> keptNotes;
  bool fileTypeChanged = false;
  for (const uninstaller::RemovalItem* item : present) {
    if (item->keptAfterFailure && !failures.empty()) continue;
    const uninstaller::Removal removal = uninstaller::Remove(*item);
    switch (removal.outcome) {
      case uninstaller::Outcome::Removed:
        removed.push_back(item->label);
        fileTypeChanged = fileTypeChanged || item->root == uninstaller::RegistryRoot::ClassesRoot;
        break;
      case uninstaller::Outcome::Failed:
        failures.push_back({item->label, removal.error, {}});
        break;
      case uninstaller::Outcome::Kept:
        if (!item->foreignFailure.empty()) {
          failures.push_back({item->label, 0, item->foreignFailure});
        } else if (!item->keptNote.empty()) {
          keptNotes.push_back(item->keptNote);
        }
        break;
      case uninstaller::Outcome::BehindLink:
        if (!item->foreignFailure.empty()) failures.push_back({item->label, 0, kBehindLink});
        break;
      case uninstaller::Outcome::NotThere:
        break;
    }
  }
  // Items found foreign before the question stay as they were and keep their notes.
  for (const std::string& note : notes)
    keptNotes.push_back(note);
  if (fileTypeChanged) SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
  Show(uninstaller::ReportText(removed, failures, keptNotes),
       MB_OK | (failures.empty() ? MB_ICONINFORMATION : MB_ICONWARNING));
  return failures.empty() ? kRemoved : kIncomplete;
}
