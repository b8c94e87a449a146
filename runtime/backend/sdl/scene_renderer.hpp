#pragma once
// Draws a frame's draw lists into the window through the letterbox: the
// background layers tiled across the view, the world items through the
// view, then the overlay items in the overlay's own coordinates, all
// clipped to the picture. Where the window has spare sides, the picture is
// drawn into a texture first and its edge, blurred and darkened, fills them.

#include "runtime/backend/common/draw_geometry.hpp"
#include "runtime/backend/common/letterbox.hpp"
#include "runtime/draw_list.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class FontBook;
class ImageCache;
class TextCache;
struct ImageInfo;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts, FontBook& fonts)
      : renderer_(renderer), images_(images), texts_(texts), fonts_(fonts) {}
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();
  /// Draws the frame; the pictures it needs are made first, together.
  void draw(const DrawList& list, const Letterbox& box);

 private:
  using Space = DrawSpace;
  /// Walks the frame: drawing it, or only naming its pictures to the cache.
  void walk(const DrawList& list, const Letterbox& box);
  /// The picture to draw, or nothing while only naming them.
  SDL_Texture* picture(const ImageInfo& image, int frame, double scale);
  void drawLayer(const LayerDraw& layer, const DrawList& list, const Space& world);
  void drawItem(const DrawItem& item, const Space& space);
  void drawImage(const DrawItem& item, const Space& space);
  void drawText(const DrawItem& item, const Space& space);
  void drawBox(const DrawItem& item, const Space& space);
  /// The texture the picture is drawn into, of w × h; null where the
  /// renderer cannot draw into textures.
  SDL_Texture* frameTexture(int w, int h);
  /// The spare sides: each filled from the picture's edge in `frame`.
  void drawSides(SDL_Texture* frame, const Letterbox& box);

  SDL_Renderer* renderer_;
  ImageCache& images_;
  TextCache& texts_;
  FontBook& fonts_;
  bool naming_ = false;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* edge_ = nullptr;  // the blurred edge of one side
  int frameW_ = 0, frameH_ = 0, edgeW_ = 0, edgeH_ = 0;
  double clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
};

}  // namespace rt
