#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform::sdl {

// Real top-level windows on the desktop, through SDL2 (and Xlib where SDL
// offers no way to ask the window manager for something).
class SdlBackend final : public Backend {
 public:
  // Throws Error when there is no display to open windows on.
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  ui::Rect screen() const override;
  WindowId createWindow(const WindowSpec& spec) override;
  void destroyWindow(WindowId id) override;
  ui::Canvas& canvas(WindowId id) override;
  void present(WindowId id) override;
  void activate(WindowId id) override;
  void restack(std::span<const WindowId> bottomFirst) override;
  ui::Point position(WindowId id) const override;
  Event waitEvent() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
