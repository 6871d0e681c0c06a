#!/usr/bin/env bash
# Builds the Debian package and checks that it declares its dependencies,
# would install cleanly, and holds a program that starts. With CI=true and
# as root it also installs the package for real, starts it and removes it.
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

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/veltrane_*.deb)
echo "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$library" <<<"$depends" || { echo "missing dependency on $library"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/veltrane ./usr/share/applications/org.veltrane.Veltrane.desktop \
    ./usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.veltrane.Veltrane.svg; do
    grep -q " $path\$" <<<"$contents" || { echo "package lacks $path"; exit 1; }
done

apt-get install --simulate -qq "$deb" >/dev/null
dpkg-deb -x "$deb" "$work/root"
starts "$work/root/usr/bin/veltrane"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    starts /usr/bin/veltrane
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq veltrane >/dev/null
    echo "installed, started and removed"
fi
echo "package ok"
