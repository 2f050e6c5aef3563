/*
 * Stands in for install::RunInstallation: each call overwrites one function-local record with its
 * four arguments and then calls driver::EndSetup.
 */
#include "installation_engine_double.h"

#include "driver/start_up.h"
#include "install/installation_engine.h"

namespace fixture {

std::optional<EngineCall>& EngineCalled() {
  static std::optional<EngineCall> call;
  return call;
}

}  // namespace fixture

namespace install {

void RunInstallation(const std::string& targetFolder, int createDesktopLink,
                     std::int32_t installChoice, int registerFileType) {
  fixture::EngineCalled() =
      fixture::EngineCall{targetFolder, createDesktopLink, installChoice, registerFileType};
  driver::EndSetup();
}

}  // namespace install
