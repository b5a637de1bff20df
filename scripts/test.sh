#!/usr/bin/env bash
# Installs what building and testing need, builds everything and runs every
# test: unit and page tests headless, end-to-end tests on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh" --test
bash "$root/scripts/build.sh" -DGUIDE_TESTS=ON -DGUIDE_BENCHMARKS=ON
cd "${GUIDE_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
