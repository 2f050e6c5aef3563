/*
 * Shows the setup's messages, whose text is always the shared pending message: an error box, or a
 * window of its own with OK or Ja/Nein buttons. ShowMessageWindow sizes the window to its kind,
 * builds its rows, then waits on events until a button of that window is pressed or the window is
 * gone. Every way out clears the pending message, so a caller sets it anew before each call.
 */
#include "install/message_window.h"

#include "install/messages.h"
#include "platform/control_rows.h"
#include "platform/message_box.h"
#include "platform/pictures.h"

namespace install {
namespace {

// Each return of ShowMessageWindow goes through here, including a failed open, so the message
// state is empty afterwards.
int ResetAndReturn(int result) {
  PendingMessage() = kNoMessage;
  return result;
}

}  // namespace

void ShowAbortMessage(int onTop) {
  std::uint32_t flags = platform::MB_OK | platform::MB_ICONERROR;
  // Only exactly 1 asks for a topmost box; any other value leaves the normal order.
  if (onTop == 1) flags |= platform::MB_TOPMOST;
  platform::ShowMessageBox(PendingMessage(), AbortTitle(), flags);
  ResetMessageState();
}

void LockWindowPosition(platform::WindowNumber window) {
  // Counted from 0, entry 1 is the menu's second entry, Move.
  constexpr int kMoveEntry = 1;
  platform::RemoveSystemMenuEntry(window, kMoveEntry);
}

int ShowMessageWindow(platform::WindowNumber windowNumber, int width, int height, int left, int top,
                      int lockPosition, const std::string& title, int kind,
                      platform::WindowNumber owner, int picture, int onTop) {
  const bool question = kind == kYesNoQuestion;
  const platform::Image* image = question ? platform::FindPicture(picture) : nullptr;
  // A question needs room for two 120-pixel buttons 5 pixels either side of the centre; e.g. width
  // 100 becomes 270, with the buttons at 10 and 140. A picture, looked up only for questions,
  // raises the minimum height to 140.
  if (width < (question ? 270 : 140)) width = question ? 270 : 140;
  if (height < (image != nullptr ? 140 : 80)) height = image != nullptr ? 140 : 80;

  const platform::WindowRow window =
      platform::Window(width, height,
                       platform::kWindowCaption | (onTop == 1 ? platform::kWindowTopMost : 0u))
          .At(left, top)
          .OwnedBy(owner)
          .Titled(title.c_str());
  if (!platform::OpenWindow(windowNumber, window)) return ResetAndReturn(kOpeningFailed);

  // The rows depend on the window's size; the text is the pending message, each button gives
  // its answer.
  const char* message = PendingMessage().c_str();
  const int buttonTop = height - 34;
  platform::ControlRow rows[4];
  // Each answer is stored at the index its button is about to take; label and picture rows keep 0,
  // which the wait skips.
  int answers[4] = {};
  int count = 0;
  if (!question) {
    rows[count++] = platform::Label(10, 10, width - 20, height - 40, message);
    answers[count] = kAnswerOk;
    rows[count++] = platform::Button(width / 2 - 60, buttonTop, 120, 24, "OK");
  } else {
    if (image != nullptr) {
      rows[count++] = platform::Picture(10, 2, image->width, image->height, picture);
      rows[count++] = platform::Label(60, 2, width - 80, height - 40, message);
    } else {
      rows[count++] = platform::Label(10, 2, width - 20, height - 40, message);
    }
    answers[count] = kAnswerYes;
    rows[count++] = platform::Button(width / 2 - 125, buttonTop, 120, 24, "Ja");
    answers[count] = kAnswerNo;
    rows[count++] = platform::Button(width / 2 + 5, buttonTop, 120, 24, "Nein");
  }
  platform::ControlId ids[4] = {};
  platform::CreateControlRowsInto(windowNumber, {rows, static_cast<std::size_t>(count)}, ids);

  // Only the low 16 bits count: 0x10000 locks nothing, 0x10001 does.
  if ((lockPosition & 0xFFFF) != 0) LockWindowPosition(windowNumber);

  // If the window closes before any button stores its answer, kOpeningFailed is returned.
  int result = kOpeningFailed;
  // A window that vanished under the wait (its owner closed) can no longer be answered.
  while (result == kOpeningFailed && platform::IsWindowOpen(windowNumber)) {
    const platform::Event event = platform::WaitEvent(platform::kWaitForever);
    if (event.kind != platform::EventKind::Control || event.window != windowNumber) continue;
    for (int i = 0; i < count; ++i) {
      // An id of 0 never matches, so a row that could not be made gives no answer.
      if (answers[i] != 0 && ids[i] != 0 && event.control == ids[i]) result = answers[i];
    }
  }
  platform::CloseWindow(windowNumber);
  return ResetAndReturn(result);
}

}  // namespace install
