#include "ui/line.h"

#include <cstdlib>

namespace ui {

namespace {

int floorDiv(long long a, long long b) {  // b > 0
  long long q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int>(q);
}

// Nearest whole value of num / den (den > 0); exactly halfway goes to the
// smaller one, which keeps a line independent of the order of its ends.
int roundHalfDown(long long num, long long den) {
  // ceil(num/den - 1/2) = -floor((den - 2 num) / (2 den))
  return -floorDiv(den - 2 * num, 2 * den);
}

}  // namespace

void drawLine(Canvas& canvas, Point a, Point b, Rgb colour) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  if (std::abs(dx) >= std::abs(dy)) {
    if (dx == 0) {
      canvas.set(a.x, a.y, colour);
      return;
    }
    const Point from = dx > 0 ? a : b;
    const int run = std::abs(dx);
    const int rise = dx > 0 ? dy : -dy;
    for (int i = 0; i <= run; ++i) {
      canvas.set(from.x + i, from.y + roundHalfDown(static_cast<long long>(i) * rise, run), colour);
    }
  } else {
    const Point from = dy > 0 ? a : b;
    const int run = std::abs(dy);
    const int rise = dy > 0 ? dx : -dx;
    for (int i = 0; i <= run; ++i) {
      canvas.set(from.x + roundHalfDown(static_cast<long long>(i) * rise, run), from.y + i, colour);
    }
  }
}

}  // namespace ui
