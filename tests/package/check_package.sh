#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Packages the build under test as scripts/package packages its own (CPack,
# from the build's install rules) and checks that lintian finds nothing, that
# it declares its dependencies, holds a stripped program, its documentation
# and desktop files, would install cleanly, and starts. With CI=true and as
# root it also installs the package for real, starts it and removes it.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Still running after two seconds means it started and waited for the user.
starts() {
    local rc=0
    QT_QPA_PLATFORM=offscreen timeout 2 "$@" >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 124 ] || { echo "$* exited with $rc instead of running"; return 1; }
}

# Into a directory of its own: the build keeps nothing of the packaging.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(realpath "$work"/package/veltrane_*.deb)
echo "built $(basename "$deb")"
report=$(lintian --fail-on error,warning "$deb" 2>/dev/null) || { echo "lintian: $report"; exit 1; }
[ -z "$report" ] || { echo "lintian reports: $report"; exit 1; }
echo "lintian: nothing to report"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$library" <<<"$depends" || { echo "missing dependency on $library"; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland fonts-urw-base35; do
    grep -q "$package" <<<"$recommends" || { echo "does not recommend $package"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/veltrane ./usr/share/applications/org.veltrane.Veltrane.desktop \
    ./usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml ./usr/share/man/man1/veltrane.1.gz \
    ./usr/share/doc/veltrane/copyright ./usr/share/doc/veltrane/changelog.Debian.gz \
    ./usr/share/doc/veltrane/data.md ./usr/share/doc/veltrane/validation.svg \
    ./usr/share/icons/hicolor/scalable/apps/org.veltrane.Veltrane.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.veltrane.Veltrane.png; do
    grep -q " $path\$" <<<"$contents" || { echo "package lacks $path"; exit 1; }
done

apt-get install --simulate -qq "$deb" >/dev/null
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/veltrane" | grep -q ', stripped' || { echo "the program is not stripped"; exit 1; }
starts "$work/root/usr/bin/veltrane"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    starts /usr/bin/veltrane
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq veltrane >/dev/null
    echo "installed, started and removed"
fi
echo "package ok"
