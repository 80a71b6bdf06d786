#!/usr/bin/env bash
# Builds the Windows release by cross-compiling with MinGW, tests it under Wine against the
# emulator, and packs the installer and the portable zip into build-windows/.
# Debian 12, as root (or with sudo). Qt for MinGW is built once per user and reused.
#   scripts/windows.sh            everything
#   scripts/windows.sh qt         only the toolchain and Qt (for a machine set up ahead)
#   scripts/windows.sh deps       only the toolchain, libjpeg-turbo and googletest
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What the Linux build needs (it makes the emulator, the reference files and the pictures).
source "$root/scripts/setup.sh"
what=${1:-all}
qt_version=6.4.2
target=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kaviro-remote
qt_prefix=$cache/qt-$qt_version-mingw64
deps_prefix=$cache/deps-mingw64
# The cross builds share one caller's two cores with whatever else runs.
jobs=${KAVIRO_JOBS:-2}
install_packages() {
    install_missing --no-install-recommends \
        g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis xvfb xauth zip unzip \
        qt6-base-dev qt6-base-dev-tools dpkg-dev cmake ninja-build ccache \
        googletest imagemagick xdotool tcl
}

# Sources come from Debian's source packages: a deb-src entry beside the machine's own.
fetch_source() { # package version dir
    local package=$1 version=$2 dir=$3
    local list=/etc/apt/sources.list.d/kaviro-qt-source.sources
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        if [ ! -f "$list" ]; then
            local uris
            uris=$(grep -hm1 '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
                | awk '{print $2}')
            [ -n "$uris" ] || uris=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list)
            log "adding the deb-src entry $list"
            printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
                "$uris" | as_root tee "$list" >/dev/null
        fi
        as_root apt-get update -qq
    fi
    mkdir -p "$dir"
    (cd "$dir" && apt-get source --download-only -qq "$package=$version*" 2>/dev/null \
        || apt-get source --download-only -qq "$package")
}

# What the program needs of Qt: the modules, the Windows and offscreen platforms, the style, the
# JPEG reader and SQL with its own SQLite driver (the rest of qtbase would cost a fifth more
# build time).
qt_targets=(Core Gui Widgets PrintSupport Network Sql EntryPointImplementation
    QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin QJpegPlugin
    QSQLiteDriverPlugin)
qt_install_dirs=(src/tools src/entrypoint src/3rdparty/pcre2 src/3rdparty/zlib src/3rdparty
    src/corelib src/gui src/widgets src/platformsupport src/printsupport src/network src/sql
    src/plugins/platforms/windows src/plugins/platforms/offscreen src/plugins/styles
    src/plugins/imageformats/jpeg src/plugins/sqldrivers/sqlite)
qt_installed=(lib/cmake/Qt6ZlibPrivate/Qt6ZlibPrivateConfig.cmake bin/Qt6Core.dll bin/Qt6Gui.dll
    bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll lib/cmake/Qt6PrintSupport/Qt6PrintSupportConfig.cmake
    bin/Qt6Network.dll lib/cmake/Qt6Network/Qt6NetworkConfig.cmake
    bin/Qt6Sql.dll lib/cmake/Qt6Sql/Qt6SqlConfig.cmake plugins/sqldrivers/qsqlite.dll
    plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
    plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qjpeg.dll
    lib/cmake/Qt6/Qt6Config.cmake)

# Debian's Qt source leaves SQLite out: Qt's SQLite driver gets the one-file form of SQLite,
# made from Debian's own SQLite source.
bundle_sqlite() { # qt-source-dir work-dir
    local into=$1/src/3rdparty/sqlite work=$2/sqlite
    [ -f "$into/sqlite3.c" ] && return
    rm -rf "$work"
    mkdir -p "$work" "$into"
    fetch_source sqlite3 "" "$work"
    tar -xf "$(ls "$work"/sqlite3_*.orig.tar.* | grep -v -- -www | head -1)" -C "$work"
    local src
    src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'sqlite*' | head -1)
    log "making the one-file SQLite from $src"
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" --disable-tcl && make sqlite3.c) >"$work/make.log" 2>&1 \
        || { tail -30 "$work/make.log"; return 1; }
    cp "$work/build/sqlite3.c" "$work/build/sqlite3.h" "$into/"
    rm -rf "$work"
}

build_qt() {
    # The mark names the modules built: a cached Qt that lacks one is built again.
    local mark="${qt_targets[*]}"
    if [ -f "$qt_prefix/kaviro-complete" ] && [ "$(cat "$qt_prefix/kaviro-complete")" = "$mark" ]; then
        log "Qt $qt_version for MinGW already in $qt_prefix"
        return
    fi
    [ -f "$qt_prefix/kaviro-complete" ] && rm -rf "$qt_prefix"
    local work=$cache/qt-$qt_version-work
    # A build that was stopped goes on where it was.
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        # Qt keeps the toolchain file's path: a copy of its own outlives this checkout.
        cp "$root/cmake/mingw64.cmake" "$cache/mingw64.cmake"
        fetch_source qt6-base "$qt_version" "$work"
        local tarball
        tarball=$(ls "$work"/qt6-base_*.orig.tar.* | head -1)
        log "unpacking $tarball"
        tar -xf "$tarball" -C "$work"
        local src
        src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qtbase*' | head -1)
        bundle_sqlite "$src" "$work"
        # Desktop OpenGL is left out whole (its dynamic variant breaks the Windows platform
        # plugin); Direct2D and DirectWrite go together (createHFONT); no wintab in the
        # tarball. The bundled FreeType serves the offscreen platform the tests use.
        # No pkg-config answers from the build machine's own libraries.
        PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$src" -B "$work/build" -G Ninja \
            -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
            -DCMAKE_TOOLCHAIN_FILE="$cache/mingw64.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF \
            -DBUILD_SHARED_LIBS=ON \
            -DINPUT_opengl=no \
            -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
            -DFEATURE_tabletevent=OFF \
            -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
            -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
            -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
            -DFEATURE_testlib=OFF -DFEATURE_dbus=OFF \
            -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON \
            -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
            -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
            -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF \
            >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; return 1; }
    fi
    log "building Qt $qt_version for $target (about 15 minutes on 2 free cores)"
    nice -n 19 ninja -C "$work/build" -j "$jobs" "${qt_targets[@]}" >"$work/build.log" 2>&1 \
        || { tail -40 "$work/build.log"; return 1; }
    # Only what was built: the top level's own files, then each part's whole tree.
    {
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P "$work/build/cmake_install.cmake"
        local dir
        for dir in src src/plugins src/plugins/platforms src/plugins/imageformats \
            src/plugins/sqldrivers; do
            cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P "$work/build/$dir/cmake_install.cmake"
        done
        for dir in "${qt_install_dirs[@]}"; do
            cmake -P "$work/build/$dir/cmake_install.cmake"
        done
    } >"$work/install.log" 2>&1 || { tail -40 "$work/install.log"; return 1; }
    # The build stays until the install is known whole.
    local file
    for file in "${qt_installed[@]}"; do
        [ -f "$qt_prefix/$file" ] || { log "not installed: $qt_prefix/$file"; return 1; }
    done
    echo "$mark" >"$qt_prefix/kaviro-complete"
    rm -rf "$work"
    log "Qt installed in $qt_prefix"
}

# libjpeg-turbo (the about box's picture) and googletest, static, for MinGW.
build_deps() {
    local work=$cache/deps-work
    if [ ! -f "$deps_prefix/lib/pkgconfig/libturbojpeg.pc" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        fetch_source libjpeg-turbo "" "$work"
        tar -xf "$(ls "$work"/libjpeg-turbo_*.orig.tar.* | head -1)" -C "$work"
        local src
        src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libjpeg-turbo*' | head -1)
        log "building libjpeg-turbo for $target"
        cmake -S "$src" -B "$work/jpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$deps_prefix" \
            -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON \
            >"$work/jpeg.log" 2>&1 || { tail -30 "$work/jpeg.log"; return 1; }
        nice -n 19 cmake --build "$work/jpeg" -j "$jobs" >>"$work/jpeg.log" 2>&1 \
            && cmake --install "$work/jpeg" >>"$work/jpeg.log" 2>&1 \
            || { tail -30 "$work/jpeg.log"; return 1; }
    fi
    if [ ! -f "$deps_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
        rm -rf "$work/gtest"
        log "building googletest for $target"
        cmake -S /usr/src/googletest -B "$work/gtest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$deps_prefix" \
            -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF >"$work/gtest.log" 2>&1 \
            && nice -n 19 cmake --build "$work/gtest" -j "$jobs" >>"$work/gtest.log" 2>&1 \
            && cmake --install "$work/gtest" >>"$work/gtest.log" 2>&1 \
            || { tail -30 "$work/gtest.log"; return 1; }
    fi
    rm -rf "$work"
}

# The native build: kaviro-sim and the reference files of the end-to-end flows, and the
# renderer that draws the pictures of the Windows build. The test command hands over its own
# build (KAVIRO_LINUX_BUILD), which has them already.
build_linux() {
    if [ -z "${KAVIRO_LINUX_BUILD:-}" ]; then
        linux=$out/linux
        cmake -S "$root" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DKAVIRO_TESTS=OFF -DKAVIRO_BENCH=OFF >/dev/null
    else
        linux=$KAVIRO_LINUX_BUILD
    fi
    nice -n 19 cmake --build "$linux" -j "$jobs" --target kaviro-cli kaviro-sim kaviro_render_icon
}

build_windows() {
    # pkg-config answers from the Windows libraries alone.
    PKG_CONFIG_LIBDIR="$deps_prefix/lib/pkgconfig" cmake -S "$root" -B "$out/win" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
        -DCMAKE_PREFIX_PATH="$qt_prefix;$deps_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix;$deps_prefix" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
        -DKAVIRO_RENDER_ICON="$linux/packaging/kaviro_render_icon" \
        -DKAVIRO_BENCH=OFF >/dev/null
    nice -n 19 cmake --build "$out/win" -j "$jobs"
}

# A Wine prefix of the build's own, made once; Wine's first start takes a while.
wine_env() {
    [ -f "$out/wine/system.reg" ] || log "making the Wine prefix $out/wine"
    use_wine_prefix "$out/wine"
    wineserver_cmd -w
    # One server for every test: a program then starts in a fraction of a second. Wine's own
    # services start with the first program and stay with the server: started here, they hold
    # no test's output open. A pseudo-terminal it opens as a COM port becomes its terminal, and
    # the hang-up when the emulator closes it makes it write out its objects: into a log.
    wineserver_cmd -p 2>>"$out/wineserver.log"
    trap 'wineserver_cmd -k 2>/dev/null || true' EXIT
    "$wine" cmd /c exit >/dev/null 2>&1 </dev/null || true
}
wineserver_cmd() { "$server" "$@"; }

test_windows() {
    log "tests under Wine"
    # Now and then Wine fails to start a test's process at all (no output, no time); a test
    # that fails twice fails.
    # A folder that takes no file though its attributes say it may (a portable copy unpacked
    # under Program Files): immutable, which Wine does not show in the attributes.
    local locked
    locked=$(mktemp -d)
    chattr +i "$locked" 2>/dev/null || log "chattr failed: the portable-folder test is skipped"
    local status=0
    (cd "$out/win" && KAVIRO_IMMUTABLE_DIR="Z:${locked//\//\\}" \
        ctest --output-on-failure --timeout 300 -j "$jobs" --repeat until-pass:2 \
            -E '^WinConsole\.') || status=$?
    # The console tests need a console: a terminal of their own gives Wine one.
    log "console tests on a terminal"
    (cd "$out/win" && timeout 300 script -qec \
        "'$wine' kaviro_core_tests.exe --gtest_filter='WinConsole.*'" /dev/null >"$out/console.log" 2>&1) \
        || { status=1; log "the console tests failed (build-windows/console.log)"; }
    chattr -i "$locked" 2>/dev/null || true
    rmdir "$locked"
    return "$status"
}

package_windows() {
    log "installer and portable zip"
    (cd "$out/win" && cpack -G "NSIS;ZIP" >/dev/null)
    ls -l "$out/win"/kaviro-remote-*-win64.*
}

install_packages
case $what in
qt) build_qt && exit 0 ;;
deps) build_deps && exit 0 ;;
esac
build_qt
out=${KAVIRO_WINDOWS_OUT:-$root/build-windows}
mkdir -p "$out"
build_deps
build_linux
build_windows
wine_env
test_windows
bash "$root/scripts/wine-e2e.sh" "$linux" "$out/win" "$out/e2e"
package_windows
# The upgrade is tested over the release this machine built before (KAVIRO_PREVIOUS_INSTALLER
# names another), which this one then replaces.
# None yet on a fresh machine: the installer is then installed over itself.
previous=${KAVIRO_PREVIOUS_INSTALLER:-$(ls "$cache"/previous-release/kaviro-remote-*-win64.exe \
    2>/dev/null | head -1 || true)}
bash "$root/scripts/wine-installer.sh" "$out/win" "$out/installer" "$previous"
if [ -z "${KAVIRO_PREVIOUS_INSTALLER:-}" ]; then
    rm -rf "$cache/previous-release"
    mkdir -p "$cache/previous-release"
    cp "$out"/win/kaviro-remote-*-win64.exe "$cache/previous-release/"
fi
bash "$root/scripts/wine-screenshots.sh" "$linux" "$out/win" "$out/screenshots"
log "done: $out/win/kaviro-remote-*-win64.exe and .zip"
