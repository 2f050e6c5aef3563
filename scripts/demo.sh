#!/usr/bin/env bash
# Builds the setup and starts it under Wine so that a person can try it: on the screen when
# there is a display, otherwise on a private Xvfb (then a screenshot shows where it got to).
# It starts the release, the 32-bit setup, as on 64-bit Windows where this machine runs 32-bit
# programs, and otherwise the 64-bit build of the same sources.
# The Wine prefix lives in build/demo and is kept between runs; --fresh starts from a new one.
# After an installation it names the links the setup made and offers to start the installed
# program from one of them; --installed skips the setup and only does that.
#
#   scripts/demo.sh [--fresh] [--installed]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/ensure_tools.sh

if reason=$(scripts/wine/runs_32_bit.sh) && [ -x /usr/lib/wine/wine ]; then
  preset=win32
else
  preset=win64
  echo "The release (32-bit) cannot run here: ${reason:-Wine's 32-bit half is missing}."
  echo "Starting the 64-bit build of the same sources instead."
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target setup_qvdlumorak
. scripts/wine/env.sh

fresh=""
installed_only=""
for argument in "$@"; do
  case "$argument" in
    --fresh) fresh=1 ;;
    --installed) installed_only=1 ;;
    *) echo "usage: scripts/demo.sh [--fresh] [--installed]" >&2; exit 2 ;;
  esac
done

demo="$root/build/demo"
# A prefix made before Wine's 32-bit half was installed cannot run the release: it is made anew.
if [ "$preset" = win32 ] && [ ! -d "$demo/prefix/drive_c/windows/syswow64" ]; then fresh=1; fi
if [ -n "$fresh" ] || [ ! -d "$demo/prefix" ]; then
  echo "Preparing a Wine prefix in $demo (about ten seconds) ..."
  scripts/wine/make_pristine_prefix.sh "$demo"
fi
qvd_wine_env "$demo"

own_display=""
if [ -z "${DISPLAY:-}" ]; then
  qvd_start_xvfb
  own_display=1
  echo "No display: running on a private Xvfb ($DISPLAY)."
fi

# The links an installation leaves: Start menu (all users, else the user's) and desktops.
installed_links() {
  local c="$WINEPREFIX/drive_c"
  local programs="Microsoft/Windows/Start Menu/Programs"
  local user="${USER:-$(id -un)}"
  local link
  for link in "$c/ProgramData/$programs/QVDLumorak/QVDLumorak.lnk" \
    "$c/ProgramData/$programs/QVDLumorak.lnk" \
    "$c/users/$user/AppData/Roaming/$programs/QVDLumorak/QVDLumorak.lnk" \
    "$c/users/$user/AppData/Roaming/$programs/QVDLumorak.lnk" \
    "$c/users/Public/Desktop/QVDLumorak.lnk" "$HOME/Desktop/QVDLumorak.lnk" \
    "$c/users/$user/Desktop/QVDLumorak.lnk"; do
    [ -f "$link" ] && echo "$link"
  done
  return 0
}

# Names the links and, when someone is there to answer, starts the program from the first.
offer_installed_program() {
  local links
  mapfile -t links < <(installed_links)
  if [ "${#links[@]}" -eq 0 ]; then
    echo "No QVDLumorak link found in the demo prefix: nothing is installed (yet)."
    return 0
  fi
  echo "The installation left these links:"
  printf '  %s\n' "${links[@]}"
  echo "Start the program from one of them with:"
  echo "  WINEPREFIX=$WINEPREFIX $QVD_WINE start /unix \"${links[0]}\""
  if [ -t 0 ] && [ -n "${DISPLAY:-}" ]; then
    local answer=""
    read -r -p "Start QVDLumorak now from its Start-menu link? [j/N] " answer || true
    case "$answer" in
      j | J | y | Y)
        "$QVD_WINE" start /wait /unix "${links[0]}" || true
        ;;
    esac
  fi
}

if [ -n "$installed_only" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    echo "Starting the installed program needs a display." >&2
    exit 1
  fi
  offer_installed_program
  exit 0
fi

setup="Z:$(echo "$root/build/$preset/setup_qvdlumorak.exe" | tr / '\\')"
echo "Starting the setup ($preset) ..."
"$QVD_WINE" "$setup" &
wine_pid=$!
if [ -n "$own_display" ]; then
  # Nobody can click on a private screen: show where the setup got to, then end it.
  sleep "${QVD_DEMO_SECONDS:-20}"
  import -display "$DISPLAY" -window root "$demo/screenshot.png" 2>/dev/null &&
    echo "Screenshot: $demo/screenshot.png"
  "$QVD_WINESERVER" -k 2>/dev/null || true
  wait "$wine_pid" 2>/dev/null || true
  qvd_stop_xvfb
else
  code=0
  wait "$wine_pid" || code=$?
  echo "The setup ended with exit code $code."
  offer_installed_program
fi
