// Carrying out the wizard's choice: a new installation through the target dialog, an update or
// repair on the recorded folder, or the removal handed over to the installed program. Deciding
// asks the user what is to be asked and makes the folder the user agreed to; carrying out does
// what was decided, the end of the setup included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace install {

// An update or repair could not be carried out and the user agreed to install anew.
inline constexpr std::int32_t kReinstallRequested = 81;

enum class ChoiceAction : std::uint8_t {
  Nothing,          // no choice to carry out: CarryOutChoice returns 0
  InstallAnew,      // the user agreed to a new installation instead: kReinstallRequested
  RunEngine,        // the engine on the target folder with the extras
  HandRemovalOver,  // the program in the target (the recorded) folder removes itself
  RefuseRemoval,    // the program is not where the record puts it
  // The user declined, the dialog could not be opened or a folder could not be made: the
  // refusal, where there is one, is shown, then the setup ends.
  Leave,
};

struct ChoiceDecision {
  ChoiceAction action = ChoiceAction::Nothing;
  std::string targetFolder = {};
  int createDesktopLink = 0;
  std::int32_t installChoice = 0;
  int registerFileType = 0;
  std::string_view refusal = {};  // a text of the program's own
  friend bool operator==(const ChoiceDecision&, const ChoiceDecision&) = default;
};

// Asks the target dialog and the boxes a choice needs, makes a missing folder the user agreed
// to, and returns what is to be done. Nothing here ends the setup: a "Nein" is a decision too.
ChoiceDecision DecideChoice(std::int32_t installChoice);

// Returns 0 for Nothing and kReinstallRequested for InstallAnew; every other decision ends the
// setup, in here or in the engine.
std::int32_t CarryOut(const ChoiceDecision& decision);

inline std::int32_t CarryOutChoice(std::int32_t installChoice) {
  return CarryOut(DecideChoice(installChoice));
}

}  // namespace install
