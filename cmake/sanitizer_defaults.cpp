// Linked into every executable of a sanitizer build, so that it reports the
// same way under ctest and when started by hand.

extern "C" {

const char* __asan_default_options() {
  return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

// Leaks in libraries the program uses, not in its own code.
const char* __lsan_default_suppressions() {
  return
      // SDL's per-thread error buffer, 88 + 40 bytes, is freed only for
      // threads SDL made itself; the test sessions run the program on
      // threads of their own.
      "leak:libSDL2-2.0.so.0\n"
      // libdbus keeps the address it looked up for the session bus.
      "leak:libdbus-1.so.3\n";
}

}  // extern "C"
