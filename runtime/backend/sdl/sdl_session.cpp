#include "runtime/backend/sdl/sdl_session.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

constexpr const char* kNoDisplay = "no display to open a window on";
constexpr const char* kHeadlessHint = "; nevoria --headless runs without one";

// Drivers SDL falls back to when there is no display: a window there is
// seen by nobody, unless SDL_VIDEODRIVER asked for it.
bool unseen(const char* driver) {
  if (driver == nullptr) return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && std::strcmp(asked, driver) == 0) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

SdlSession::SdlSession() {
  // One path for touches and the mouse: no touches made from the mouse
  // (the mouse events SDL makes from touches are dropped by their id).
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Leaving a fullscreen window for another must not minimise it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string(kNoDisplay) + " (" + SDL_GetError() + ")" + kHeadlessHint;
    return;
  }
  video_ = true;
  if (unseen(SDL_GetCurrentVideoDriver())) {
    error_ = std::string(kNoDisplay) + " (neither DISPLAY nor WAYLAND_DISPLAY leads to one)" + kHeadlessHint;
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("cannot start the font renderer: ") + TTF_GetError();
    return;
  }
  fonts_ = true;
  images_ = IMG_Init(IMG_INIT_PNG);
  ok_ = true;
}

SdlSession::~SdlSession() {
  if (images_ != 0) IMG_Quit();
  if (fonts_) TTF_Quit();
  if (!video_) return;
  if (keepSound_) {
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~static_cast<Uint32>(SDL_INIT_AUDIO));
    return;
  }
  SDL_Quit();
}

}  // namespace rt
