#include "driver/program_information.h"

#include <string>

#include "driver/product_identity.h"
#include "driver/setup_state.h"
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
    {"Willkommen zum Programm", "\t: ", ProductIdentity::name},
    {"Programmkomponente", "\t\t: ", "-"},
    {"Erstelldatum", "\t\t\t: ", ProductIdentity::creationDate},
    {"Versionsdatum", "\t\t\t: ", ProductIdentity::versionDate},
    {"Programmversion", "\t\t: ", ProductIdentity::versionText},
    {"Autor", "\t\t\t\t: ", ProductIdentity::authorName},
    {kRightsLabel, "\t\t\t: ", ProductIdentity::rightsYears},
    {"Webseite des Autors", "\t\t: ", ProductIdentity::webAddress},
};

std::string Wrapped(const SetupState& state, int points, const char* paragraph) {
  return textlayout::WrapText(paragraph, state.infoWrapWidth, state.baseFontName, points,
                              platform::kFontBold);
}

}  // namespace

void BuildProgramInformation() {
  SetupState& state = Setup();
  const int points = toolkit::ScaledPoints(10, state.dpiScale);
  std::string text = "\r";
  for (const FactLine& line : kFactLines) {
    text += line.label;
    text += line.separator;
    text += line.value;
    text += '\r';
  }
  text += '\r';
  for (int i = 0; i < 4; ++i) {
    text += Wrapped(state, points, kInformationParagraphs[i]);
    text += "\r\r";
  }
  text += "ACHTUNG!\r\r";
  text += Wrapped(state, points, kInformationParagraphs[4]);
  state.infoText = text;
}

}  // namespace driver
