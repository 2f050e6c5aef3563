// What the installation record says about the installation.
#pragma once

#include <string>

#include "main_program_facts.h"

namespace uninstaller {

struct RecordedInstallation {
  bool exists = false;  // the record's key is there
  // "RunPath" (or "SetPath" when that is missing), ending with a backslash; empty when neither
  // is a text naming an absolute folder.
  std::string folder;
  RecordedFacts facts;
};

RecordedInstallation ReadInstallationRecord();

}  // namespace uninstaller
