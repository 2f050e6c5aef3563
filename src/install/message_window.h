// The installation's ways of telling the user something: the abort box, the setup's own message
// window with OK or Ja/Nein, and the lock that keeps a window where it was put.
#pragma once

#include <string>

#include "platform/gui.h"

namespace install {

// The standard message box with abortTitle, pendingMessage, OK and the error icon; onTop 1 keeps
// it above all windows. Afterwards the message state is back to its placeholder.
void ShowAbortMessage(int onTop);

inline constexpr int kOkMessage = 0;
inline constexpr int kYesNoQuestion = 1;
inline constexpr int kNoPicture = -1;

// Answers of ShowMessageWindow.
inline constexpr int kOpeningFailed = 0;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Shows pendingMessage in a window of its own under windowNumber and waits until one of its
// buttons is pressed; nothing else closes it. width and height are the inner size, raised to the
// minimum of the kind; left and top place the outer frame. The low 16 bits of lockPosition ask
// for LockWindowPosition; owner is a window number (none when no such window is open); picture
// a numbered picture shown left of a question, or kNoPicture. pendingMessage is reset on every
// way out.
int ShowMessageWindow(platform::WindowNumber windowNumber, int width, int height, int left, int top,
                      int lockPosition, const std::string& title, int kind,
                      platform::WindowNumber owner, int picture, int onTop);

// Removes the Move entry (the second) of the window's system menu.
void LockWindowPosition(platform::WindowNumber window);

}  // namespace install
