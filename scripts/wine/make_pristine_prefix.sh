#!/usr/bin/env bash
# Makes the pristine Wine prefix of one test run in the given folder: booted once, set up as
# below, and copied for every scenario afterwards.
#
#   make_pristine_prefix.sh FOLDER [32|64]
#
# With 32, the prefix must run the 32-bit build as on 64-bit Windows (a 32-bit process in this
# 64-bit prefix). Where it cannot, FOLDER/cannot-run says why, the reason is printed and the
# script exits with 77, which the tests report as skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"

sandbox=${1:?usage: make_pristine_prefix.sh FOLDER [32|64]}
bits=${2:-64}
rm -rf "$sandbox"
mkdir -p "$sandbox/home"

cannot_run() {
  echo "$1" >"$sandbox/cannot-run"
  echo "SKIPPED: the 32-bit tests do not run here: $1"
  exit 77
}
if [ "$bits" = 32 ]; then
  reason=$("$here/runs_32_bit.sh") || cannot_run "$reason"
  [ -x "$QVD_WINE32" ] || cannot_run "Wine's 32-bit half (wine32:i386) is not installed"
fi

qvd_wine_env "$sandbox"
qvd_start_xvfb
trap 'qvd_stop_xvfb' EXIT

"$QVD_WINE" wineboot -i >/dev/null 2>&1 || true
"$QVD_WINESERVER" -w
if [ "$bits" = 32 ] && [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
  cannot_run "the prefix has no syswow64: Wine could not set up its 32-bit half"
fi

# Without a window manager every hide of a top-level window stalls for 2 s unless Wine manages
# nothing itself; then it also draws the title bars. Arial is served by Liberation Sans.
cat >"$sandbox/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
REG
"$QVD_WINE" regedit /S 'Z:'"$(echo "$sandbox/settings.reg" | tr / '\\')" >/dev/null 2>&1
"$QVD_WINESERVER" -w

# Wine's own fonts (Tahoma, Marlett for the caption buttons) are not found otherwise.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

# wineboot links Desktop, Documents and the like to $HOME of this sandbox; copies of the prefix
# must not write into it, so they become real folders.
for link in "$WINEPREFIX"/drive_c/users/*/*; do
  if [ -L "$link" ]; then
    rm "$link"
    mkdir -p "$link"
  fi
done
mkdir -p "$WINEPREFIX/drive_c/users/Public/Desktop"
"$QVD_WINESERVER" -k 2>/dev/null || true
