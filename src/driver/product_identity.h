// The product this setup installs: one product in one version. The names it shares with the
// installed programs are theirs (product/common/product_facts.h); the setup adds what only it
// shows.
#pragma once

#include <cstddef>

#include "product/common/product_facts.h"

namespace driver {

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

// A registry path as the setup's registry calls are given it: with a trailing backslash.
template <std::size_t Size>
struct KeyPath {
  char text[Size + 1];
};
template <std::size_t Size>
constexpr KeyPath<Size> WithTrailingBackslash(const char (&key)[Size]) {
  KeyPath<Size> path{};
  for (std::size_t i = 0; i + 1 < Size; ++i)
    path.text[i] = key[i];
  path.text[Size - 1] = '\\';
  return path;
}

// The installation record: HKEY_LOCAL_MACHINE, below the maker's key.
inline constexpr auto kMakerKeyPath = WithTrailingBackslash(product::kMakerKey);
inline constexpr auto kRecordKeyPath = WithTrailingBackslash(product::kRecordKey);
inline constexpr const char* kMakerKey = kMakerKeyPath.text;
inline constexpr const char* kRecordKey = kRecordKeyPath.text;

}  // namespace driver
