// Building and painting each window of the program, as the run time does
// when it shows one: its description, a canvas of its size, a fresh state
// and a full paint. One benchmark per window, registered from the window
// kinds linked in, one for all of them in a row, and the yardstick: a memcpy
// of the main window's canvas. main() lives here for that reason, and prints
// the main window's paint as a multiple of the yardstick measured in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "bench/paint_setup.h"
#include "forms/registry.h"
#include "ui/paint.h"
#include "ui/scheme.h"

const ui::PaintContext& paintContext() {
  static const ui::Scheme scheme = ui::Scheme::classic();
  static const ui::PaintContext context = assets::paintContext(scheme);
  return context;
}

namespace {

constexpr const char* kMainWindow = "frmMorvax";
constexpr const char* kMainWindowPaint = "paint/frmMorvax";
constexpr const char* kYardstick = "paint/memcpy_of_the_main_canvas";
constexpr const char* kAllWindows = "paint/all_windows";

void buildAndPaintOnce(const forms::WindowKind& kind, const ui::PaintContext& context) {
  const ui::FormDescription& form = kind.describe();
  const ui::Canvas canvas = ui::paintWindow(form, ui::shownState(form), context);
  benchmark::DoNotOptimize(canvas.pixels().data());
  benchmark::ClobberMemory();
}

void buildAndPaint(benchmark::State& state, const forms::WindowKind* kind) {
  const ui::PaintContext& context = paintContext();
  for (auto _ : state) buildAndPaintOnce(*kind, context);
}

void buildAndPaintAll(benchmark::State& state) {
  const ui::PaintContext& context = paintContext();
  for (auto _ : state) {
    for (const auto& [name, kind] : forms::builtInKinds().all()) buildAndPaintOnce(kind, context);
  }
}

void copyMainCanvas(benchmark::State& state) {
  const ui::Size size = ui::windowCanvasSize(forms::builtInKinds().find(kMainWindow)->describe());
  const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
  const std::vector<ui::Rgb> from(count, 0xC0C0C0);
  std::vector<ui::Rgb> to(count, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), count * sizeof(ui::Rgb));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// Prints as usual and keeps each benchmark's median.
class MedianKeeper final : public benchmark::ConsoleReporter {
 public:
  MedianKeeper() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        medians_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }

  // Seconds; 0 when the benchmark did not run.
  double median(const std::string& name) const {
    const auto it = medians_.find(name);
    return it == medians_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> medians_;
};

void registerPaint(const std::string& name, auto&&... function) {
  benchmark::RegisterBenchmark(name.c_str(), function...)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.05)
      ->Repetitions(10)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  registerPaint(kYardstick, copyMainCanvas);
  for (const auto& [name, kind] : forms::builtInKinds().all())
    registerPaint("paint/" + name, buildAndPaint, &kind);
  registerPaint(kAllWindows, buildAndPaintAll);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double paint = reporter.median(kMainWindowPaint), copy = reporter.median(kYardstick);
  if (paint > 0 && copy > 0) {
    std::printf(
        "main window's full paint, median: %.1f us, %.2f x a memcpy of its canvas (%.1f us)\n",
        paint * 1e6, paint / copy, copy * 1e6);
  }
  if (const double all = reporter.median(kAllWindows); all > 0) {
    std::printf("all %zu windows built and painted, median: %.3f ms\n",
                forms::builtInKinds().all().size(), all * 1e3);
  }
  return 0;
}
