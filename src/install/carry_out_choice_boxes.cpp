/*
 * Shows the dispatch's two message boxes from the shared PendingMessage, clearing it after each
 * one. It also gives the dispatch its way out of the setup and a way to make a target folder.
 */
#include "install/carry_out_choice_boxes.h"

#include "core/intro_pictures.h"
#include "core/leave_setup.h"
#include "install/messages.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace install {
namespace {

// Every box is kept above all windows, and the answer is the button that was pressed.
int ShowPendingMessage(const char* title, std::uint32_t flags) {
  const int answer =
      platform::ShowMessageBox(PendingMessage(), title, flags | platform::MB_TOPMOST);
  PendingMessage() = kNoMessage;
  return answer;
}

}  // namespace

void ShowRefusal() {
  ShowPendingMessage("ABBRUCH", platform::MB_OK | platform::MB_ICONERROR);
}

bool AskAboutFolder() {
  return ShowPendingMessage("ORDNER?", platform::MB_YESNO | platform::MB_ICONWARNING) ==
         platform::IDYES;
}

void LeaveSetup() {
  core::RemoveIntroPictures();
  core::LeaveSetup();
}

bool CreateLastFolderLevel(const std::string& folder) {
  std::string path = folder;
  while (!path.empty() && (path.back() == '\\' || path.back() == '/' || path.back() == ' ')) {
    path.pop_back();
  }
  return !path.empty() && platform::MakeFolder(path).Ok();
}

}  // namespace install
