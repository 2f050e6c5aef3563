// Windows and dialogs as tables: one row per control, made in order by one loop, with the ids
// handed back in an array that the table's own row names index. Portable: built on the control
// services.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/gui.h"

namespace platform {

// One making's change of a table: a text made at run time for a row, or another row in its
// place (still with the changed text, where one is given). An entry without either changes
// nothing, so that a change wanted only sometimes can stand in a fixed list.
struct RowChange {
  int row = 0;
  const char* text = nullptr;
  const ControlRow* instead = nullptr;
};

// Makes the rows' controls in a window, in the order of the rows, and writes their ids to ids
// (as many as there are rows): 0 where a control could not be made, a row inside a panel that
// was not made included.
void CreateControlRowsInto(WindowNumber window, std::span<const ControlRow> rows, ControlId* ids,
                           std::span<const RowChange> changes = {});

template <std::size_t N>
std::array<ControlId, N> CreateControlRows(WindowNumber window, std::span<const ControlRow, N> rows,
                                           std::span<const RowChange> changes = {}) {
  std::array<ControlId, N> ids;
  CreateControlRowsInto(window, rows, ids.data(), changes);
  return ids;
}
template <std::size_t N>
std::array<ControlId, N> CreateControlRows(WindowNumber window, const ControlRow (&rows)[N],
                                           std::span<const RowChange> changes = {}) {
  return CreateControlRows(window, std::span<const ControlRow, N>(rows), changes);
}
template <std::size_t N>
std::array<ControlId, N> CreateControlRows(WindowNumber window,
                                           const std::array<ControlRow, N>& rows,
                                           std::span<const RowChange> changes = {}) {
  return CreateControlRows(window, std::span<const ControlRow, N>(rows), changes);
}

// A row with the name its table knows it by (the value of the table's row enum).
struct NamedRow {
  int name = 0;
  ControlRow row;
};
// Not constant: reaching it while a table is checked stops the build.
void RowOutOfItsPlace();
// A table of named rows as the rows themselves, checked while compiling: each row stands at the
// place its name gives, so the enum and the table cannot drift apart.
template <std::size_t N>
consteval std::array<ControlRow, N> RowsInNamedOrder(const NamedRow (&rows)[N]) {
  std::array<ControlRow, N> ordered{};
  for (std::size_t place = 0; place < N; ++place) {
    if (rows[place].name != static_cast<int>(place)) RowOutOfItsPlace();
    ordered[place] = rows[place].row;
  }
  return ordered;
}

}  // namespace platform
