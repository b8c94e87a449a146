#pragma once
// What a frame draws, as plain data. The game fills it; backends render it
// and tests read it.

#include <string>
#include <vector>

#include "runtime/types.hpp"

namespace rt {

struct ImageInfo;

struct DrawItem {
  enum class Kind { Image, Text, Rect };
  Kind kind = Kind::Image;
  double depth = 0;
  double x = 0;
  double y = 0;
  // Images: the picture, its frame, its scale; a stretched image has a
  // width and height and is drawn from its top-left corner.
  const ImageInfo* image = nullptr;
  int frame = 0;
  double xscale = 1;
  double yscale = 1;
  double width = 0;
  double height = 0;
  bool stretched = false;
  double alpha = 1;
  // Texts and filled boxes.
  std::string text;
  std::string font;
  Colour colour = kWhite;
  Align align = Align::Left;
};

struct LayerDraw {
  std::string name;
  const ImageInfo* image = nullptr;
  double offsetX = 0;
};

struct DrawList {
  std::vector<LayerDraw> layers;
  std::vector<DrawItem> world;
  std::vector<DrawItem> overlay;
  double viewX = 0;
  double viewY = 0;
  double viewWidth = kViewWidth;
  double viewHeight = kViewHeight;
  double sceneWidth = kViewWidth;
  double sceneHeight = kViewHeight;
  double overlayWidth = kViewWidth;
  double overlayHeight = kViewHeight;

  void clear() {
    layers.clear();
    world.clear();
    overlay.clear();
  }
};

}  // namespace rt
