#!/usr/bin/env bash
# Runs the start-up benchmarks on a private Xvfb with openbox, the display the
# end-to-end tests use, and prints the guide's median start-up time as a
# multiple of the minimal SDL2 program's.
#   bench/run_startup.sh BUILD-DIR [benchmark options]
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$(cd "${1:?usage: run_startup.sh BUILD-DIR}" && pwd)
shift
e2e_start_display
"$build/bench/guide_bench" --benchmark_filter='^startup/' \
  --benchmark_out="$E2E_TMP/startup.csv" --benchmark_out_format=csv "$@"
awk -F, '/^"startup\/guide\/.*_median"/ { guide = $3 }
  /^"startup\/minimal_sdl_window\/.*_median"/ { minimal = $3 }
  END {
    if (guide && minimal)
      printf "start-up, median: guide %.1f ms, minimal SDL2 window %.1f ms, ratio %.2f\n",
        guide, minimal, guide / minimal
  }' "$E2E_TMP/startup.csv"
