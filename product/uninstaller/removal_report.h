// The texts the uninstaller shows: the question before, the report after, and the answer of a
// run that finds nothing.
#pragma once

#include <string>
#include <vector>

namespace uninstaller {

struct Failure {
  std::string label;
  unsigned long error = 0;  // a Windows error code
  std::string reason;       // instead of the error code's reason, when not empty
};

// cannotRemove: what is known before the question to stay.
std::string QuestionText(const std::vector<std::string>& toRemove,
                         const std::vector<Failure>& cannotRemove,
                         const std::vector<std::string>& notes);
std::string NothingFoundText(const std::vector<std::string>& notes);
std::string ReportText(const std::vector<std::string>& removed,
                       const std::vector<Failure>& failures, const std::vector<std::string>& notes);

// A short German reason for a Windows error code.
std::string ReasonText(unsigned long error);

}  // namespace uninstaller
