/*
 * Finds the shell folders the setup uses, tests for files in a folder and writes shell links. The
 * named folder functions go through FolderOrMessage, which clears LastErrorText, asks
 * SpecialFolderPath and sets a message only when the path comes back empty. SpecialFolderPath
 * itself leaves the error text alone.
 */
#include "toolkit/shell_folders.h"

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/windows_names.h"
#include "toolkit/last_error.h"

namespace toolkit {
namespace {

std::string FolderOrMessage(int csidl, const char* message) {
  ClearLastErrorText();
  std::string path = SpecialFolderPath(csidl);
  if (path.empty()) SetLastErrorText(message);
  return path;
}

constexpr const char* kProgramsMissing = "ERROR, startmenu programs path not found";
constexpr const char* kDesktopMissing = "ERROR, desktop path not found";

// The link path with ".lnk" in place of its file name's extension (the text after the last dot
// of the part after the last separator); an extension of exactly "lnk" stays.
std::string WithLinkExtension(const std::string& linkPath) {
  const std::size_t separator = linkPath.find_last_of("\\/");
  const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  const std::size_t dot = linkPath.rfind('.');
  // Worked: in C:\v1.2\App the last dot is in a folder name, so the result is C:\v1.2\App.lnk;
  // App.exe becomes App.lnk. The comparison is case-sensitive, so App.LNK becomes App.lnk.
  if (dot == std::string::npos || dot < nameStart) return linkPath + ".lnk";
  if (linkPath.compare(dot + 1, std::string::npos, "lnk") == 0) return linkPath;
  return linkPath.substr(0, dot) + ".lnk";
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  // The folder keeps its trailing separator; a bare file name gives an empty working folder.
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

std::string SpecialFolderPath(int csidl) {
  const std::string location = platform::SpecialFolderLocation(csidl);
  const std::size_t first = location.find_first_not_of(' ');
  // A location without a file-system path stays "not found" rather than becoming a lone "\".
  if (first == std::string::npos) return {};
  const std::size_t last = location.find_last_not_of(' ');
  // Only blanks at both ends are trimmed, and then one backslash is appended even when the
  // location already ends in one.
  return platform::UpperCase(location.substr(first, last - first + 1) + "\\");
}

std::string CommonProgramsFolder() {
  return FolderOrMessage(platform::CSIDL_COMMON_PROGRAMS, kProgramsMissing);
}
std::string UserProgramsFolder() {
  return FolderOrMessage(platform::CSIDL_PROGRAMS, kProgramsMissing);
}
std::string CommonDesktopFolder() {
  return FolderOrMessage(platform::CSIDL_COMMON_DESKTOPDIRECTORY, kDesktopMissing);
}
std::string UserDesktopFolder() {
  return FolderOrMessage(platform::CSIDL_DESKTOP, kDesktopMissing);
}
std::string ProgramFilesFolder() {
  return FolderOrMessage(platform::CSIDL_PROGRAM_FILES, "ERROR, programs path not found");
}

std::int32_t FileExistsIn(const std::string& folder, const std::string& fileName) {
  // The folder is tested first, so when both are empty the result is -1.
  if (folder.empty()) return -1;
  if (fileName.empty()) return -2;
  const std::string path = (folder.back() == '\\' ? folder : folder + "\\") + fileName;
  return platform::QueryPath(path) == platform::PathKind::File ? 1 : 0;
}

std::int32_t CreateShortcut(const std::string& target, const std::string& linkPath,
                            const std::string& arguments, const std::string& description,
                            const std::string& iconPath) {
  platform::ShellLink link;
  link.target = target;
  link.arguments = arguments;
  link.workingFolder = FolderOf(target);
  link.description = description;
  link.iconPath = iconPath.empty() ? target : iconPath;
  link.iconIndex = 0;
  link.showCommand = platform::SW_SHOWNORMAL;
  link.hotkey = 0;
  // The error text is cleared only now, just before the save. A failure then sets the one message,
  // and success leaves the text empty.
  ClearLastErrorText();
  if (platform::SaveShellLink(WithLinkExtension(linkPath), link)) return 1;
  SetLastErrorText("ERROR, can´t create shortcut");
  return 0;
}

}  // namespace toolkit
