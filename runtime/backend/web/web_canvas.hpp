#pragma once
// One frame's drawing as a list of numbers the page walks in a single call
// (few calls across the wasm boundary): the draw lists through the
// letterbox, then the advertising stand-in over them, in canvas pixels.
//
// The list starts with a header (canvas width, height, the sound's tick),
// then commands, each an opcode and its numbers:
//   kImage  bitmap x y w h alpha flip(1: across, 2: down)
//   kText   text x y alpha            (x is the anchor of the text's align)
//   kFill   x y w h r g b a           (a: 0–1)
//   kEdge   x y w h r g b a           (a one-pixel outline inside the box)
//   kClip   x y w h / kUnclip
//   kSide   ex ey ew eh  sx sy sw sh  cells vertical
//           (a spare side: the picture's edge strip e shrunk to `cells`
//           cells along it, a row of them when vertical, and stretched
//           over the side s; the bands that darken it follow as kFill)

#include <string>
#include <vector>

#include "runtime/backend/common/ad_cards.hpp"
#include "runtime/backend/common/draw_geometry.hpp"
#include "runtime/backend/common/letterbox.hpp"
#include "runtime/draw_list.hpp"

namespace rt {

class DesktopAds;
class WebImages;
class WebTexts;

class WebCanvas : public CardPainter {
 public:
  enum Op { kImage = 1, kText = 2, kFill = 3, kEdge = 4, kClip = 5, kUnclip = 6, kSide = 7 };
  static constexpr int kHeaderSize = 3;

  WebCanvas(WebImages& images, WebTexts& texts) : images_(images), texts_(texts) {}

  /// Starts a frame on a canvas of w × h pixels.
  void begin(int width, int height, int soundTick);
  void scene(const DrawList& list, const Letterbox& box);
  void ads(const DesktopAds& ads, int width, int height, const std::string& language);
  /// The frame's numbers.
  [[nodiscard]] const std::vector<float>& commands() const { return out_; }

  void fill(const Box& box, CardColour colour) override;
  void outline(const Box& box, CardColour colour) override;
  void centredText(const std::string& text, double centreX, double top, double size, Colour ink) override;

 private:
  void item(const DrawItem& item, const DrawSpace& space);
  void image(const DrawItem& item, const DrawSpace& space);
  void text(const DrawItem& item, const DrawSpace& space);
  void box(Op op, double x, double y, double w, double h, Colour c, double alpha);
  void put(std::initializer_list<double> values);

  WebImages& images_;
  WebTexts& texts_;
  std::vector<float> out_;
  double clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
};

}  // namespace rt
