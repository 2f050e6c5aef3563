#!/usr/bin/env bash
# Takes the README's pictures anew: runs the new installation by mouse under Wine with
# QVD_SCREENSHOTS set, so that the scenario saves each window it passes (the intro at its end,
# the wizard, the licence, the target dialog, the progress window, the start question), and
# keeps them as small PNGs in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure_tools.sh

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target setup_qvdlumorak e2e_driver
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
QVD_SCREENSHOTS="$shots" ctest --test-dir build/win64 --output-on-failure \
  -R '^e2e\.install_fresh_with_defaults_and_both_extras$'

mkdir -p docs
for name in intro wizard licence target_dialog progress start_question; do
  [ -f "$shots/$name.bmp" ] || { echo "no picture of $name" >&2; exit 1; }
  # The windows have few colours: a palette of 256 without dithering keeps them as they are.
  convert "$shots/$name.bmp" -strip -dither None -colors 256 -define png:compression-level=9 \
    "PNG8:docs/$name.png"
done
ls -l docs/*.png
