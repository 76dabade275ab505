#!/usr/bin/env bash
# Installs what Corkle needs on Debian 12: "run" for building and running,
# "test" adds the test tools. The private Qt GUI headers let the web engine
# be loaded with the first web page rather than at every start. lrelease
# (qt6-l10n-tools, found by CMake through qt6-tools-dev) makes the English
# translation at build time.
set -euo pipefail
what=${1:-run}
pkgs=(cmake ninja-build g++ lld pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-webengine-dev
      qt6-l10n-tools qt6-tools-dev
      libturbojpeg0-dev libjpeg-dev libwmf-dev libemf2svg-dev libxcb1-dev
      fonts-urw-base35 fonts-ipafont-gothic fonts-ipafont-mincho)
if [ "$what" = test ]; then
  # clang builds the fuzz targets (scripts/fuzz.sh); its libFuzzer and
  # sanitizer runtime is only a recommendation of clang 14, and
  # recommendations are not installed below. The sanitizer build with g++
  # gets its runtime through g++ itself.
  # The end-to-end tests run the board under Xvfb and drive it with xdotool,
  # xdpyinfo and xwininfo (x11-utils) and ImageMagick's import; trayer is the
  # notification area the tray test docks the icon into. localedef (locales)
  # makes the decimal-comma locale the number tests run under. sway, run
  # headless with xwayland and qt6-wayland, is the Wayland session the board
  # is tested in: its seat takes keys without an input device, and wtype
  # types them there (weston's headless output has no seat); xhost
  # (x11-xserver-utils) lets the test's user onto its XWayland. The package
  # check (scripts/check-package.sh) needs dpkg-shlibdeps
  # (dpkg-dev), file, desktop-file-validate and appstreamcli. openbox is the
  # window manager the board is tried under; dbus-daemon gives the tray test
  # a session bus of its own for a status-notifier tray; Xephyr
  # (xserver-xephyr) is an X server whose size changes, set with xrandr
  # (x11-xserver-utils). python3 reads the translation file
  # (scripts/check-translations.sh).
  pkgs+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
         xvfb xauth xdotool x11-utils imagemagick xclip trayer locales
         sway wtype xwayland qt6-wayland dpkg-dev file desktop-file-utils appstream
         openbox dbus-daemon xserver-xephyr x11-xserver-utils python3)
  # Two Syncthing instances keep two workspace folders in step in the sync
  # test, on the loopback interface only.
  pkgs+=(syncthing)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
