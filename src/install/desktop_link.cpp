/*
 * Replaces the product's desktop link. An old link on the common or the user's desktop is removed,
 * and a new one pointing at the installed main program is made, on the common desktop first.
 */
#include "core/product_identity.h"
#include "install/shell_integration.h"
#include "platform/files.h"
#include "platform/system.h"
#include "toolkit/shell_folders.h"

namespace install {
namespace {

using core::ProductIdentity;

// Removes the product's link from a desktop folder; a folder that was not found holds none.
bool RemoveOldLink(const std::string& desktop) {
  if (desktop.empty() || toolkit::FileExistsIn(desktop, product::kMainLink) != 1) return false;
  platform::RemoveFile(desktop + product::kMainLink);
  return true;
}

bool MakeLink(const std::string& desktop, const std::string& targetFolder) {
  if (desktop.empty()) return false;
  const std::string program = targetFolder + ProductIdentity::mainProgramFile;
  return toolkit::CreateShortcut(program, desktop + product::kMainLink, "", targetFolder,
                                 program) == 1;
}

}  // namespace

int ReplaceDesktopLink(const std::string& targetFolder, int createDesktopLink,
                       const ProgressWindow& progress) {
  const std::string common = toolkit::CommonDesktopFolder();
  const std::string user = toolkit::UserDesktopFolder();
  // An old link that is found forces a new one even when none was asked for; the || stops at the
  // first removal, so the user's desktop is not searched when the common one held the link.
  if (RemoveOldLink(common) || RemoveOldLink(user)) createDesktopLink = 1;
  if (createDesktopLink != 1) return createDesktopLink;

  ShowProgress(progress, ProgressStep::CreatingDesktopLink);
  // The user's desktop is tried only when the common one is unknown or the shortcut could not be
  // made there.
  if (!MakeLink(common, targetFolder)) MakeLink(user, targetFolder);
  return createDesktopLink;
}

}  // namespace install
