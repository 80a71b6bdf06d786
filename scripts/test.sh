#!/usr/bin/env bash
# Checks that every include keeps to the floors and that the translation files are current and
# complete, then builds and runs every test: the whole program, then the logic again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short replay of the fuzz corpus, then
# the Windows release, cross-built and tested under Wine (scripts/windows.sh).
set -euo pipefail
echo "== floors"
"$(dirname "${BASH_SOURCE[0]}")/check-floors.sh"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
echo "== translations"
"$(dirname "${BASH_SOURCE[0]}")/check-translations.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "== build"
configure_and_build build
echo "== tests"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure --timeout 300 | tee -a "$log"

echo "== logic under AddressSanitizer and UndefinedBehaviorSanitizer"
configure build-asan -DKAVIRO_SANITIZE=ON -DKAVIRO_GUI=OFF -DKAVIRO_BENCH=OFF
build build-asan kaviro_core_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure --timeout 300 | tee -a "$log"

if [ -f "$root/fuzz/CMakeLists.txt" ]; then
    echo "== fuzz corpus replay"
    CC=clang CXX=clang++ configure build-fuzz -DKAVIRO_FUZZ=ON -DKAVIRO_GUI=OFF \
        -DKAVIRO_BENCH=OFF -DKAVIRO_TESTS=OFF
    build build-fuzz fuzz_replay
    ctest --test-dir "$root/build-fuzz" --output-on-failure --timeout 300 | tee -a "$log"
fi

echo "== Windows release, cross-built and tested under Wine"
# The emulator and the reference files come from the build above.
KAVIRO_LINUX_BUILD="$root/build" bash "$root/scripts/windows.sh" 2>&1 | tee -a "$log"

# One line for the four runs together.
awk '/tests failed out of/ { failed += $4; total += $NF } END { print total - failed " passed, " failed " failed" }' "$log"
