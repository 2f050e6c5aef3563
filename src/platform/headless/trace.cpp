// The trace of what changed on the screen and in the registry, for tests that compare a run's
// sequence of steps.
#include "platform/headless/control.h"
#include "platform/headless/internal.h"

namespace headless {
namespace {

std::vector<TraceEntry>& Entries() {
  static std::vector<TraceEntry> entries;
  return entries;
}

}  // namespace

void internal::ResetTrace() {
  Entries().clear();
}

void internal::Note(TraceKind kind, int windowOrControl, const std::string& text,
                    std::uint32_t value, bool painted) {
  TraceEntry entry;
  entry.kind = kind;
  entry.time = Now();
  if (kind == TraceKind::Title) entry.window = windowOrControl;
  if (kind == TraceKind::Text || kind == TraceKind::State) entry.control = windowOrControl;
  entry.text = text;
  entry.value = value;
  entry.painted = painted;
  Entries().push_back(std::move(entry));
}

const std::vector<TraceEntry>& Trace() {
  return Entries();
}

}  // namespace headless
