#!/usr/bin/env bash
# Formats every C++ source of the project with clang-format and the house
# style of .clang-format; with --check, changes nothing and fails, listing the
# files, when one is not formatted.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh git clang-format
files=$(git ls-files '*.cpp' '*.h')
[ -n "$files" ] || { echo "format.sh: no C++ sources found" >&2; exit 1; }
mapfile -t files <<<"$files"
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
