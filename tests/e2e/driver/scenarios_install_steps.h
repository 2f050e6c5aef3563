// What the installation scenarios do with the setup as a user: choose in the wizard, pick a
// folder in the target dialog's tree, answer the boxes and the start question; and what they
// look at afterwards: the started program's command line and working folder, the installation
// on disk and in the registry, and that nothing of it is left after a removal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness.h"

namespace install_steps {

inline constexpr const char* kTargetTitle = "Installationspfad auswählen ...";
inline constexpr const char* kStartQuestionTitle = "QVDLumorak ...";
inline constexpr const char* kMainTitle = "QVDLumorak V001.001.018";
inline constexpr const char* kRecordKey = "Software\\Nordavik\\QVDLumorak";
inline constexpr const char* kMakerKey = "Software\\Nordavik";
inline constexpr const char* kUninstallEntryKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QVDLumorak";
// The driver is built for the bitness of the setup it drives. A 32-bit setup runs as on 64-bit
// Windows: the shell gives it "Program Files (x86)", and the registry its 32-bit view.
inline constexpr bool kThirtyTwoBit = sizeof(void*) == 4;
inline constexpr const char* kProgramFilesField =
    kThirtyTwoBit ? "PROGRAM FILES (X86)\\" : "PROGRAM FILES\\";
inline constexpr const char* kDefaultFolder =
    kThirtyTwoBit ? "C:\\PROGRAM FILES (X86)\\QVDLumorak\\" : "C:\\PROGRAM FILES\\QVDLumorak\\";
// The abort box's text when the main program cannot be written.
inline constexpr const char* kUnpackingMessage =
    "Programm wurde nicht entpackt:\r\r- läuft die entsprechende Instanz?\r- beenden Sie diese "
    "vor dem Setup\r- prüfen Sie, ob Sie Administrations-\r  berechtigt sind.";

const std::vector<std::string>& Yes();
const std::vector<std::string>& No();
const std::vector<std::string>& Ok();

using e2e::AnswerBox;

// ---- The wizard ---------------------------------------------------------------------------

// Starts the setup and waits for its wizard; null when it does not come.
HWND StartSetupToWizard(const e2e::Context& context, e2e::Process& setup,
                        const std::string& arguments = "");
// Chooses the option beside a label ("installieren", "UpDate installieren", a repair label,
// "deinstalieren"), ticks the extras beside their labels and presses "Weiter"; a new
// installation then agrees to the licence.
bool ChooseInWizard(const e2e::Process& setup, HWND wizard, const std::string& option,
                    const std::vector<std::string>& extras = {});
// Starts the setup and chooses in its wizard as ChooseInWizard does; false when a step does not
// come.
bool StartAndChoose(const e2e::Context& context, e2e::Process& setup, const std::string& option,
                    const std::vector<std::string>& extras = {}, const std::string& arguments = "");
// The labels of both extras of a new installation.
const std::vector<std::string>& BothExtras();

// ---- The target dialog --------------------------------------------------------------------

struct TargetFields {
  std::string drive, folder, own;
  bool okEnabled = false;
};
HWND WaitForTargetDialog(const e2e::Process& setup);
TargetFields ReadTargetFields(HWND dialog);
HWND FolderTreeOf(HWND dialog);
// A real click with the mouse (double when asked) on the tree entry reached by these entry
// texts from the computer's entry; false when an entry is not shown.
bool ClickTreeEntry(const e2e::Process& setup, HWND tree, const std::vector<std::string>& entries,
                    bool doubleClick);
// Waits until the folder field reads the text.
bool WaitForFolderField(HWND dialog, const std::string& folder);
// Starts the setup, chooses a new installation with the extras and waits for the target dialog;
// null when a step does not come.
HWND StartToTargetDialog(const e2e::Context& context, e2e::Process& setup,
                         const std::vector<std::string>& extras = {});
// Goes on to the target dialog with the extras ticked, chooses the folder "C:\<name>\" in its tree
// and presses OK; false when a step does not come.
bool InstallInto(const e2e::Context& context, e2e::Process& setup, const std::string& name,
                 const std::vector<std::string>& extras = {});

// ---- The end of an installation -----------------------------------------------------------

// Answers the start question (after the progress window) and waits for the setup's end.
void AnswerStartQuestion(const e2e::Process& setup, bool start);

// How a program was started: its command line and its working folder.
struct StartFacts {
  std::string commandLine;
  std::string folder;
};
std::optional<StartFacts> StartFactsOf(DWORD processId);
// The main program's window (of any process), its process and how it was started.
struct RunningProgram {
  HWND window = nullptr;
  DWORD processId = 0;
  StartFacts facts;
};
std::optional<RunningProgram> WaitForMainProgram(int milliseconds,
                                                 const std::string& title = kMainTitle);
// Expects the program started as that file with that argument ("" none) in that folder.
// Started through the shell (a link, a document), the command line may end in blanks.
void CheckStartedAs(const RunningProgram& program, const std::string& file,
                    const std::string& argument, const std::string& folder);
// Answers the box the program shows at its start (none for no argument) and closes it.
void CloseMainProgram(const RunningProgram& program, const char* boxTitle);

// ---- The installation ---------------------------------------------------------------------

struct Expected {
  std::string folder = kDefaultFolder;  // as the engine received it
  bool desktopLink = true;
  bool fileType = true;
};
void CheckInstalled(const Expected& expected);
// Nothing of an installation in that folder is left.
void CheckNothingLeft(const std::string& folder);

// A whole new installation with the mouse into the folder the tree opens at, both extras, and
// Nein to the start question.
bool InstallWithDefaults(const e2e::Context& context);

// Makes a folder of drive C: immutable (nothing can be created in it) or lets it be written
// again, through the Linux chattr run on the host; false when that fails.
bool SetFolderImmutable(const std::string& windowsFolder, bool immutable);

}  // namespace install_steps
