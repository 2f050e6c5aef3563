#include "install/target_dialog.h"

#include <array>

#include "install/message_window.h"
#include "platform/control_rows.h"
#include "platform/gui.h"
#include "platform/utf8.h"
#include "toolkit/resource_numbers.h"
#include "toolkit/shell_folders.h"
#include "wizard/wizard_choice.h"

namespace install {
namespace {

// Counted in letters, as the user sees them.
constexpr std::size_t kLongestPath = 200;

using namespace target_controls;

constexpr platform::FontNumber kBase = numbers::kBaseFont;

// Left only by its two buttons, where it was put (its Close and Move entries go).
constexpr platform::WindowRow kWindow =
    platform::Window(480, 360, platform::kWindowSystemMenu | platform::kWindowCentred)
        .OwnedBy(numbers::kWizardMainWindow)
        .Titled("Installationspfad auswählen ...");

// The tree's folder is filled in at run time.
constexpr auto kRows = platform::RowsInNamedOrder({
    {kTree, platform::FolderTree(10, 10, 460, 200).Font(kBase)},
    {kDriveLabel, platform::Label(10, 220, 80, 14, "Laufwerk").Font(kBase)},
    {kDrive, platform::Label(100, 220, 370, 14).Font(kBase)},
    {kFolderLabel, platform::Label(10, 240, 80, 14, "Ordner").Font(kBase)},
    {kFolder, platform::Label(100, 240, 370, 14).Font(kBase)},
    {kOwnLabel, platform::Label(10, 260, 80, 14, "eigener Ordner").Font(kBase)},
    {kOwn, platform::Label(100, 260, 370, 14).Font(kBase)},
    {kDesktopBox, platform::Check(10, 280, 200, 14, "Desktop Link erstellen").Font(kBase)},
    {kFileTypeBox, platform::Check(10, 300, 200, 14, "Dateityp anmelden").Font(kBase)},
    {kOk, platform::Button(10, 330, 120, 24, "OK").Font(kBase).PressedBy(platform::kKeyEnter)},
    {kCancel,
     platform::Button(350, 330, 120, 24, "Abbrechen").Font(kBase).PressedBy(platform::kKeyEscape)},
});
static_assert(kRows.size() == kCount);

using Controls = std::array<platform::ControlId, kCount>;

void ShowFields(const Controls& controls, const TargetFields& fields) {
  platform::SetControlText(controls[kDrive], fields.drive);
  platform::SetControlText(controls[kFolder], fields.folder);
  platform::SetControlText(controls[kOwn], fields.ownFolder);
  platform::SetControlEnabled(controls[kOk], fields.acceptable);
}

void PresetBox(platform::ControlId box, bool offered) {
  platform::SetControlState(box, offered ? 1 : 0);
  platform::SetControlEnabled(box, offered);
}

bool OpenDialog(Controls& controls, std::int32_t installChoice) {
  if (!platform::OpenWindow(numbers::kTargetDialog, kWindow)) return false;
  // Close, then Move.
  constexpr int kCloseEntry = 6;
  platform::RemoveSystemMenuEntry(numbers::kTargetDialog, kCloseEntry);
  LockWindowPosition(numbers::kTargetDialog);

  const std::string programFiles = toolkit::ProgramFilesFolder();
  const platform::RowChange folder[] = {{kTree, programFiles.c_str()}};
  controls = platform::CreateControlRows(numbers::kTargetDialog, kRows, folder);
  // The tree shows no text of its own: screen readers announce it by the folder's label.
  platform::LabelControl(controls[kFolderLabel], controls[kTree]);
  ShowFields(controls, FieldsForSelection(programFiles));
  PresetBox(controls[kDesktopBox], installChoice == wizard::InstallWithDesktopLink ||
                                       installChoice == wizard::InstallWithBoth);
  PresetBox(controls[kFileTypeBox], installChoice == wizard::InstallWithFileType ||
                                        installChoice == wizard::InstallWithBoth);
  return true;
}

}  // namespace

TargetFields FieldsForSelection(const std::string& selectedFolder) {
  TargetFields fields;
  // The computer's own entry (or no program files folder at all) names no folder: a target
  // made of the product folder alone would land wherever the setup was started from.
  if (selectedFolder.empty()) return fields;
  if (platform::LetterCount(selectedFolder) > kLongestPath) {
    fields.folder = "Pfadname zu lang, bitte andere Auswahl treffen!";
    return fields;
  }
  fields.drive = selectedFolder.substr(0, 3);
  // Within the limit above, the folder part is shorter than its field of 255 letters.
  if (selectedFolder.size() > 3) fields.folder = selectedFolder.substr(3);
  fields.ownFolder = kProductFolderName;
  fields.acceptable = true;
  return fields;
}

TargetChoice RunTargetDialog(std::int32_t installChoice) {
  Controls controls = {};
  TargetChoice choice;
  if (!OpenDialog(controls, installChoice)) return choice;

  for (;;) {
    const platform::Event event = platform::WaitEvent(platform::kWaitForever);
    if (event.kind != platform::EventKind::Control || event.window != numbers::kTargetDialog) {
      continue;
    }
    if (event.control == controls[kTree]) {
      ShowFields(controls, FieldsForSelection(platform::ControlText(controls[kTree])));
    } else if (event.control == controls[kOk]) {
      break;
    } else if (event.control == controls[kCancel]) {
      choice.cancelled = true;
      return choice;
    }
  }

  choice.taken = true;
  choice.targetFolder = platform::ControlText(controls[kDrive]) +
                        platform::ControlText(controls[kFolder]) +
                        platform::ControlText(controls[kOwn]);
  choice.createDesktopLink = platform::ControlState(controls[kDesktopBox]);
  choice.registerFileType = platform::ControlState(controls[kFileTypeBox]);
  platform::CloseWindow(numbers::kTargetDialog);
  return choice;
}

}  // namespace install
