// Message boxes of the stand-in: recorded, answered by the test's answerer.
#include "platform/message_box.h"

#include "platform/headless/control.h"
#include "platform/headless/internal.h"

namespace headless {
namespace {

// Holds every box shown since the last reset, in order, and the test's answerer; while the
// answerer is empty, the default answers further down apply.
struct Boxes {
  std::vector<MessageBoxRecord> shown;
  std::function<int(const MessageBoxRecord&)> answerer;
};

Boxes& B() {
  static Boxes boxes;
  return boxes;
}

}  // namespace

void internal::ResetMessageBoxes() {
  B() = Boxes{};
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
  return B().shown;
}

void SetMessageBoxAnswerer(std::function<int(const MessageBoxRecord&)> answerer) {
  B().answerer = std::move(answerer);
}

}  // namespace headless

namespace platform {

// The box is traced under its title and answered before it joins the list, so an answerer sees the
// record with an answer of 0 and does not find it in MessageBoxes() yet.
int ShowMessageBox(const std::string& text, const std::string& title, std::uint32_t flags,
                   int ownerWindow) {
  headless::MessageBoxRecord box{text, title, flags, ownerWindow, headless::Now(), 0};
  headless::internal::Note(headless::TraceKind::MessageBox, 0, title, flags);
  if (headless::B().answerer) {
    box.answer = headless::B().answerer(box);
  } else {
    // With no answerer, a box whose low four flag bits equal MB_OK gets IDOK and any other gets
    // IDNO.
    box.answer = (flags & 0xF) == MB_OK ? IDOK : IDNO;
  }
  headless::B().shown.push_back(box);
  return box.answer;
}

}  // namespace platform
