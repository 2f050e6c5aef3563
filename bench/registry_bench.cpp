// The start-up reads the installation record; each read opens, queries twice and closes.
#include <benchmark/benchmark.h>

#include "core/product_identity.h"
#include "core/version_number.h"
#include "install/installation_record.h"
#include "platform/headless/control.h"
#include "toolkit/registry_access.h"

namespace {

// Writes both record values once, before timing, so each iteration measures only opening the key,
// the two queries and closing it on the headless registry; Reset first clears whatever earlier
// benchmarks left there.
void ReadInstalledVersion(benchmark::State& state) {
  headless::Reset();
  toolkit::RegistryCreateKey(platform::HKEY_LOCAL_MACHINE, core::kRecordKey);
  toolkit::RegistryWriteText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "Version",
                             "V001.001.018");
  toolkit::RegistryWriteText(platform::HKEY_LOCAL_MACHINE, core::kRecordKey, "Versdat",
                             "31.12.2012");
  for (auto _ : state)
    core::ReadInstalledVersion();
}
BENCHMARK(ReadInstalledVersion);

// Times the digest for a main program of 1364480 bytes, the size the installation benchmarks also
// use; DoNotOptimize keeps the result from being discarded.
void MainProgramDigest(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(install::MainProgramDigest(1364480));
}
BENCHMARK(MainProgramDigest);

}  // namespace
