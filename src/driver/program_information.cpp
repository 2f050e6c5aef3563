/*
 * Assembles the information text that the wizard's licence window shows and stores it in the setup
 * state's infoText. It starts with an empty line, then one line per fact, each made of label, tab
 * separator and value. A blank line follows, then the first four information paragraphs, each
 * wrapped in bold to infoWrapWidth at 10 points scaled for the screen. The text ends with a
 * warning heading and the fifth paragraph. Lines are separated by carriage returns alone.
 */
#include "driver/program_information.h"

#include <string>

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "platform/gui.h"
#include "textlayout/text_wrapping.h"
#include "toolkit/screen_metrics.h"

namespace driver {

namespace {

struct FactLine {
  const char* label;
  const char* separator;
  const char* value;
};

constexpr FactLine kFactLines[] = {
    {"Willkommen zum Programm", "\t: ", core::ProductIdentity::name},
    {"Programmkomponente", "\t\t: ", "-"},
    {"Erstelldatum", "\t\t\t: ", core::ProductIdentity::creationDate},
    {"Versionsdatum", "\t\t\t: ", core::ProductIdentity::versionDate},
    {"Programmversion", "\t\t: ", core::ProductIdentity::versionText},
    {"Autor", "\t\t\t\t: ", core::ProductIdentity::authorName},
    {kRightsLabel, "\t\t\t: ", core::ProductIdentity::rightsYears},
    {"Webseite des Autors", "\t\t: ", core::ProductIdentity::webAddress},
};

std::string Wrapped(const core::SetupState& state, int points, const char* paragraph) {
  return textlayout::WrapText(paragraph, state.infoWrapWidth, state.baseFontName, points,
                              platform::kFontBold);
}

}  // namespace

void BuildProgramInformation() {
  core::SetupState& state = core::Setup();
  const int points = toolkit::ScaledPoints(10, state.dpiScale);
  std::string text = "\r";
  for (const FactLine& line : kFactLines) {
    text += line.label;
    text += line.separator;
    text += line.value;
    text += '\r';
  }
  text += '\r';
  // Paragraphs 0 to 3 come before the warning heading and paragraph 4 after it, so
  // kInformationParagraphs must hold at least five entries.
  for (int i = 0; i < 4; ++i) {
    text += Wrapped(state, points, kInformationParagraphs[i]);
    text += "\r\r";
  }
  text += "ACHTUNG!\r\r";
  text += Wrapped(state, points, kInformationParagraphs[4]);
  state.infoText = text;
}

}  // namespace driver
