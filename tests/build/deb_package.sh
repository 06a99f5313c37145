#!/usr/bin/env bash
# The Debian package: made by CPack from the build tree, unpacked into a
# temporary root, its launcher and AppStream metainfo validated, its icon
# checked, and the installed game run headless from that root.
#   deb_package.sh BUILD_DIR VERSION      (exit 77: skipped, no dpkg-deb)
set -euo pipefail
bin=$1
version=$2
if ! command -v dpkg-deb >/dev/null; then
    echo "deb_package: no dpkg-deb on this machine, skipped"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "deb_package: $*" >&2
    exit 1
}

cpack --config "$bin/CPackConfig.cmake" -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$tmp"/pkg/moltrax_"$version"_*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "the package does not depend on SDL"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
for program in moltrax moltrax-save moltrax-server; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not installed"
done
id=com.example.moltrax.Moltrax
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$tmp/validate" 2>&1 ||
    { cat "$tmp/validate" >&2; fail "the metainfo does not validate"; }
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the launcher does not validate"
[ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/256x256/apps/$id.png")" = 256x256 ] ||
    fail "the icon is not 256 pixels square"

"$root/usr/bin/moltrax" --headless --frames 100 --data-dir "$tmp/data" >"$tmp/run" ||
    fail "the installed game did not run"
grep -q "ran 100 frames headless" "$tmp/run" || fail "the installed game did not run 100 frames"
