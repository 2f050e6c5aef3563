// The product this setup installs: one product in one version. The names it shares with the
// installed programs are theirs (product/common/product_facts.h); the setup adds what only it
// shows.
#pragma once

#include "product/common/product_facts.h"

namespace core {

struct ProductIdentity {
  static constexpr const char* name = product::kName;
  static constexpr const char* versionText = product::kVersionText;
  static constexpr const char* versionDate = product::kVersionDate;
  static constexpr const char* creationDate = "11.09.2007";
  static constexpr const char* introTitle = product::kTitle;
  static constexpr const char* mainProgramFile = product::kMainProgramFile;
  static constexpr const char* setupFileName = product::kSetupFile;
  static constexpr const char* uninstallerFile = product::kUninstallerFile;
  static constexpr const char* helpFile = product::kHelpFile;
  static constexpr const char* authorName = product::kAuthor;
  static constexpr const char* webAddress = product::kWebAddress;
  static constexpr const char* rightsYears = "2007 - 2012";
};

// The installation record: HKEY_LOCAL_MACHINE, below the maker's key, as the setup's registry
// calls are given keys: with a trailing backslash.
inline constexpr auto kMakerKeyPath = product::Join(product::kMakerKey, "\\");
inline constexpr auto kRecordKeyPath = product::Join(product::kRecordKey, "\\");
inline constexpr const char* kMakerKey = kMakerKeyPath.text;
inline constexpr const char* kRecordKey = kRecordKeyPath.text;

}  // namespace core
