#!/usr/bin/env bash
# Builds the engine alone (MOLTRAX_ENGINE_ONLY), where SDL is never looked for
# and nothing gets its include path or its libraries, and runs the engine's
# tests there: what a machine without SDL's development files can do.
#   engine_only.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
bin=$2
jobs=${MOLTRAX_JOBS:-2}
log=$bin.log
fail() {
    cat "$log" >&2
    echo "engine_only: $*" >&2
    exit 1
}
cmake -S "$src" -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOLTRAX_ENGINE_ONLY=ON \
    -DMOLTRAX_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_ttf=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_image=ON \
    >"$log" 2>&1 || fail "the configure failed"
cmake --build "$bin" -j "$jobs" >>"$log" 2>&1 || fail "the build failed"
if grep -qE "include/SDL2|libSDL2" "$bin/compile_commands.json" "$bin/build.ninja"; then
    fail "the engine-only build uses SDL"
fi
ctest --test-dir "$bin" -j "$jobs" --output-on-failure --no-tests=error >>"$log" 2>&1 ||
    fail "the engine's tests failed"
for tests in engine_tests engine_null_tests; do
    grep -q "$tests" "$bin/tests/CTestTestfile.cmake" || fail "$tests did not run"
done
