// The install target dialog of a new installation: the user picks the base folder in a folder
// tree and confirms the offered extras.
#pragma once

#include <cstdint>
#include <string>

#include "product/common/product_facts.h"

namespace install {

// The product's own folder below the folder the user picks, as the fields show it.
inline constexpr auto kProductFolderPath = product::Join(product::kInstallFolder, "\\");
inline constexpr const char* kProductFolderName = kProductFolderPath.text;

// The three display fields for a folder selected in the tree, and whether "OK" may be pressed.
struct TargetFields {
  std::string drive;
  std::string folder;
  std::string ownFolder;
  bool acceptable = false;
};
TargetFields FieldsForSelection(const std::string& selectedFolder);

// The dialog's rows in the order its controls are made, by which a reader of the dialog finds
// them.
namespace target_controls {
enum Row {
  kTree,
  kDriveLabel,
  kDrive,
  kFolderLabel,
  kFolder,
  kOwnLabel,
  kOwn,
  kDesktopBox,
  kFileTypeBox,
  kOk,
  kCancel,
  kCount
};
}  // namespace target_controls

struct TargetChoice {
  // "OK" was pressed. Otherwise "Abbrechen" was (cancelled), or the dialog could not be opened;
  // the dialog then stays until the setup ends.
  bool taken = false;
  bool cancelled = false;
  std::string targetFolder;  // drive + folder + own folder
  int createDesktopLink = 0;
  int registerFileType = 0;
};
// Shows the dialog for a new installation of that choice (1, 6, 7 or 8) until the user presses
// "OK" or "Abbrechen".
TargetChoice RunTargetDialog(std::int32_t installChoice);

}  // namespace install
