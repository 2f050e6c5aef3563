#include "driver/product_identity.h"
#include "install/shell_integration.h"
#include "platform/system.h"
#include "toolkit/registry_access.h"

namespace install {
namespace {

using platform::HKEY_CLASSES_ROOT;

constexpr const char* kProgramId = "QVD_Lumorak";
constexpr const char* kExtension = ".lmk";

void ShowRegistered(const ProgressWindow& progress, const char* status) {
  SetOverallBar(progress, 99);
  SetFileBar(progress, 100);
  SetStatus(progress, status);
  SetTitlePercent(99);
  platform::PauseMilliseconds(200);
}

}  // namespace

void RegisterDocumentFileType(const std::string& targetFolder, int registerFileType,
                              const ProgressWindow& progress) {
  SetOverallBar(progress, 98);
  SetFileBar(progress, 0);
  SetStatus(progress, "Dateityp *.lmk registrieren ...");
  SetTitlePercent(98);
  platform::PauseMilliseconds(200);

  const std::string programId = kProgramId;
  const std::string command = programId + "\\shell\\open\\command";
  for (const std::string& key :
       {programId, programId + "\\shell", programId + "\\shell\\open", command}) {
    toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, key);
  }
  // Both paths in quotes: a folder with blanks must not split the command, and a document
  // path with blanks must arrive as one argument.
  toolkit::RegistryWriteText(
      HKEY_CLASSES_ROOT, command, "",
      "\"" + targetFolder + driver::ProductIdentity::mainProgramFile + "\" \"%1\"");
  if (registerFileType == 0) return;

  // An extension that some program owns already is left to it.
  if (toolkit::RegistryKeyExists(HKEY_CLASSES_ROOT, kExtension) == 1) {
    ShowRegistered(progress, "Dateityp *.lmk ist bereits registriert ...");
    return;
  }
  toolkit::RegistryCreateKey(HKEY_CLASSES_ROOT, kExtension);
  toolkit::RegistryWriteText(HKEY_CLASSES_ROOT, kExtension, "", kProgramId);
  toolkit::RegistryWriteText(HKEY_CLASSES_ROOT, kExtension, "Content Type", "text/plain");
  toolkit::RegistryWriteText(HKEY_CLASSES_ROOT, kExtension, "PerceivedType", "qvd-lumo-data-file");
  ShowRegistered(progress, "Dateityp *.lmk ist registriert ...");
}

}  // namespace install
