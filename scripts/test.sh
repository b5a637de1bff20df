#!/usr/bin/env bash
# Installs what building and testing need, builds everything and runs every
# test (unit and page tests headless, end-to-end tests on a virtual display),
# then builds a second tree with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test again there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/setup-debian.sh" --test

build=${GUIDE_BUILD_DIR:-$root/build}
GUIDE_BUILD_DIR=$build bash "$root/scripts/build.sh" \
  -DBUILD_TESTING=ON -DGUIDE_BENCHMARKS=ON -DGUIDE_SANITIZE=OFF
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 300)

sanitize=${GUIDE_SANITIZE_BUILD_DIR:-$root/build-sanitize}
GUIDE_BUILD_DIR=$sanitize bash "$root/scripts/build.sh" \
  -DBUILD_TESTING=ON -DGUIDE_BENCHMARKS=OFF -DGUIDE_SANITIZE=ON
(cd "$sanitize" && ctest --output-on-failure --parallel "$jobs" --timeout 300)
