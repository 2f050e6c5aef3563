// A link written by CreateShortcut, opened as a user opens it (ShellExecute on the .lnk), starts
// its target with its arguments in its folder. Windows only: the stand-in starts nothing.
#include <gtest/gtest.h>

#include "contract.h"
#include "file_faults.h"
#include "platform/files.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "toolkit/shell_folders.h"

#include <shellapi.h>

namespace contract {
namespace {
std::string& Probe() {
  static std::string probe;
  return probe;
}
}  // namespace

void SetProbeProgram(const std::string& path) {
  // A Linux path from the build becomes one on Wine's drive Z:.
  std::string windowsPath = path;
  if (!windowsPath.empty() && windowsPath[0] == '/') {
    for (char& c : windowsPath)
      c = c == '/' ? '\\' : c;
    windowsPath = "Z:" + windowsPath;
  }
  Probe() = windowsPath;
}

const std::string& ProbeProgram() {
  return Probe();
}

}  // namespace contract

namespace {

using namespace platform;

// Polls (up to 30 s) until the probe has noted a whole line.
std::string StartNote(const std::string& path) {
  for (int waited = 0; waited < 30000; waited += 20) {
    const auto bytes = ReadWholeFile(path);
    if (bytes && bytes->size() >= 2 && bytes->back() == '\n') return {bytes->begin(), bytes->end()};
    Sleep(20);
  }
  return {};
}

// The probe notes in the system's code page, as a program of the ANSI calls does: compared in
// lower case, as UTF-16.
std::wstring Lower(const std::string& text, UINT codePage = CP_UTF8) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return wide;
}

TEST(LinkStartContract, ALinkStartsItsTargetWithItsArgumentsInItsFolder) {
  const auto probe = ReadWholeFile(contract::ProbeProgram());
  if (contract::ProbeProgram().empty() || !probe) GTEST_SKIP() << "no probe program given";
  const std::string folder = contract::ScratchFolder() + "Prüf ä\\";
  ASSERT_TRUE(MakeFolder(folder).Ok());
  ASSERT_TRUE(WriteWholeFile(folder + "Größe.exe", *probe).Ok());
  ASSERT_EQ(toolkit::CreateShortcut(folder + "Größe.exe", contract::ScratchFolder() + "Start",
                                    "UnInstall", "", ""),
            1);

  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof(execute);
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  const std::wstring link = platform::win32::Wide(contract::ScratchFolder() + "Start.lnk");
  execute.lpFile = link.c_str();
  execute.nShow = SW_SHOWNORMAL;
  ASSERT_TRUE(ShellExecuteExW(&execute));

  const std::string note = StartNote(folder + "started.txt");
  ASSERT_FALSE(note.empty()) << "the target did not start";
  const std::size_t tab = note.find('\t');
  ASSERT_NE(tab, std::string::npos) << note;
  const std::string commandLine = note.substr(0, tab);
  const std::string workingFolder = note.substr(tab + 1, note.size() - tab - 3);
  EXPECT_NE(Lower(commandLine, CP_ACP).find(Lower("Größe.exe")), std::wstring::npos) << commandLine;
  EXPECT_EQ(commandLine.substr(commandLine.size() - 10), " UnInstall") << commandLine;
  EXPECT_TRUE(Lower(workingFolder + "\\", CP_ACP) == Lower(folder)) << workingFolder;
  // The probe ends right after its note; its file can go once it has.
  for (int waited = 0; waited < 30000 && !RemoveFile(folder + "Größe.exe").Ok(); waited += 20)
    Sleep(20);
}

}  // namespace
