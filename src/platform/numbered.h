// Things kept by a small number: windows, controls, fonts, brushes, pictures. There are only a
// handful of each, so a vector searched from the front is all the lookup they need, and far
// less code than a tree. The entries stay in ascending order of their numbers, so that walking
// them (closing every window, switching the font of controls) goes the same way round each time.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <typename Number, typename Value>
struct NumberedEntry {
  Number number;
  Value value;
};

template <typename Number, typename Value>
using Numbered = std::vector<NumberedEntry<Number, Value>>;

// The value under a number, or null. Only good until the next entry is added or removed.
template <typename Number, typename Value>
Value* FindNumbered(Numbered<Number, Value>& entries, Number number) {
  for (auto& entry : entries) {
    if (entry.number == number) return &entry.value;
  }
  return nullptr;
}

// The value under a number, a default one put in its place when there was none.
template <typename Number, typename Value>
Value& NumberedSlot(Numbered<Number, Value>& entries, Number number) {
  std::size_t at = 0;
  while (at < entries.size() && entries[at].number < number)
    ++at;
  if (at == entries.size() || entries[at].number != number) {
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                   NumberedEntry<Number, Value>{number, Value{}});
  }
  return entries[at].value;
}

// Removes the entry of a number, if there is one.
template <typename Number, typename Value>
void EraseNumbered(Numbered<Number, Value>& entries, Number number) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->number == number) {
      entries.erase(it);
      return;
    }
  }
}

}  // namespace platform
