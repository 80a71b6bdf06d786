#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), then configures and builds into build/.
# Sourced by the demo and test commands; safe to run again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl-dev googletest libgtest-dev libturbojpeg0-dev
    qt6-qpa-plugins fonts-dejavu-core xvfb xauth imagemagick poppler-utils
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian dpkg-dev file
    libqt6sql6-sqlite libqt6sql6-psql postgresql-15
)

install_missing "${packages[@]}"

root=$kaviro_root
# Build with the two cores of a small machine without running out of either.
jobs=$(nproc 2>/dev/null || echo 2)
use_ccache
configure() { # build-dir, extra cmake options...
    local dir=$1
    shift
    cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
build() { # build-dir, targets...
    local dir=$1
    shift
    cmake --build "$root/$dir" -j "$jobs" ${1:+--target "$@"}
}
configure_and_build() { # build-dir, extra cmake options...
    configure "$@"
    build "$1"
}
