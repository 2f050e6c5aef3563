#!/usr/bin/env bash
# Every test: builds the three presets and runs ctest for each (unit, contract, end-to-end under
# Wine, fuzzing for a bounded time). The release, the 32-bit setup, runs under Wine as on 64-bit
# Windows where the machine's kernel runs 32-bit programs; elsewhere its Wine tests are reported
# as skipped, with the reason. Screenshots of failed Wine scenarios stay in
# build/<preset>/wine/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure_tools.sh

status=0
for preset in host win32 win64; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
for preset in host win32 win64; do
  echo "=== tests of $preset"
  ctest --preset "$preset" --parallel 2 || status=1
  if [ -f "build/$preset/wine/pristine/cannot-run" ]; then
    echo "NOTE: the $preset preset's Wine tests were skipped, not passed:" \
      "$(cat "build/$preset/wine/pristine/cannot-run")"
  fi
done
exit $status
