#include <cstdio>

int main() {
  std::puts("The guide's windows are not built yet.");
  return 0;
}
