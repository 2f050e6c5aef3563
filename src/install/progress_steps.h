// Every state of the installation's progress window, in the order a run shows them. A run that
// skips a step (no desktop link, a help file held open) skips its row; none comes back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace install {

enum class ProgressStep : std::uint8_t {
  Opened,
  CopyingProgram,
  ProgramCopied,
  RegisteringProgram,
  CreatingMenuEntries,
  MenuEntriesCreated,
  CreatingFurtherFiles,
  FurtherFilesCreated,
  CopyingHelp,
  HelpCopied,
  CopyingUninstaller,
  UninstallerCopied,
  CreatingDesktopLink,
  RegisteringFileType,
  FileTypeAlreadyRegistered,
  FileTypeRegistered,
  Finished,
  Count
};

inline constexpr std::int8_t kKeep = -1;

// What a step shows, set in this order: the overall bar, the file bar, then the status line and
// the title "Installationsfortschritt <percent>%" (the title first when titleFirst), then the
// pause. kKeep and a null status leave that part as it is. A step begins with its percentage on
// the overall bar and in the title and the file bar emptied; the builders say where it differs.
struct ProgressState {
  ProgressStep step = ProgressStep::Count;
  std::int8_t overall = kKeep;
  std::int8_t fileBar = kKeep;
  std::int8_t percent = kKeep;
  bool titleFirst = false;
  std::uint16_t pause = 0;
  const char* status = nullptr;

  // A copy of the row with one field changed.
  template <typename Field>
  constexpr ProgressState With(Field ProgressState::*field, Field value) const {
    ProgressState state = *this;
    state.*field = value;
    return state;
  }

  constexpr ProgressState KeepFileBar() const { return FileBar(kKeep); }
  constexpr ProgressState FileBar(std::int8_t value) const {
    return With(&ProgressState::fileBar, value);
  }
  constexpr ProgressState Percent(std::int8_t value) const {
    return With(&ProgressState::percent, value);
  }
  constexpr ProgressState TitleFirst() const { return With(&ProgressState::titleFirst, true); }
  constexpr ProgressState Pause(std::uint16_t milliseconds) const {
    return With(&ProgressState::pause, milliseconds);
  }
};

namespace progress_table {

constexpr ProgressState At(ProgressStep step, std::int8_t overall, const char* status = nullptr) {
  return {.step = step, .overall = overall, .fileBar = 0, .percent = overall, .status = status};
}
// Only the status line changes.
constexpr ProgressState StatusOnly(ProgressStep step, const char* status) {
  return {.step = step, .status = status};
}
// A step is done: its percentage, the file bar as the copying left it, shown for 200 ms.
constexpr ProgressState Done(ProgressStep step, std::int8_t overall, const char* status) {
  return At(step, overall, status).KeepFileBar().Pause(200);
}

using enum ProgressStep;
inline constexpr ProgressState kProgressSteps[] = {
    At(Opened, 2).Percent(0),
    At(CopyingProgram, 1, "QVDLumorak kopieren ...").TitleFirst(),
    At(ProgramCopied, 25, "QVDLumorak kopiert ...").Pause(200),
    StatusOnly(RegisteringProgram, "QVDLumorak registrieren ...").Pause(200),
    At(CreatingMenuEntries, 30, "Startmenüeinträge erstellen ...").TitleFirst().Pause(200),
    Done(MenuEntriesCreated, 35, "Startmenüeinträge erstellt ..."),
    At(CreatingFurtherFiles, 40, "weitere Dateien erstellen ...").TitleFirst().Pause(200),
    Done(FurtherFilesCreated, 85, "weitere Dateien erstellt ..."),
    At(CopyingHelp, 90, "Hilfe kopieren ..."),
    Done(HelpCopied, 92, "Hilfefile kopiert ..."),
    At(CopyingUninstaller, 94, "UnInstaller kopieren ..."),
    Done(UninstallerCopied, 96, "UnInstaller kopiert ..."),
    At(CreatingDesktopLink, 98, "Desktop Icon erstellen ...").Pause(200),
    At(RegisteringFileType, 98, "Dateityp *.lmk registrieren ...").Pause(200),
    At(FileTypeAlreadyRegistered, 99, "Dateityp *.lmk ist bereits registriert ...")
        .FileBar(100)
        .Pause(200),
    At(FileTypeRegistered, 99, "Dateityp *.lmk ist registriert ...").FileBar(100).Pause(200),
    Done(Finished, 100, "Installation abgeschlossen ...").Pause(500),
};

}  // namespace progress_table

using progress_table::kProgressSteps;

// The rows stand in the order of their names, so that a name finds its row.
constexpr bool RowsInStepOrder() {
  for (std::uint8_t at = 0; at < static_cast<std::uint8_t>(ProgressStep::Count); ++at) {
    if (kProgressSteps[at].step != static_cast<ProgressStep>(at)) return false;
  }
  return sizeof(kProgressSteps) / sizeof(kProgressSteps[0]) ==
         static_cast<std::size_t>(ProgressStep::Count);
}
static_assert(RowsInStepOrder());

}  // namespace install
