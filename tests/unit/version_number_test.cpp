/*
 * Checks core::VersionNumberFromText against a table of texts, and core::ReadInstalledVersion
 * against the registry record. The number packs three fields as major × 1000000 + minor × 1000 +
 * patch, so V001.002.003 gives 1002003. ReadInstalledVersion fills the shared core::Setup() state
 * with the setup's own number, plus the installed number and date read from the record key.
 */
#include "core/version_number.h"

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "headless_test.h"
#include "platform/registry.h"
#include "toolkit/registry_access.h"

namespace {

// text is the input to VersionNumberFromText, and number is the result it must give.
struct VersionCase {
  const char* text;
  std::int32_t number;
};

class VersionNumberFromTextTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionNumberFromTextTest, GivesTheNineDigitNumber) {
  EXPECT_EQ(core::VersionNumberFromText(GetParam().text), GetParam().number)
      << "text: " << GetParam().text;
}

// The first character is skipped whatever it is, so X123.456.789 gives 123456789 and 2.5 gives
// 5000; a fourth digit in a field is dropped, so V001.001.0189 gives 1001018.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionNumberFromTextTest,
    ::testing::Values(
        VersionCase{"V001.001.018", 1001018}, VersionCase{"V002.000.000", 2000000},
        VersionCase{"", 0}, VersionCase{"V", 0}, VersionCase{"QVDLumorak_V001.002.003", 1002003},
        VersionCase{"V1.2.3", 1002003}, VersionCase{"V001.001.0189", 1001018},
        VersionCase{"2.5", 5000}, VersionCase{"V001.0A1.018", 10},
        VersionCase{"X123.456.789", 123456789}, VersionCase{"V999.999.999", 999999999},
        // Fields after the third are ignored; a missing one counts as 000.
        VersionCase{"V1.2.3.4.5", 1002003}, VersionCase{"V7.8", 7008000},
        // Not a digit at the start of the nine characters: nothing is read.
        VersionCase{"V-12.000.00", 0}, VersionCase{"V  1.002.003", 1002003},
        VersionCase{"V 1.002.003", 0},
        // Only the first "_V" counts; a longer field keeps its first three characters.
        VersionCase{"A_V1_V2", 1}));

class ReadInstalledVersionTest : public HeadlessTest {};

TEST_F(ReadInstalledVersionTest, WithoutRecordTheInstalledVersionIsZeroAndTheDateEmpty) {
  core::ReadInstalledVersion();
  // The own number is set even without a record: 1001018 is the setup's V001.001.018.
  EXPECT_EQ(core::Setup().ownVersionNumber, 1001018);
  EXPECT_EQ(core::Setup().installedVersionNumber, 0);
  EXPECT_EQ(core::Setup().installedVersionDate, "");
}

TEST_F(ReadInstalledVersionTest, TakesVersionAndDateFromTheRecordAsStored) {
  ASSERT_EQ(toolkit::RegistryCreateKey(platform::HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
  toolkit::RegistryWriteText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "Version",
                             "V001.001.019");
  toolkit::RegistryWriteText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "Versdat",
                             "kein Datum");
  // The date is kept as stored text without being checked, so kein Datum comes back unchanged.
  core::ReadInstalledVersion();
  EXPECT_EQ(core::Setup().installedVersionNumber, 1001019);
  EXPECT_EQ(core::Setup().installedVersionDate, "kein Datum");
}

TEST_F(ReadInstalledVersionTest, AVersionOfAnotherKindReadsAsNoVersion) {
  ASSERT_EQ(toolkit::RegistryCreateKey(platform::HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
  toolkit::RegistryWriteNumber(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "Version", 1001019);
  // A number stored under Version is not text, so it reads as installed version 0.
  core::ReadInstalledVersion();
  EXPECT_EQ(core::Setup().installedVersionNumber, 0);
}

}  // namespace
