/*
 * Opens an SDL window with a renderer, owns both until it is destroyed, and switches it in and out
 * of fullscreen. open first settles which renderer SDL should prefer and how large the window may
 * be, then creates the window and its renderer, undoing the first if the second fails. The other
 * methods ask SDL for the current state, so only the size to return to after fullscreen is
 * remembered here.
 */
#include "runtime/backend/sdl/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "runtime/types.hpp"

namespace rt {

namespace {

constexpr const char* kTitle = "Nevoria";
constexpr const char* kRenderNodeDir = "/dev/dri";
constexpr const char* kRenderNodePrefix = "renderD";

// 16:9 at the default size, or smaller to fit the desktop.
void initialSize(int& w, int& h) {
  w = Window::kDefaultWidth;
  h = Window::kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The tighter side decides, which keeps the shape: a usable desktop of 1366 × 728 allows 0.96
  // across and 0.91 down, so the window becomes 1164 × 655.
  const double fit =
      std::min({1.0, usable.w * Window::kDesktopShare / w, usable.h * Window::kDesktopShare / h});
  // The minimum wins over the desktop share.
  w = std::max(Window::kMinWidth, static_cast<int>(w * fit));
  h = std::max(Window::kMinHeight, static_cast<int>(h * fit));
}

// A machine with a graphics card has a DRI render node.
bool hasRenderNode() {
  std::error_code ec;
  // With the error code given, a folder that is missing or cannot be read yields an empty
  // iteration instead of an exception, and the answer is no.
  const std::filesystem::directory_iterator nodes(kRenderNodeDir, ec);
  return std::any_of(begin(nodes), end(nodes), [](const std::filesystem::directory_entry& entry) {
    return entry.path().filename().string().rfind(kRenderNodePrefix, 0) == 0;
  });
}

// Without a graphics card the GL stack is a software rasteriser, and SDL's
// own software renderer draws the game's 2D picture with a fraction of its
// start-up time and memory. SDL_RENDER_DRIVER in the environment still wins.
void chooseRenderer() {
  if (hasRenderNode()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
  // SDL reads these hints while it creates the window and renderer, so they have to be set first.
  chooseRenderer();
  int w = 0, h = 0;
  initialSize(w, h);
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  const Uint32 sync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
  // The second try also drops the vsync request.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    // The message is copied before the window is destroyed, since a later SDL call may replace it.
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::pointSize(int& w, int& h) const {
  SDL_GetWindowSize(window_, &w, &h);
}

void Window::outputSize(int& w, int& h) const {
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) pointSize(w, h);
}

bool Window::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the mode setFullscreen
  // uses.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool on) {
  // Asking for fullscreen twice would otherwise overwrite the remembered window size with the
  // desktop's.
  if (on == fullscreen()) return;
  if (on) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // Both are 0 until fullscreen has been entered through this method; then there is no size to
  // give back.
  if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

bool Window::savePng(const std::filesystem::path& file, std::string& error) const {
  int w = 0, h = 0;
  outputSize(w, h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (shot == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // The surface and the read use the same pixel format, and the pitch tells SDL how far apart the
  // surface's rows lie.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) error = SDL_GetError();
  if (ok && IMG_SavePNG(shot, file.c_str()) != 0) {
    error = IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return "unknown";
  return info.name;
}

}  // namespace rt
