# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the run and test scripts: installs the Debian packages they need.

# What building and running the program takes.
build_packages=(cmake make g++ pkg-config qt6-base-dev python3 fonts-dejavu-core fonts-urw-base35)

# What the tests add: formatting and static analysis, desktop metadata checks,
# Debian packaging and its checks (lintian, REUSE, the manual page), a real X
# server (with xclip to read its clipboard) and a headless Wayland compositor with
# an accessibility bus for the end-to-end tests, the Orca screen reader with
# speech-dispatcher and a window manager, strace, and clang's libFuzzer for fuzzing.
test_packages=(clang-format clang-tidy desktop-file-utils appstream dpkg-dev file
    lintian reuse mandoc groff-base
    xvfb xdotool xclip weston libweston-10-dev qt6-wayland dbus-daemon at-spi2-core python3-pyatspi python3-xlib
    orca speech-dispatcher speech-dispatcher-espeak-ng openbox strace
    clang libclang-rt-14-dev)

# Installs whichever of the named packages are missing; nothing when all are there.
need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
