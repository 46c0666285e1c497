#!/usr/bin/env bash
# Every C++ source is formatted as .clang-format says; prints the files that drift.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "format: $(git ls-files '*.cpp' '*.h' | wc -l) files as .clang-format says"
