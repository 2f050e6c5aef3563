/*
 * Keeps one function-local static SetupState, created on first use; the reset overwrites it with
 * defaults.
 */
#include "core/setup_state.h"

namespace core {
namespace {
SetupState& State() {
  static SetupState state;
  return state;
}
}  // namespace

SetupState& Setup() {
  return State();
}
void ResetSetupState() {
  State() = SetupState{};
}

}  // namespace core
