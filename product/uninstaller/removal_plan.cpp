/*
 * Builds the ordered list of RemovalItems from the Places found. Files and links come before the
 * folders holding them, and the main program comes after its help file and links. The install
 * folder follows it, and the uninstall entry, the record and the maker key come last. Items that
 * need the install folder are left out when it is unknown, and a common and user folder pair that
 * agree is planned once.
 */
#include "removal_plan.h"

#include "../common/product_facts.h"

namespace uninstaller {
namespace {

RemovalItem FileItem(const std::string& path, const std::string& what) {
  RemovalItem item;
  item.kind = ItemKind::File;
  item.location = path;
  item.label = what + " " + path;
  return item;
}

RemovalItem FolderItem(const std::string& folder, std::vector<std::string> ownEntries,
                       const std::string& what, const std::string& contentWord) {
  RemovalItem item;
  item.kind = ItemKind::FolderIfEmpty;
  item.location = folder;
  item.ownEntries = std::move(ownEntries);
  item.label = what + " " + folder;
  // Folder items carry a note naming the folder and what else it holds, for example "Einträge" for
  // a menu folder.
  item.keptNote =
      "Der " + what + " " + folder + " enthält weitere " + contentWord + " und bleibt bestehen.";
  return item;
}

RemovalItem LinkItem(const std::string& path, const std::string& target, const std::string& what) {
  // Starts as a file item to get the label, then becomes a link whose target must equal
  // programPath.
  RemovalItem item = FileItem(path, what);
  item.kind = ItemKind::LinkToProduct;
  item.programPath = target;
  item.keptNote = "Die Verknüpfung " + path + " führt nicht zu QVDLumorak und bleibt bestehen.";
  return item;
}

RemovalItem KeyItem(ItemKind kind, RegistryRoot root, const std::string& subKey,
                    const std::string& label) {
  RemovalItem item;
  item.kind = kind;
  item.root = root;
  item.location = subKey;
  item.label = label;
  return item;
}

// The same folder can come twice (the system may give the same Start menu for both).
std::vector<std::string> DistinctFolders(const std::string& first, const std::string& second) {
  std::vector<std::string> folders;
  if (!first.empty()) folders.push_back(first);
  // The comparison is exact text: if commonPrograms and userPrograms are both "C:\Menu\", one
  // folder results, and if one of them is empty, only the other is used.
  if (!second.empty() && second != first) folders.push_back(second);
  return folders;
}

}  // namespace

std::vector<RemovalItem> PlanRemoval(const Places& places) {
  std::vector<RemovalItem> items;
  // This is built even when installFolder is empty, but then it is only the bare file name and no
  // item uses it.
  const std::string program = places.installFolder + product::kMainProgramFile;
  if (!places.installFolder.empty()) {
    RemovalItem help = FileItem(places.installFolder + product::kHelpFile, "Hilfedatei");
    // The help file is surveyed against the main program, so one lying beside someone else's
    // program stays.
    help.kind = ItemKind::BesideMainProgram;
    help.programPath = program;
    help.programFacts = places.mainProgramFacts;
    items.push_back(help);
  }
  // Windows XP and later get one link in the programs folder, older Windows a menu folder
  // with three: whichever an earlier setup made. Where the installation folder is not known,
  // no link can be told from a user's own.
  const std::string help = places.installFolder + product::kHelpFile;
  const std::vector<std::string> programsFolders =
      places.installFolder.empty() ? std::vector<std::string>()
                                   : DistinctFolders(places.commonPrograms, places.userPrograms);
  for (const std::string& programs : programsFolders) {
    items.push_back(LinkItem(programs + product::kMainLink, program, "Startmenü-Eintrag"));
    const std::string menu = programs + product::kMenuFolder + "\\";
    items.push_back(LinkItem(menu + product::kMainLink, program, "Startmenü-Eintrag"));
    items.push_back(LinkItem(menu + product::kUninstallLink, program, "Startmenü-Eintrag"));
    // The help link must lead to the help file, not to the program.
    items.push_back(LinkItem(menu + product::kHelpLink, help, "Startmenü-Eintrag"));
    // Planned after its three links, which Remove has deleted by the time the folder is surveyed,
    // so only leftovers keep the folder.
    items.push_back(FolderItem(menu,
                               {product::kMainLink, product::kUninstallLink, product::kHelpLink},
                               "Startmenü-Ordner", "Einträge"));
  }
  const std::vector<std::string> desktops =
      places.installFolder.empty() ? std::vector<std::string>()
                                   : DistinctFolders(places.commonDesktop, places.userDesktop);
  for (const std::string& desktop : desktops) {
    items.push_back(LinkItem(desktop + product::kMainLink, program, "Desktop-Verknüpfung"));
  }
  // The setup's intro leaves its credits card (and, after an abnormal end, its pictures) in
  // the temporary folder.
  if (!places.temporaryFolder.empty()) {
    const std::string intro = places.temporaryFolder + product::kIntroFolder + "\\";
    std::vector<std::string> pictures;
    // Each intro picture is both a file item of its own and an own entry of the intro folder.
    for (const char* picture : product::kIntroPictures) {
      items.push_back(FileItem(intro + picture, "Bild der Einführung"));
      pictures.push_back(picture);
    }
    RemovalItem folder = FolderItem(intro, pictures, "Ordner der Einführung", "Dateien");
    folder.keptNote.clear();  // a temporary folder: nothing the user needs to hear of
    items.push_back(folder);
  }
  // The file-type key goes whole, while the .lmk extension key only loses this product's values.
  items.push_back(KeyItem(ItemKind::KeyTree, RegistryRoot::ClassesRoot, product::kProgramId,
                          std::string("Dokumenttyp ") + product::kProgramId));
  RemovalItem extension =
      KeyItem(ItemKind::ExtensionIfOurs, RegistryRoot::ClassesRoot, product::kExtension,
              "Dateiendung .lmk (die Einträge von QVDLumorak)");
  extension.keptNote = "Die Dateiendung .lmk gehört einem anderen Programm und bleibt unverändert.";
  items.push_back(extension);
  if (!places.installFolder.empty()) {
    RemovalItem main = FileItem(program, "Programmdatei");
    main.kind = ItemKind::MainProgram;
    // The main program, install folder, uninstall entry, record and maker key carry
    // keptAfterFailure, because they let the user run the removal again.
    main.keptAfterFailure = true;
    // This text is shown as the failure reason, in place of an error text, when the program found
    // is not this installation's.
    main.foreignFailure = "gehört nicht zu dieser Installation von QVDLumorak";
    main.programPath = program;
    main.programFacts = places.mainProgramFacts;
    items.push_back(main);
    RemovalItem folder =
        FolderItem(places.installFolder, {product::kMainProgramFile, product::kHelpFile},
                   "Installationsordner", "Dateien");
    folder.keptAfterFailure = true;
    items.push_back(folder);
  }
  RemovalItem entry =
      KeyItem(ItemKind::KeyTree, RegistryRoot::LocalMachine, product::kUninstallEntryKey,
              "Eintrag in der Liste der installierten Programme");
  entry.keptAfterFailure = true;
  items.push_back(entry);
  RemovalItem record =
      KeyItem(ItemKind::KeyTree, RegistryRoot::LocalMachine, product::kRecordKey,
              "Installationsdaten (HKEY_LOCAL_MACHINE\\" + std::string(product::kRecordKey) + ")");
  record.keptAfterFailure = true;
  items.push_back(record);
  RemovalItem maker =
      KeyItem(ItemKind::KeyIfOnlyHolds, RegistryRoot::LocalMachine, product::kMakerKey,
              "Herstellerschlüssel (HKEY_LOCAL_MACHINE\\" + std::string(product::kMakerKey) + ")");
  // The record key is planned just before, so once it is gone the maker key holds nothing of ours.
  maker.ownEntries = {product::kRecordKeyName};
  maker.keptAfterFailure = true;
  items.push_back(maker);
  return items;
}

}  // namespace uninstaller
