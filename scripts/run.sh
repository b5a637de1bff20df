#!/usr/bin/env bash
# Installs what building and running the guide need, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh" -DBUILD_TESTING=OFF -DGUIDE_BENCHMARKS=OFF -DGUIDE_SANITIZE=OFF
exec "${GUIDE_BUILD_DIR:-$root/build}/morvax-navod"
