/*
 * Forwards each host command to wine_host along with the driver's temporary folder.
 */
#include "host_commands.h"

#include "harness.h"

namespace e2e {

bool RunOnHost(const std::string& command) {
  return wine_host::RunOnHost(command, TemporaryFolder());
}

}  // namespace e2e
