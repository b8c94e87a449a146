/*
 * Owns the drawing parts and passes frame ends and texture loss on to the picture and text caches.
 */
#include "runtime/backend/sdl/graphics.hpp"

namespace rt {

// Members are built in declaration order, so each one is ready before a later member takes it.
Graphics::Graphics(SDL_Renderer* renderer, const std::filesystem::path& assetDir, Log* log)
    : fontTable_(FontTable::read(assetDir / "fonts", log)),
      labels_(LabelTable::read(assetDir / "labels", log)),
      fonts_(fontTable_, log),
      texts_(renderer, fonts_),
      composer_(fonts_),
      images_(renderer, assetDir / "images", labels_, fonts_, composer_, log),
      scene_(renderer, images_, texts_, fonts_),
      ads_(renderer, texts_) {}

void Graphics::endFrame() {
  images_.endFrame();
  texts_.endFrame();
}

void Graphics::clear() {
  images_.clear();
  texts_.clear();
}

}  // namespace rt
