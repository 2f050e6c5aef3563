// Shell folders, the file test and shell links, with the toolkit's error text.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// The path of a special folder (a CSIDL): trimmed of blanks, one backslash appended, upper case
// by the system's ANSI rules; empty when the shell gives no file-system path for it.
std::string SpecialFolderPath(int csidl);

// The five folders the setup uses; empty with LastErrorText set when not found.
std::string CommonProgramsFolder();
std::string UserProgramsFolder();
std::string CommonDesktopFolder();
std::string UserDesktopFolder();
std::string ProgramFilesFolder();

// 1 when folder + file name names an existing file (of any size), 0 when nothing of that name
// exists or it is a folder; -1 for an empty folder, -2 for an empty file name.
std::int32_t FileExistsIn(const std::string& folder, const std::string& fileName);

// Writes a shell link: ".lnk" takes the place of the link path's extension, an empty icon path
// becomes the target, the working folder is the target's folder, the link opens its target in a
// normal window. 1 when the link file was written, else 0.
std::int32_t CreateShortcut(const std::string& target, const std::string& linkPath,
                            const std::string& arguments, const std::string& description,
                            const std::string& iconPath);

}  // namespace toolkit
