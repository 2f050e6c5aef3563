#include "core/product_identity.h"
#include "install/shell_integration.h"
#include "platform/system.h"
#include "product/common/product_facts.h"
#include "toolkit/registry_access.h"

namespace install {
namespace {

using platform::HKEY_CLASSES_ROOT;
using product::kExtension;

// Each key below the program identifier is made in turn, down to the open command.
constexpr auto kShellKey = product::Join(product::kProgramId, "\\shell");
constexpr auto kOpenKey = product::Join(kShellKey.text, "\\open");
constexpr auto kCommandKey = product::Join(kOpenKey.text, "\\command");

}  // namespace

void RegisterDocumentFileType(const std::string& targetFolder, int registerFileType,
                              const ProgressWindow& progress) {
  ShowProgress(progress, ProgressStep::RegisteringFileType);

  const char* const keys[] = {product::kProgramId, kShellKey.text, kOpenKey.text, kCommandKey.text};
  for (const char* key : keys)
    toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, key);
  // Both paths in quotes: a folder with blanks must not split the command, and a document
  // path with blanks must arrive as one argument.
  toolkit::RegistryWriteText(
      HKEY_CLASSES_ROOT, keys[3], "",
      "\"" + targetFolder + core::ProductIdentity::mainProgramFile + "\" \"%1\"");
  if (registerFileType == 0) return;

  // An extension that some program owns already is left to it.
  if (toolkit::RegistryKeyExists(HKEY_CLASSES_ROOT, kExtension) == 1) {
    ShowProgress(progress, ProgressStep::FileTypeAlreadyRegistered);
    return;
  }
  toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, kExtension);
  for (const product::NamedText& value : product::kExtensionValues)
    toolkit::RegistryWriteText(HKEY_CLASSES_ROOT, kExtension, value.name, value.text);
  ShowProgress(progress, ProgressStep::FileTypeRegistered);
}

}  // namespace install
