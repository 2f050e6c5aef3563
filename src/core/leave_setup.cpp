/*
 * Releases the platform first, because EndProcess never returns and nothing could follow it.
 */
#include "core/leave_setup.h"

#include "platform/system.h"

namespace core {

[[noreturn]] void LeaveSetup() {
  platform::ReleasePlatform();
  platform::EndProcess(0);
}

}  // namespace core
