#include "runtime/backend/sdl/graphics.hpp"

namespace rt {

namespace {

FontTable readFonts(const std::filesystem::path& file, Log* log) {
  FontTable table;
  table.loadFile(file, log);
  return table;
}

LabelTable readLabels(const std::filesystem::path& file, Log* log) {
  LabelTable table;
  table.loadFile(file, log);
  return table;
}

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, const std::filesystem::path& assetDir, Log* log)
    : fontTable_(readFonts(assetDir / "fonts", log)),
      labels_(readLabels(assetDir / "labels", log)),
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
