#include "install/message_window.h"

#include "install/messages.h"
#include "platform/message_box.h"
#include "platform/pictures.h"

namespace install {
namespace {

// One control of the window; a label without text shows pendingMessage, a button gives its
// answer.
struct ControlRow {
  platform::ControlKind kind = platform::ControlKind::Label;
  int x = 0, y = 0, width = 0, height = 0;
  const char* text = nullptr;
  int answer = 0;
};

int ResetAndReturn(int result) {
  PendingMessage() = kNoMessage;
  return result;
}

}  // namespace

void ShowAbortMessage(int onTop) {
  std::uint32_t flags = platform::MB_OK | platform::MB_ICONERROR;
  if (onTop == 1) flags |= platform::MB_TOPMOST;
  platform::ShowMessageBox(PendingMessage(), AbortTitle(), flags);
  ResetMessageState();
}

void LockWindowPosition(platform::WindowNumber window) {
  constexpr int kMoveEntry = 1;
  platform::RemoveSystemMenuEntry(window, kMoveEntry);
}

int ShowMessageWindow(platform::WindowNumber windowNumber, int width, int height, int left, int top,
                      int lockPosition, const std::string& title, int kind,
                      platform::WindowNumber owner, int picture, int onTop) {
  const bool question = kind == kYesNoQuestion;
  const platform::Image* image = question ? platform::FindPicture(picture) : nullptr;
  if (width < (question ? 270 : 140)) width = question ? 270 : 140;
  if (height < (image != nullptr ? 140 : 80)) height = image != nullptr ? 140 : 80;

  platform::WindowSpec window;
  window.x = left;
  window.y = top;
  window.innerWidth = width;
  window.innerHeight = height;
  window.title = title;
  window.style = platform::kWindowCaption | (onTop == 1 ? platform::kWindowTopMost : 0u);
  window.owner = owner;
  if (!platform::OpenWindow(windowNumber, window)) return ResetAndReturn(kOpeningFailed);

  using platform::ControlKind;
  const int buttonTop = height - 34;
  ControlRow rows[4];
  int count = 0;
  if (!question) {
    rows[count++] = {ControlKind::Label, 10, 10, width - 20, height - 40};
    rows[count++] = {ControlKind::Button, width / 2 - 60, buttonTop, 120, 24, "OK", kAnswerOk};
  } else {
    if (image != nullptr) {
      rows[count++] = {ControlKind::PictureBox, 10, 2, image->width, image->height, ""};
      rows[count++] = {ControlKind::Label, 60, 2, width - 80, height - 40};
    } else {
      rows[count++] = {ControlKind::Label, 10, 2, width - 20, height - 40};
    }
    rows[count++] = {ControlKind::Button, width / 2 - 125, buttonTop, 120, 24, "Ja", kAnswerYes};
    rows[count++] = {ControlKind::Button, width / 2 + 5, buttonTop, 120, 24, "Nein", kAnswerNo};
  }
  platform::ControlId ids[4] = {};
  for (int i = 0; i < count; ++i) {
    platform::ControlSpec layout;
    layout.kind = rows[i].kind;
    layout.x = rows[i].x;
    layout.y = rows[i].y;
    layout.width = rows[i].width;
    layout.height = rows[i].height;
    layout.text = rows[i].text != nullptr ? rows[i].text : PendingMessage();
    layout.picture = picture;
    layout.font = platform::kStandardFont;
    ids[i] = platform::CreateControl(windowNumber, 0, layout);
  }

  if ((lockPosition & 0xFFFF) != 0) LockWindowPosition(windowNumber);

  int result = kOpeningFailed;
  // A window that vanished under the wait (its owner closed) can no longer be answered.
  while (result == kOpeningFailed && platform::IsWindowOpen(windowNumber)) {
    const platform::Event event = platform::WaitEvent(platform::kWaitForever);
    if (event.kind != platform::EventKind::Control || event.window != windowNumber) continue;
    for (int i = 0; i < count; ++i) {
      if (rows[i].answer != 0 && ids[i] != 0 && event.control == ids[i]) result = rows[i].answer;
    }
  }
  platform::CloseWindow(windowNumber);
  return ResetAndReturn(result);
}

}  // namespace install
