// The names both installed programs share with the setup that writes them: files, registry
// keys, the document type and the words of the command line.
#pragma once

#include <cstddef>

namespace product {

// A name made of two at compile time, so that a key or path below a shared name is not typed
// again.
template <std::size_t Size>
struct JoinedText {
  char text[Size];
};
template <std::size_t First, std::size_t Second>
constexpr JoinedText<First + Second - 1> Join(const char (&first)[First],
                                              const char (&second)[Second]) {
  JoinedText<First + Second - 1> joined{};
  for (std::size_t i = 0; i + 1 < First; ++i)
    joined.text[i] = first[i];
  for (std::size_t i = 0; i < Second; ++i)
    joined.text[First - 1 + i] = second[i];
  return joined;
}

inline constexpr char kName[] = "QVDLumorak";
inline constexpr char kVersionText[] = "V001.001.018";
inline constexpr char kVersionDate[] = "31.12.2012";
inline constexpr char kAuthor[] = "Eirik Nordavik";
inline constexpr char kWebAddress[] = "www.nordavik.example";
inline constexpr char kTitle[] = "QVDLumorak V001.001.018";

inline constexpr char kMainProgramFile[] = "qvdlumorak.exe";
inline constexpr char kHelpFile[] = "QVDLumorak.chm";
inline constexpr char kUninstallerFile[] = "LumoUnInst.exe";
inline constexpr char kSetupFile[] = "setup_qvdlumorak.exe";
// The link name of the Start menu and the desktop, and the extra links of older Windows.
inline constexpr char kMainLink[] = "QVDLumorak.lnk";
inline constexpr char kUninstallLink[] = "UnInstall.lnk";
inline constexpr char kHelpLink[] = "Hilfe (F1).lnk";
inline constexpr char kMenuFolder[] = "QVDLumorak";
// The program's own folder below the one the user picks.
inline constexpr char kInstallFolder[] = "QVDLumorak";
// In the temporary folder: the setup's intro pictures and its credits card.
inline constexpr char kIntroFolder[] = "kvintro";
inline constexpr char kSlidingPicture[] = "pic_001.bmp";
inline constexpr char kGrowingPicture[] = "pic_002.bmp";
inline constexpr char kBackgroundPicture[] = "pic_003.bmp";
inline constexpr char kCreditsCard[] = "pic_004.bmp";
inline constexpr const char* kIntroPictures[] = {kSlidingPicture, kGrowingPicture,
                                                 kBackgroundPicture, kCreditsCard};

// HKEY_LOCAL_MACHINE
inline constexpr char kMakerKey[] = "Software\\Nordavik";
inline constexpr char kRecordKey[] = "Software\\Nordavik\\QVDLumorak";
inline constexpr char kRecordKeyName[] = "QVDLumorak";
// The values of the installation record.
inline constexpr char kValueVersion[] = "Version";
inline constexpr char kValueVersionDate[] = "Versdat";
inline constexpr char kValueFileDate[] = "Filedat";
inline constexpr char kValueFileDigest[] = "Filelen";
inline constexpr char kValueSetupTime[] = "Setup";
inline constexpr char kValueRunPath[] = "RunPath";
inline constexpr char kValueSetPath[] = "SetPath";
inline constexpr char kUninstallEntryKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QVDLumorak";
// HKEY_CLASSES_ROOT
inline constexpr char kProgramId[] = "QVD_Lumorak";
inline constexpr char kExtension[] = ".lmk";
// The values the setup gives the extension: the default value names the program identifier.
struct NamedText {
  const char* name;
  const char* text;
};
inline constexpr NamedText kExtensionValues[] = {
    {"", kProgramId}, {"Content Type", "text/plain"}, {"PerceivedType", "qvd-lumo-data-file"}};

// Exist while any copy of the main program runs; the uninstaller waits until they are gone. The
// global name reaches copies in other sessions (another user, a remote desktop); the local name
// is the one uninstallers of earlier versions look for.
inline constexpr char kMainProgramMutex[] = "Global\\QVDLumorak.Hauptprogramm";
inline constexpr char kMainProgramLocalMutex[] = "QVDLumorak.Hauptprogramm";
// Exists while an uninstaller runs, in any session.
inline constexpr char kRemovalMutex[] = "Global\\QVDLumorak.Deinstallation";

// The command words between the setup and the main program.
inline constexpr char kWordAutoUpdate[] = "AutoUpDate_from_MainInstance";
inline constexpr char kWordUpdateSucceeded[] = "StartFromUpDater_Succesfull";
inline constexpr char kWordUpdateFailed[] = "StartFromUpDater_NotSucces";
inline constexpr char kWordNewInstall[] = "newinstall";
inline constexpr char kWordUninstall[] = "UnInstall";

}  // namespace product
