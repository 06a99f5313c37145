#!/usr/bin/env bash
# The Debian package: made by CPack from the build tree, unpacked into a
# temporary root, its launcher and AppStream metainfo validated, its icon
# checked, and the installed game run headless from that root. Run as root
# on a machine where the game is not installed, the package is also installed
# for real with apt-get, run from /usr/bin and removed again.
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

# A real install, as a player makes it, where this machine allows one.
# One such install at a time on the machine (several checkouts may test at once).
exec 9>/tmp/moltrax-deb-install.lock
flock 9
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null && ! dpkg -s moltrax >/dev/null 2>&1; then
    trap 'dpkg -r moltrax >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" >"$tmp/apt.log" 2>&1 ||
        { tail -n 20 "$tmp/apt.log" >&2; fail "apt-get could not install the package"; }
    /usr/bin/moltrax --headless --frames 100 --data-dir "$tmp/installed-data" >"$tmp/installed-run" ||
        fail "the game installed by apt-get did not run"
    grep -q "ran 100 frames headless" "$tmp/installed-run" || fail "the game installed by apt-get did not run 100 frames"
    dpkg -r moltrax >/dev/null || fail "the package could not be removed"
    echo "deb_package: installed with apt-get, ran from /usr/bin and removed"
fi
echo "deb_package: ok"
