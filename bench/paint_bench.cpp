// Building and painting each window of the program, as the run time does
// when it shows one: its description, a canvas of its size, a fresh state
// and a full paint. One benchmark per window, registered from the window
// kinds linked in; main() lives here for that reason.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/paint_setup.h"
#include "forms/registry.h"
#include "platform/sdl/paint_context.h"
#include "ui/paint.h"
#include "ui/scheme.h"

const ui::PaintContext& paintContext() {
  static const ui::Scheme scheme = ui::Scheme::classic();
  static const ui::PaintContext context = platform::sdl::paintContext(scheme);
  return context;
}

namespace {

void buildAndPaint(benchmark::State& state, const forms::WindowKind* kind) {
  const ui::PaintContext& context = paintContext();
  for (auto _ : state) {
    const ui::FormDescription& form = kind->describe();
    const ui::Canvas canvas = ui::paintWindow(form, ui::shownState(form), context);
    benchmark::DoNotOptimize(canvas.pixels().data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& [name, kind] : forms::builtInKinds().all()) {
    benchmark::RegisterBenchmark(("paint/" + name).c_str(), buildAndPaint, &kind)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.05)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
