#pragma once
// Everything that draws: the fonts and words tables, the open fonts, the
// text and picture textures, and the painters of the scene and of the
// advertising stand-in.

#include <filesystem>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/sdl/ad_card_view.hpp"
#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/image_cache.hpp"
#include "runtime/backend/sdl/label_composer.hpp"
#include "runtime/backend/sdl/scene_renderer.hpp"
#include "runtime/backend/sdl/text_cache.hpp"

struct SDL_Renderer;

namespace rt {

class Log;

class Graphics {
 public:
  /// Reads assets/fonts and assets/labels and draws assets/images with `renderer`.
  Graphics(SDL_Renderer* renderer, const std::filesystem::path& assetDir, Log* log);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  SceneRenderer& scene() { return scene_; }
  AdCardView& ads() { return ads_; }
  /// After each drawn frame: lets go of what is no longer drawn.
  void endFrame();
  /// Drops every texture (the renderer lost them).
  void clear();

 private:
  FontTable fontTable_;
  LabelTable labels_;
  FontBook fonts_;
  TextCache texts_;
  LabelComposer composer_;
  ImageCache images_;
  SceneRenderer scene_;
  AdCardView ads_;
};

}  // namespace rt
