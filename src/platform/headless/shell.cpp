// Shell services of the stand-in: special folders that tests set, and links saved as small files
// of the stand-in's file system whose fields read back as they were saved.
#include <map>

#include "platform/files.h"
#include "platform/headless/control.h"
#include "platform/headless/internal.h"
#include "platform/shell.h"
#include "platform/windows_names.h"

namespace headless {
namespace {

// Special folder paths by CSIDL number, and the switch that makes link saving fail.
struct Shell {
  std::map<int, std::string> folders;
  bool failLinks = false;
};

Shell& S() {
  static Shell shell;
  return shell;
}

// sizeof counts the terminating zero, so the zero is written into each link and checked on load as
// part of the header.
constexpr char kMagic[] = "STAND-IN LINK 1";

// Four bytes, lowest first: 0x0102 is written as 02 01 00 00.
void PutNumber(std::vector<std::uint8_t>& bytes, std::uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

// A four-byte length, then the bytes without a terminator.
void PutText(std::vector<std::uint8_t>& bytes, const std::string& text) {
  PutNumber(bytes, static_cast<std::uint32_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// Reads the layout back in the order it was written. A short read sets ok to false and yields 0 or
// ""; ok never turns true again, so the caller checks it once after all fields.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t at = 0;
  bool ok = true;

  std::uint32_t Number() {
    // at only advances after this check, so it never passes bytes.size() and the subtraction
    // cannot wrap.
    if (bytes.size() - at < 4) {
      ok = false;
      return 0;
    }
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8)
      number |= static_cast<std::uint32_t>(bytes[at++]) << shift;
    return number;
  }
  std::string Text() {
    const std::uint32_t size = Number();
    if (!ok || bytes.size() - at < size) {
      ok = false;
      return {};
    }
    std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    return text;
  }
};

// The search starts at index 3, past "C:\\", so the drive is never made.
// "C:\\Users\\Public\\Desktop" makes "C:\\Users", then "C:\\Users\\Public", then the whole path;
// "C:\\Program Files" makes only itself.
void MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('\\', 3); end != std::string::npos;
       end = path.find('\\', end + 1)) {
    platform::MakeFolder(path.substr(0, end));
  }
  platform::MakeFolder(path);
}

}  // namespace

void internal::ResetShell() {
  S() = Shell{};
  const std::pair<int, const char*> folders[] = {
      {platform::CSIDL_DESKTOP, "C:\\Users\\Tester\\Desktop"},
      {platform::CSIDL_PROGRAMS,
       "C:\\Users\\Tester\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
      {platform::CSIDL_COMMON_PROGRAMS,
       "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
      {platform::CSIDL_COMMON_DESKTOPDIRECTORY, "C:\\Users\\Public\\Desktop"},
      {platform::CSIDL_PROGRAM_FILES, "C:\\Program Files"},
  };
  for (const auto& [csidl, path] : folders) {
    S().folders[csidl] = path;
    MakeFolders(path);
  }
}

// Only records the path; the folder is not created.
void SetSpecialFolder(int csidl, const std::string& path) {
  S().folders[csidl] = path;
}

void FailShellLinks(bool fail) {
  S().failLinks = fail;
}

}  // namespace headless

namespace platform {

// An unknown CSIDL gives an empty string.
std::string SpecialFolderLocation(int csidl) {
  const auto it = headless::S().folders.find(csidl);
  return it == headless::S().folders.end() ? std::string() : it->second;
}

// The layout is the header, five length-prefixed texts, then three four-byte numbers;
// LoadShellLink reads them in the same order. Negative numbers go through uint32 and come back
// unchanged through the cast to int.
bool SaveShellLink(const std::string& linkPath, const ShellLink& link) {
  if (headless::S().failLinks) return false;
  std::vector<std::uint8_t> bytes(std::begin(headless::kMagic), std::end(headless::kMagic));
  for (const std::string* text :
       {&link.target, &link.arguments, &link.workingFolder, &link.description, &link.iconPath}) {
    headless::PutText(bytes, *text);
  }
  for (int number : {link.iconIndex, link.showCommand, link.hotkey})
    headless::PutNumber(bytes, static_cast<std::uint32_t>(number));
  return WriteWholeFile(linkPath, bytes).Ok();
}

// Yields nothing when the file cannot be read, is shorter than the header, has a different header
// or ends inside a field; bytes after the last number are ignored.
std::optional<ShellLink> LoadShellLink(const std::string& linkPath) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(linkPath);
  const std::size_t magicSize = sizeof(headless::kMagic);
  if (!bytes || bytes->size() < magicSize ||
      !std::equal(bytes->begin(), bytes->begin() + magicSize, std::begin(headless::kMagic))) {
    return std::nullopt;
  }
  headless::Reader reader{*bytes, magicSize};
  ShellLink link;
  for (std::string* text :
       {&link.target, &link.arguments, &link.workingFolder, &link.description, &link.iconPath}) {
    *text = reader.Text();
  }
  for (int* number : {&link.iconIndex, &link.showCommand, &link.hotkey})
    *number = static_cast<int>(reader.Number());
  if (!reader.ok) return std::nullopt;
  return link;
}

}  // namespace platform
