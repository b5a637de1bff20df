// Start-up: the time from starting an executable to its first frame on the
// screen, for the guide and, side by side, for a minimal SDL2 program that
// opens one window and presents once.
//
// The program is not told it is being measured. The benchmark watches the
// screen instead: it polls one pixel of the root window, where the guide's
// main window opens (centred) with the face of its "KONEC" button, and where
// the minimal program is asked to show a window of that colour. The first
// frame is the moment that pixel turns to that colour; the window appears
// black (the screen's colour) until its first present. Needs an X display
// with a window manager: bench/run_startup.sh provides one.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/paint_setup.h"
#include "bench/spawn.h"
#include "bench/x_screen.h"
#include "forms/registry.h"
#include "ui/focus.h"
#include "ui/menu.h"
#include "ui/paint.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
  ui::Point window;   // where the main window's canvas opens
  ui::Size size;      // of the canvas
  ui::Point point;    // the screen pixel watched
  std::uint32_t rgb;  // what it shows in the first frame
};

// Where the guide's first frame shows, worked out as the run time places
// and paints the main window.
Probe mainWindowProbe(const XScreen& screen) {
  const ui::FormDescription& form = forms::builtInKinds().find("frmMorvax")->describe();
  const ui::Size size = ui::windowCanvasSize(form);
  const ui::Point at{(screen.width() - size.width) / 2, (screen.height() - size.height) / 2};
  const ui::Rect konec = ui::findControl(form, "Command1")->rect;
  // Left of the caption, inside the bevel and the focus mark.
  const ui::Point inCanvas{konec.left + 10, ui::menuBarHeight(form) + konec.top + konec.height / 2};
  const ui::Canvas canvas = ui::paintWindow(form, ui::shownState(form), paintContext());
  return {at, size, {at.x + inCanvas.x, at.y + inCanvas.y}, canvas.at(inCanvas.x, inCanvas.y)};
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

enum class Program { Guide, MinimalWindow };

std::vector<std::string> commandFor(Program program, const Probe& probe) {
  if (program == Program::Guide) return {GUIDE_PROGRAM};
  char colour[8];
  std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(probe.rgb));
  return {GUIDE_MINIMAL_WINDOW,
          std::to_string(probe.window.x),
          std::to_string(probe.window.y),
          std::to_string(probe.size.width),
          std::to_string(probe.size.height),
          colour};
}

void startup(benchmark::State& state, Program program) {
  const XScreen screen;
  if (!screen.open()) {
    state.SkipWithError("no X display; run bench/run_startup.sh");
    return;
  }
  const Probe probe = mainWindowProbe(screen);
  const std::vector<std::string> command = commandFor(program, probe);
  const auto shows = [&] { return screen.pixel(probe.point.x, probe.point.y) == probe.rgb; };

  for (auto _ : state) {
    // The last run's window must be gone first.
    if (!waitUntil([&] { return !shows(); }, std::chrono::seconds(5))) {
      state.SkipWithError("the screen already shows the colour watched for");
      break;
    }
    const auto start = Clock::now();
    const pid_t pid = spawnQuietly(command);
    if (pid < 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    const bool shown = waitUntil(shows, std::chrono::seconds(20));
    const auto end = Clock::now();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!shown) {
      state.SkipWithError("no frame within 20 s");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void startupGuide(benchmark::State& state) {
  startup(state, Program::Guide);
}
void startupMinimalWindow(benchmark::State& state) {
  startup(state, Program::MinimalWindow);
}

}  // namespace

// One start per iteration; the aggregates over the repetitions give the
// median start-up time.
BENCHMARK(startupMinimalWindow)
    ->Name("startup/minimal_sdl_window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);
BENCHMARK(startupGuide)
    ->Name("startup/guide")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);
