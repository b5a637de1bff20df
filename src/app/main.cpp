/*
 * Creates the SDL backend, then runs the main window on it until the program ends; exceptions
 * caught at either stage go to standard error and give exit status 1.
 */
#include <cstdio>
#include <exception>
#include <memory>

#include "assets/embedded.h"
#include "forms/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "ui/scheme.h"

int main() {
  // Declared outside the try blocks so that it outlives the runtime, whose destructor destroys
  // remaining windows through it.
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = std::make_unique<platform::sdl::SdlBackend>();
  } catch (const platform::Error& e) {
    std::fprintf(stderr,
                 "morvax-navod: není k dispozici žádný displej / no display is available (%s)\n",
                 e.what());
    return 1;
  }
  try {
    const ui::Scheme scheme = ui::Scheme::classic();
    forms::Runtime runtime(*backend, assets::paintContext(scheme));
    return runtime.run("frmMorvax");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvax-navod: %s\n", e.what());
    return 1;
  }
}
