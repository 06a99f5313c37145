#!/usr/bin/env bash
# Every C++ file of the repository is laid out as .clang-format says.
# Usage: source_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "source_format: clang-format is missing (scripts/install-deps.sh)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz server tools -name '*.cpp' -o -name '*.h')
[ "${#files[@]}" -gt 0 ] || { echo "source_format: no C++ files found" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "source_format: ${#files[@]} files laid out as .clang-format says"
