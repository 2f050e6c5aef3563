// File faults of the contract suite on the stand-in: its test control; every test starts on a
// fresh machine, so a fault the test leaves ends with it.
#include "file_faults.h"

#include "platform/files.h"
#include "platform/headless/control.h"

namespace contract {
namespace {
std::vector<std::string>& Held() {
  static std::vector<std::string> held;
  return held;
}
}  // namespace

bool HoldFileOpen(const std::string& path) {
  if (platform::QueryPath(path) != platform::PathKind::File) return false;
  headless::LockFile(path, true);
  Held().push_back(path);
  return true;
}

void ReleaseHeldFiles() {
  for (const std::string& path : Held())
    headless::LockFile(path, false);
  Held().clear();
}

bool MarkReadOnly(const std::string& path) {
  return headless::MarkReadOnly(path, true);
}

bool MakeFolderLink(const std::string& link, const std::string& target) {
  return headless::MakeFolderLink(link, target);
}

bool MakeSecondName(const std::string& name, const std::string& existing) {
  return headless::MakeFileLink(name, existing);
}

bool FolderLinksCanBeRemoved() {
  return true;
}

void UndoFileFaults() {
  ReleaseHeldFiles();
}

bool RefuseCreationIn(const std::string& folder) {
  headless::RefuseCreationIn(folder);
  return true;
}

void AllowCreationIn(const std::string& folder) {
  headless::AllowCreationIn(folder);
}

bool LimitSpace(const std::string& folder, std::int64_t bytes) {
  if (!platform::MakeFolder(folder).Ok()) return false;
  headless::SetDiskFullAfter(bytes);
  return true;
}

void EndSpaceLimit(const std::string&) {
  headless::SetDiskFullAfter(-1);
}

}  // namespace contract
