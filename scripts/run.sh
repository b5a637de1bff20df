#!/usr/bin/env bash
# Installs what the guide needs, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh" -DGUIDE_TESTS=OFF -DGUIDE_BENCHMARKS=OFF
exec "${GUIDE_BUILD_DIR:-$root/build}/morvax-navod"
