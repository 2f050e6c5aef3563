// Looking for the planned items on this system and removing them.
#pragma once

#include "entry_deletion.h"
#include "removal_plan.h"

namespace uninstaller {

enum class Presence {
  Absent,   // nothing to do
  Present,  // there, and ours to remove
  Foreign,  // there, but holding what is not ours: it stays
  // Reached only through a link or a junction, or a link itself: never touched, and nothing
  // about it can be told but that the product's program is not where it should be.
  BehindLink,
};

Presence Survey(const RemovalItem& item);

Removal Remove(const RemovalItem& item);

}  // namespace uninstaller
