#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quvel_install_packages
quvel_build

# The fuzz targets build with clang in a tree of their own; a short run of each checks that the
# reader survives random input beyond the kept cases.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
for f in build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  corpus="tests/fuzz/$(basename "$f" | sed 's/^fuzz_//')"
  mkdir -p "$corpus"
  work=$(mktemp -d)
  "$f" -runs=20000 -max_len=4096 "$work" "$corpus" >/dev/null 2>"$work.log" \
    || { cat "$work.log"; echo "fuzzer $f failed"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "all tests passed"
