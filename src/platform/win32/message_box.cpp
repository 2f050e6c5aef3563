/*
 * Shows a message box with UTF-8 text and title over the numbered owner window, and returns the
 * button chosen.
 */
#include "platform/message_box.h"

#include "platform/win32/internal.h"
#include "platform/win32/wide_text.h"

namespace platform {

int ShowMessageBox(const std::string& text, const std::string& title, std::uint32_t flags,
                   int ownerWindow) {
  return MessageBoxW(win32::WindowHandleOf(ownerWindow), win32::Wide(text).c_str(),
                     win32::Wide(title).c_str(), flags);
}

}  // namespace platform
