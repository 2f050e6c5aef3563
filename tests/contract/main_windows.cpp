// The contract suite against the Windows API (run under Wine): a scratch key and folder made
// anew for every test, and the window services released and set up again after each one. The
// user's actions and views are in user_windows.cpp.
//
// The suite runs three times. The first rounds fill the caches the system keeps after a first
// use (COM, the shell, fonts, window classes, the rich edit's objects, which Wine makes only on
// the second use); in the last, every test must leave as many kernel handles, GDI objects and
// USER objects behind as it found, or it fails. A test that keeps a handle on purpose (a mutex
// held until the process ends) says so with the property "keptKernelHandles"; one that starts
// Linux programs under Wine ("kernelHandlesUnchecked") has its GDI and USER objects checked only.
#include <gtest/gtest.h>

#include <string>

#include "contract.h"
#include "file_faults.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace {
// The roots under their platform names, before <windows.h> turns those into macros.
constexpr platform::RootKey kScratchRoots[] = {platform::HKEY_CURRENT_USER,
                                               platform::HKEY_LOCAL_MACHINE};
}  // namespace

#include "platform/win32/windows_api.h"
#include "resource_counts_windows.h"

namespace {

class FreshScratch : public ::testing::EmptyTestEventListener {
  void OnTestIterationStart(const ::testing::UnitTest&, int iteration) override {
    checking_ = iteration >= 2;
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    Clean();
    before_ = CountResources();
  }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    contract::UndoFileFaults();
    Clean();
    platform::ReleasePlatform();
    platform::InitialisePlatform();
    if (!checking_) return;
    const Resources after = CountResources();
    if (!Has(test, "kernelHandlesUnchecked")) {
      EXPECT_EQ(after.kernel, before_.kernel + Kept(test))
          << "kernel handles leaked (or closed twice)";
    }
    EXPECT_EQ(after.gdi, before_.gdi) << "GDI objects leaked";
    EXPECT_EQ(after.user, before_.user) << "USER objects leaked";
  }
  static const char* Property(const ::testing::TestInfo& test, const std::string& key) {
    const ::testing::TestResult& result = *test.result();
    for (int i = 0; i < result.test_property_count(); ++i) {
      if (result.GetTestProperty(i).key() == key) return result.GetTestProperty(i).value();
    }
    return nullptr;
  }
  static bool Has(const ::testing::TestInfo& test, const std::string& key) {
    return Property(test, key) != nullptr;
  }
  static long Kept(const ::testing::TestInfo& test) {
    const char* kept = Property(test, "keptKernelHandles");
    return kept != nullptr ? std::stol(kept) : 0;
  }
  static void Clean() {
    for (const platform::RootKey root : kScratchRoots)
      platform::KeyDeleteTree(root, contract::ScratchKey());
    platform::RemoveFolderTree("C:\\contract");
    platform::MakeFolder(contract::ScratchFolder());
  }
  bool checking_ = false;
  Resources before_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // What is left on the command line is the path of a small program the link tests start.
  if (argc > 1) contract::SetProbeProgram(argv[1]);
  if (::testing::GTEST_FLAG(repeat) == 1) ::testing::GTEST_FLAG(repeat) = 3;
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScratch);
  platform::InitialisePlatform();
  const int result = RUN_ALL_TESTS();
  platform::ReleasePlatform();
  return result;
}
