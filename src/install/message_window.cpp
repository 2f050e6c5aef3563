#include "install/message_window.h"

#include <vector>

#include "install/messages.h"
#include "platform/message_box.h"
#include "platform/pictures.h"

namespace install {
namespace {

struct ButtonRow {
  platform::ControlSpec layout;
  int answer = 0;
};

platform::ControlSpec Row(platform::ControlKind kind, int x, int y, int width, int height,
                          const std::string& text) {
  platform::ControlSpec row;
  row.kind = kind;
  row.x = x;
  row.y = y;
  row.width = width;
  row.height = height;
  row.text = text;
  row.font = platform::kStandardFont;
  return row;
}

ButtonRow Button(int x, int y, const char* text, int answer) {
  return {Row(platform::ControlKind::Button, x, y, 120, 24, text), answer};
}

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

  std::vector<platform::ControlSpec> rows;
  std::vector<ButtonRow> buttons;
  const int buttonTop = height - 34;
  if (!question) {
    rows.push_back(
        Row(platform::ControlKind::Label, 10, 10, width - 20, height - 40, PendingMessage()));
    buttons.push_back(Button(width / 2 - 60, buttonTop, "OK", kAnswerOk));
  } else {
    if (image != nullptr) {
      platform::ControlSpec box =
          Row(platform::ControlKind::PictureBox, 10, 2, image->width, image->height, {});
      box.picture = picture;
      rows.push_back(box);
      rows.push_back(
          Row(platform::ControlKind::Label, 60, 2, width - 80, height - 40, PendingMessage()));
    } else {
      rows.push_back(
          Row(platform::ControlKind::Label, 10, 2, width - 20, height - 40, PendingMessage()));
    }
    buttons.push_back(Button(width / 2 - 125, buttonTop, "Ja", kAnswerYes));
    buttons.push_back(Button(width / 2 + 5, buttonTop, "Nein", kAnswerNo));
  }
  for (const platform::ControlSpec& row : rows)
    platform::CreateControl(windowNumber, 0, row);
  std::vector<platform::ControlId> buttonIds;
  for (const ButtonRow& button : buttons)
    buttonIds.push_back(platform::CreateControl(windowNumber, 0, button.layout));

  if ((lockPosition & 0xFFFF) != 0) LockWindowPosition(windowNumber);

  int result = kOpeningFailed;
  // A window that vanished under the wait (its owner closed) can no longer be answered.
  while (result == kOpeningFailed && platform::IsWindowOpen(windowNumber)) {
    const platform::Event event = platform::WaitEvent(platform::kWaitForever);
    if (event.kind != platform::EventKind::Control || event.window != windowNumber) continue;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttonIds[i] != 0 && event.control == buttonIds[i]) result = buttons[i].answer;
    }
  }
  platform::CloseWindow(windowNumber);
  return ResetAndReturn(result);
}

}  // namespace install
