#!/usr/bin/env bash
# Builds and runs every test: the whole program, then the logic again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short replay of the fuzz corpus.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

echo "== build"
configure_and_build build
echo "== tests"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure --timeout 300

echo "== logic under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build build-asan -DKAVIRO_SANITIZE=ON -DKAVIRO_GUI=OFF -DKAVIRO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure --timeout 300

if [ -f "$root/fuzz/CMakeLists.txt" ]; then
    echo "== fuzz corpus replay"
    CC=clang CXX=clang++ configure_and_build build-fuzz -DKAVIRO_FUZZ=ON -DKAVIRO_GUI=OFF \
        -DKAVIRO_BENCH=OFF -DKAVIRO_TESTS=OFF
    ctest --test-dir "$root/build-fuzz" --output-on-failure --timeout 300
fi
