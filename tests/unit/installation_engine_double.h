// Stands in for the installation engine in the dispatch tests: notes what it was asked to do and
// ends the setup, as the engine does on every way through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fixture {

struct EngineCall {
  std::string targetFolder;
  int createDesktopLink = 0;
  std::int32_t installChoice = 0;
  int registerFileType = 0;
  friend bool operator==(const EngineCall&, const EngineCall&) = default;
};

// The last call of this run; none when the engine was not reached.
std::optional<EngineCall>& EngineCalled();

}  // namespace fixture
