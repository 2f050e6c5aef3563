/*
 * Composes the German texts shown to the user from lists of labels, failures and notes. Listed
 * turns lines into bullets and Paragraphs sets notes apart with blank lines. FailureLines pairs
 * each label with the failure's own reason or, when that is empty, with ReasonText of its error
 * code.
 */
#include "removal_report.h"

namespace uninstaller {
namespace {

// The Windows error codes that have a reason of their own.
constexpr unsigned long kAccessDenied = 5;
constexpr unsigned long kSharingViolation = 32;
constexpr unsigned long kLockViolation = 33;
constexpr unsigned long kDirectoryNotEmpty = 145;

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  // Each line gets its own "\n- " prefix, so {"a", "b"} gives "\n- a\n- b", and an empty list
  // gives nothing.
  for (const std::string& line : lines)
    text += "\n- " + line;
  return text;
}

std::string Paragraphs(const std::vector<std::string>& notes) {
  std::string text;
  // Each note is set off by a blank line, and no notes add nothing.
  for (const std::string& note : notes)
    text += "\n\n" + note;
  return text;
}

std::vector<std::string> FailureLines(const std::vector<Failure>& failures) {
  std::vector<std::string> lines;
  for (const Failure& failure : failures) {
    // For example, the label "Programmdatei" with error 32 and no reason gives "Programmdatei
    // (wird gerade benutzt)".
    lines.push_back(failure.label + " (" +
                    (failure.reason.empty() ? ReasonText(failure.error) : failure.reason) + ")");
  }
  return lines;
}

}  // namespace

std::string QuestionText(const std::vector<std::string>& toRemove,
                         const std::vector<Failure>& cannotRemove,
                         const std::vector<std::string>& notes) {
  std::string text = "Folgendes wird von diesem Computer entfernt:\n" + Listed(toRemove);
  // Any failure known before the question means the record and the list entry will stay, and the
  // text says so in advance.
  if (!cannotRemove.empty()) {
    text += "\n\nNicht entfernt werden kann:" + Listed(FailureLines(cannotRemove)) +
            "\n\nDie Installationsdaten und der Eintrag in der Liste der installierten Programme "
            "bleiben deshalb erhalten.";
  }
  return text + Paragraphs(notes) + "\n\nSoll QVDLumorak jetzt entfernt werden?";
}

std::string NothingFoundText(const std::vector<std::string>& notes) {
  return "Es wurde nichts gefunden, das zu entfernen wäre: QVDLumorak ist auf diesem Computer "
         "nicht (mehr) installiert." +
         Paragraphs(notes);
}

std::string ReportText(const std::vector<std::string>& removed,
                       const std::vector<Failure>& failures,
                       const std::vector<std::string>& notes) {
  // Another run removed it all meanwhile.
  if (removed.empty() && failures.empty()) return NothingFoundText(notes);
  // There are three outcomes: nothing at all, everything removed, or a partial removal listing
  // what went and what stayed.
  if (failures.empty()) {
    return "QVDLumorak wurde entfernt.\n\nEntfernt:" + Listed(removed) + Paragraphs(notes);
  }
  std::string text = "QVDLumorak wurde nicht vollständig entfernt.";
  if (!removed.empty()) text += "\n\nEntfernt:" + Listed(removed);
  text += "\n\nNicht entfernt:" + Listed(FailureLines(failures)) + Paragraphs(notes);
  // The way the user came is the way to finish: the temporary copy of the uninstaller may be
  // gone by then, and started directly it would skip the check of its digest.
  text +=
      "\n\nDie Installationsdaten und der Eintrag in der Liste der installierten Programme "
      "bleiben erhalten. Beheben Sie die Ursache (schließen Sie zum Beispiel die Programme, die "
      "diese Dateien benutzen) und entfernen Sie QVDLumorak danach noch einmal über die Liste "
      "der installierten Programme oder das Setup.";
  return text;
}

std::string ReasonText(unsigned long error) {
  switch (error) {
    case kAccessDenied:
      return "keine Berechtigung";
    case kSharingViolation:
    case kLockViolation:
      return "wird gerade benutzt";
    case kDirectoryNotEmpty:
      return "nicht leer";
    default:
      // Any other code is shown by its number, so 1234 gives "Fehler 1234".
      return "Fehler " + std::to_string(error);
  }
}

}  // namespace uninstaller
