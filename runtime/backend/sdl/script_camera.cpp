/*
 * Keeps a surface, a software renderer on it and the drawing kit from one shot to the next.
 * shoot() first has ready() check them against the wanted size, then draws the scene, lays the
 * advertising over it and writes the surface out.
 */
#include "runtime/backend/sdl/script_camera.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/backend/sdl/graphics.hpp"
#include "runtime/backend/common/letterbox.hpp"

namespace rt {

ScriptCamera::ScriptCamera(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

ScriptCamera::~ScriptCamera() {
  close();
  if (images_ != 0) IMG_Quit();
  if (fonts_) TTF_Quit();
}

// Taken down in reverse order of making: the kit uses the renderer, and the renderer draws into
// the surface. Clearing the pointers lets close() run again and makes ready() build anew.
void ScriptCamera::close() {
  graphics_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool ScriptCamera::ready(int width, int height, Log* log, std::string& error) {
  if (surface_ != nullptr && surface_->w == width && surface_->h == height) return true;
  close();
  if (!fonts_) {
    if (TTF_Init() != 0)
      return error = std::string("cannot start the font renderer: ") + TTF_GetError(), false;
    fonts_ = true;
  }
  if (images_ == 0) images_ = IMG_Init(IMG_INIT_PNG);
  // The window's smoothing, so pictures scale as they do there.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Also catches a surface that could not be made, since renderer_ is then still null from
  // close().
  if (renderer_ == nullptr) {
    error = std::string("cannot draw a picture of ") + std::to_string(width) + " × " +
            std::to_string(height) + ": " + SDL_GetError();
    close();
    return false;
  }
  // A new renderer does not blend filled shapes, so translucent boxes would come out solid.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  graphics_ = std::make_unique<Graphics>(renderer_, assetDir_, log);
  return true;
}

bool ScriptCamera::shoot(HeadlessHost& host, const std::filesystem::path& file, std::string& error) {
  const int w = host.device.displayWidth, h = host.device.displayHeight;
  if (!ready(w, h, host.log.get(), error)) return false;
  graphics_->scene().draw(host.engine().drawList(), Letterbox::fit(w, h));
  // A video shot headless has just opened: its countdown reads in full.
  graphics_->ads().draw(host.ads, DesktopAds::kVideoFrames, w, h, host.device.language);
  graphics_->endFrame();
  // SDL may still hold queued drawing; it has to reach the surface before the pixels are saved.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) return error = IMG_GetError(), false;
  return true;
}

}  // namespace rt
