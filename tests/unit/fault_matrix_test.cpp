// Faults from outside the setup that the other tests do not make: a damaged installation record,
// and folders whose paths come near the longest path the ANSI calls take.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/product_identity.h"
#include "core/setup_state.h"
#include "driver/start_up.h"
#include "headless_test.h"
#include "install/messages.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "toolkit/registry_access.h"
#include "wizard_user.h"

namespace {

using namespace platform;

// A folder directly below C:\ whose path with the file name has that many characters (in upper
// case, as the record keeps it).
std::string FolderFor(const std::string& fileName, std::size_t pathLength) {
  return "C:\\" + std::string(pathLength - 4 - fileName.size(), 'O') + "\\";
}

class FaultMatrixTest : public HeadlessTest {};

// Values of the record of the wrong kind or of absurd size read as missing: the setup starts,
// knows no installed copy and offers a new installation as without a record.
TEST_F(FaultMatrixTest, ADamagedRecordReadsAsNoneAndTheRunGoesOn) {
  struct Case {
    const char* what;
    std::uint32_t type;
    std::string bytes;
  };
  const Case cases[] = {
      {"numbers", REG_DWORD, std::string("\x05\x00\x00\x00", 4)},
      {"binary data", REG_BINARY, std::string("C:\\\0", 4)},
      {"texts with variables", REG_EXPAND_SZ, std::string("%TEMP%\\\0", 8)},
      {"texts of a megabyte", REG_SZ, std::string(1 << 20, 'V')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ASSERT_EQ(toolkit::RegistryCreateKey(HKEY_LOCAL_MACHINE, core::kRecordKey), 1);
    RegKey key;
    ASSERT_EQ(KeyOpen(HKEY_LOCAL_MACHINE, core::kRecordKey, KEY_ALL_ACCESS, key), ERROR_SUCCESS);
    for (const char* name : {"SetPath", "Version", "Versdat"}) {
      ASSERT_EQ(KeySetValue(key, name, c.type, c.bytes.data(),
                            static_cast<std::uint32_t>(c.bytes.size())),
                ERROR_SUCCESS);
    }
    KeyClose(key);
    fixture::LeaveTheWizardWithAbbruch();
    const auto outcome = headless::RunProcess(driver::RunSetup);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(core::Setup().recordedFolder, "");
    EXPECT_EQ(core::Setup().installedVersionNumber, 0);
    EXPECT_EQ(core::Setup().installedVersionDate, "");
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }
}

// The installation folder's files are named by appending to the folder: at 259 characters the
// installation is complete; one more and it stops at the main program with the unpacking
// message, before the record. The uninstaller, written under a fresh name first, fits wherever
// its own name fits.
TEST_F(FaultMatrixTest, FoldersNearTheLongestPath) {
  struct Case {
    const char* what;
    std::size_t programPath;      // length of the main program's path
    std::size_t uninstallerPath;  // length of the uninstaller's path
    bool installed;
    bool uninstallerCopied;
  };
  const Case cases[] = {
      {"both at the longest path", 259, 259, true, true},
      {"the uninstaller one too long", 259, 260, true, false},
      {"the main program one too long", 260, 200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fixture::PrepareInstallation();
    fixture::AnswerStartQuestion("Nein");
    const std::string target = FolderFor("qvdlumorak.exe", c.programPath);
    const std::string temporary = FolderFor("LumoUnInst.exe", c.uninstallerPath);
    ASSERT_TRUE(MakeFolder(target).Ok());
    if (temporary != target) {
      ASSERT_TRUE(MakeFolder(temporary).Ok());
    }
    headless::SetTemporaryFolder(temporary);
    const auto outcome = fixture::RunEngine(0, 8, 0, target);
    ASSERT_TRUE(outcome.ended) << outcome.failure;
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(ReadWholeFile(target + "qvdlumorak.exe").has_value(), c.installed);
    EXPECT_EQ(ReadWholeFile(target + "QVDLumorak.chm").has_value(), c.installed);
    EXPECT_EQ(toolkit::RegistryReadText(HKEY_LOCAL_MACHINE, core::kRecordKey, "SetPath"),
              c.installed ? target : "");
    EXPECT_EQ(ReadWholeFile(temporary + "LumoUnInst.exe"),
              c.uninstallerCopied ? std::optional(fixture::Pattern(fixture::kUninstallerSize, 3))
                                  : std::nullopt);
    const auto trace = fixture::ProgressTrace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 96"), c.uninstallerCopied ? 1 : 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "overall 100"), c.installed ? 1 : 0);
    if (!c.installed) {
      ASSERT_EQ(headless::MessageBoxes().size(), 1u);
      EXPECT_EQ(headless::MessageBoxes()[0].text.rfind("Programm wurde nicht entpackt:", 0), 0u);
    }
  }
}

}  // namespace
