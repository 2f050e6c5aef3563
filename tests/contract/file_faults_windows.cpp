// File faults of the contract suite on Windows. A file is held by a handle of our own opened
// without sharing, which the system treats like another process's. Links, refused rights and
// a full disk need the host under Wine: a Windows program there can start Linux programs (not
// wait for them), so each command leaves a note in the scratch folder that the test polls for.
#include "file_faults.h"

#include <gtest/gtest.h>

#include <vector>

#include "contract.h"
#include "platform/files.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "wine_host.h"

namespace contract {
namespace {

std::vector<HANDLE>& Held() {
  static std::vector<HANDLE> held;
  return held;
}

// Linux links made under Wine, which only the host can remove.
std::vector<std::string>& UnixLinks() {
  static std::vector<std::string> links;
  return links;
}

using wine_host::UnixPath;

std::string Quoted(const std::string& text) {
  return wine_host::ShellQuoted(text);
}

// Runs a shell command on the host; its note goes into the scratch folder.
bool RunOnHost(const std::string& command) {
  // Wine keeps a handle of its own, some time after, for each start of a Linux program.
  ::testing::Test::RecordProperty("kernelHandlesUnchecked", "starts Linux programs");
  return wine_host::RunOnHost(command, ScratchFolder());
}

}  // namespace

bool HoldFileOpen(const std::string& path) {
  const HANDLE file = CreateFileW(platform::win32::Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  Held().push_back(file);
  return true;
}

void ReleaseHeldFiles() {
  for (const HANDLE file : Held())
    CloseHandle(file);
  Held().clear();
}

bool MarkReadOnly(const std::string& path) {
  return SetFileAttributesW(platform::win32::Wide(path).c_str(), FILE_ATTRIBUTE_READONLY) != 0;
}

bool MakeFolderLink(const std::string& link, const std::string& target) {
  // Wine's CreateSymbolicLink reports success and makes nothing: a Linux link does the job.
  const std::string unixLink = UnixPath(link);
  const std::string unixTarget = UnixPath(target);
  if (!unixLink.empty() && !unixTarget.empty()) {
    if (!RunOnHost("ln -s " + Quoted(unixTarget) + " " + Quoted(unixLink))) return false;
    UnixLinks().push_back(unixLink);
  } else if (!CreateSymbolicLinkW(platform::win32::Wide(link).c_str(),
                                  platform::win32::Wide(target).c_str(),
                                  SYMBOLIC_LINK_FLAG_DIRECTORY)) {
    return false;
  }
  const DWORD attributes = GetFileAttributesW(platform::win32::Wide(link).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool MakeSecondName(const std::string& name, const std::string& existing) {
  const std::string unixName = UnixPath(name);
  const std::string unixExisting = UnixPath(existing);
  if (unixName.empty() || unixExisting.empty()) {
    return CreateHardLinkW(platform::win32::Wide(name).c_str(),
                           platform::win32::Wide(existing).c_str(), nullptr) != 0;
  }
  return RunOnHost("ln " + Quoted(unixExisting) + " " + Quoted(unixName));
}

bool FolderLinksCanBeRemoved() {
  return UnixPath("C:\\").empty();
}

void UndoFileFaults() {
  ReleaseHeldFiles();
  for (const std::string& link : UnixLinks())
    RunOnHost("rm -f " + Quoted(link));
  UnixLinks().clear();
}

bool RefuseCreationIn(const std::string& folder) {
  const std::string unix = UnixPath(folder);
  return !unix.empty() && RunOnHost("chattr +i " + Quoted(unix));
}

void AllowCreationIn(const std::string& folder) {
  const std::string unix = UnixPath(folder);
  if (!unix.empty()) RunOnHost("chattr -i " + Quoted(unix));
}

bool LimitSpace(const std::string& folder, std::int64_t bytes) {
  if (!platform::MakeFolder(folder).Ok()) return false;
  const std::string unix = UnixPath(folder);
  return !unix.empty() &&
         RunOnHost("mount -t tmpfs -o size=" + std::to_string(bytes) + " tmpfs " + Quoted(unix));
}

void EndSpaceLimit(const std::string& folder) {
  const std::string unix = UnixPath(folder);
  if (!unix.empty()) RunOnHost("umount " + Quoted(unix));
}

}  // namespace contract
