#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a new user would:
# the programs, the desktop entry and the icon in their places, --version and
# --help without a display, and a first start that makes the user's tree from
# the installed default tree.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${app:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/veridane bin/veridane-tool share/applications/veridane.desktop \
         share/icons/hicolor/scalable/apps/veridane.svg \
         "share/veridane/default/program files/quorix/lawbase/index.txt" \
         "share/veridane/default/program files/quorix/objpics/loadphoto.jpg"; do
  [[ -e "$prefix/$f" ]] || fail "not installed: $f"
done
[[ ! -e "$prefix/share/veridane/default/program files/quorix/clients/clients.txt" ]] ||
  fail "the default tree holds sample clients"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/veridane.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
fi
grep -qx 'Icon=veridane' "$prefix/share/applications/veridane.desktop" || fail "icon name"

# Text only: no display is needed.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/veridane" --version)
[[ "$version" == "veridane "[0-9]* ]] || fail "--version printed: $version"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/veridane" --help |
  grep -q -- '--root' || fail "--help does not name --root"
"$prefix/bin/veridane-tool" --version | grep -q '^veridane-tool [0-9]' || fail "tool --version"

# The first start of the installed program on a new user's home.
home=$work/home
user=$home/veridane/c/program\ files/quorix
XDG_DATA_HOME=$home VERIDANE_ROOT= VERIDANE_DRIVES= QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/veridane" >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 1 120); do
  [[ -f "$user/clients/remind.txt" ]] && break
  kill -0 "$app" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program ended at start"; }
  sleep 0.5
done
[[ -f "$user/clients/remind.txt" ]] || { cat "$work/app.log" >&2; fail "no window came up"; }
kill -0 "$app" 2>/dev/null || fail "the program did not keep running"
kill "$app"
wait "$app" 2>/dev/null || true

cmp -s "$user/lawbase/index.txt" \
  "$prefix/share/veridane/default/program files/quorix/lawbase/index.txt" ||
  fail "the law index is not the installed default tree's"
[[ -s "$user/clients/clients.txt" ]] || fail "no sample clients"
[[ -f "$user/objpics/loadphoto.jpg" ]] || fail "no pictures"
echo "installed into $prefix and started on $home"
