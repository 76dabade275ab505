#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks it: the
# menu entry and the AppStream file validate, every expected file is in it,
# every library it links is declared, and the installed program starts
# under a private X server, loads its web engine module and finds the pages
# it ships. The package is removed again at the end.
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
work=$(mktemp -d)
xpid="" board=""
cleanup() {
  [ -n "$board" ] && kill "$board" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

cd "$build"
rm -f corkle_*.deb
cpack -G DEB >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls corkle_*.deb)
echo "check-package: built $deb"

# What the package holds.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/corkle.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.corkle.Corkle.metainfo.xml" >/dev/null
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expected=(/usr/bin/corkle /usr/lib/corkle/corkle_webengine.so
          /usr/share/corkle/Help/Corkle_Help.htm /usr/share/corkle/Help/Corkle_Help_en.htm
          /usr/share/corkle/Default.htm /usr/share/corkle/blank.htm
          /usr/share/corkle/Default.bmp /usr/share/applications/corkle.desktop
          /usr/share/metainfo/org.corkle.Corkle.metainfo.xml /usr/share/man/man1/corkle.1.gz
          /usr/share/icons/hicolor/scalable/apps/corkle.svg)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/corkle.png")
done
for f in "${expected[@]}"; do grep -qx "$f" "$work/files" || fail "$f is not in the package"; done

# Every library the program and the module link comes from a declared package.
# With /lib merged into /usr, dpkg knows a library under one of the two names.
owner() {
  local p
  for p in "$1" "/usr$1" "$(readlink -f "$1")"; do
    dpkg -S "$p" 2>/dev/null | head -1 | cut -d: -f1 && return 0
  done
  return 1
}
depends=$(dpkg-deb -f "$deb" Depends)
for font in fonts-urw-base35 fonts-ipafont-gothic fonts-ipafont-mincho; do
  [[ "$depends" == *"$font"* ]] || fail "$font is not declared"
done
ldconfig -p >"$work/libs"
for elf in "$work/root/usr/bin/corkle" "$work/root/usr/lib/corkle/corkle_webengine.so"; do
  for lib in $(objdump -p "$elf" | awk '/NEEDED/ {print $2}'); do
    path=$(awk -v l="$lib" '$1 == l && /x86-64/ {print $NF; exit}' "$work/libs")
    [ -n "$path" ] || fail "$lib (linked by ${elf##*/}) is not on this machine"
    pkg=$(owner "$path")
    [[ ",$depends," == *[\ ,]"$pkg"[\ ,\(]* ]] || fail "$lib comes from $pkg, which is not declared"
  done
done

# Installed as a user would install it.
if dpkg-query -W -f='${Status}' corkle 2>/dev/null | grep -q "install ok installed"; then
  echo "check-package: corkle is installed on this machine already: the install check is left out"
  exit 0
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
trap 'cleanup; $sudo apt-get purge -y -qq corkle >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "./$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install failed"; }

# The installed program, under a private X server: the board menu's new web
# page opens the shipped default page (found as the help page is, in the
# installed share/corkle), which the web engine module loads and whose title
# the autosave writes to the workspace file.
for n in $(seq $((200 + $$ % 300)) 999); do [ -e "/tmp/.X$n-lock" ] || break; done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$work/ws" "$work/home" "$work/run"
chmod 700 "$work/run"
(cd "$work" && exec env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY=":$n" QT_QPA_PLATFORM=xcb \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" XDG_CACHE_HOME="$work/home/cache" \
  CORKLE_STARTUP_PROBE=1 CORKLE_TEST_AUTOSAVE_MS=400 \
  /usr/bin/corkle --workspace "$work/ws" >"$work/out" 2>"$work/err") &
board=$!
waitfor() { for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.2; done; return 1; }
waitfor 'grep -q first-paint "$work/out"' 100 || { cat "$work/err"; fail "the installed board did not come up"; }
# The board menu at an empty spot: a menu is the program's one window that
# bypasses the window manager.
menu() {
  local id
  for id in $(DISPLAY=":$n" xdotool search --onlyvisible --pid "$board" 2>/dev/null); do
    DISPLAY=":$n" xwininfo -id "$id" | grep -q "Override Redirect State: yes" && return 0
  done
  return 1
}
DISPLAY=":$n" xdotool mousemove 700 500 click 3
waitfor menu 50 || fail "the installed board's menu did not open"
# "HTMLデータ貼り付け(&H)", then its first item, a new page.
DISPLAY=":$n" xdotool key h h Return
page=/usr/share/corkle/Default.htm
ini="$work/ws/Corkle.INI"
shown() { [ -f "$ini" ] && iconv -f CP932 -t UTF-8 "$ini" | tr -d '\r' >"$work/ini.txt" &&
  grep -qx "Link=$page" "$work/ini.txt" && grep -qx "Comment=新しいページ" "$work/ini.txt"; }
if ! waitfor shown 300; then
  cat "$work/err"
  [ -f "$work/ini.txt" ] && grep -E '^(\[HTML|Link|Comment)' "$work/ini.txt" >&2
  fail "the installed board did not show its shipped page"
fi
grep -q "web pages cannot be shown" "$work/err" && { cat "$work/err"; fail "the web engine module was not found"; }
kill -TERM "$board"
wait "$board" || fail "the installed board did not end cleanly"
board=""
echo "check-package: $deb installs, starts, shows its shipped page with its web engine; removed again"
