#!/usr/bin/env bash
# Builds everything and runs every test through CTest (GUI tests on Qt's
# offscreen platform): the release workflow of CMakePresets.json, in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset release
