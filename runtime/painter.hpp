#pragma once
// What an instance's drawing hooks write with. Every item takes the
// instance's depth; items of one instance keep the order they were drawn in.

#include <string>
#include <string_view>

#include "runtime/draw_list.hpp"

namespace rt {

class Instance;
class Manifest;

class Painter {
 public:
  Painter(std::vector<DrawItem>& out, const Instance& owner, const Manifest& manifest)
      : out_(out), owner_(owner), manifest_(manifest) {}

  /// The owner's current image, frame, scale and alpha at its position.
  void self();
  /// An image by name at a point (its origin there), optionally scaled.
  void image(const std::string& name, double frame, double x, double y, double xscale = 1,
             double yscale = 1, double alpha = 1);
  /// An image stretched to w × h with its top-left corner at (x, y).
  void stretched(const std::string& name, double frame, double x, double y, double w, double h,
                 double alpha = 1);
  /// A text with its top-left corner (or right / centre, by `align`) at (x, y).
  void text(double x, double y, std::string_view text, std::string_view font, Colour colour = kWhite,
            Align align = Align::Left);
  /// A number as the game draws numbers: whole ones without decimals, others with two.
  void number(double x, double y, double value, std::string_view font, Colour colour = kWhite,
              Align align = Align::Left);
  /// A filled box (the desktop advertising stand-in, placeholders).
  void box(double x, double y, double w, double h, Colour colour, double alpha = 1);

 private:
  DrawItem& add(DrawItem::Kind kind, double x, double y);
  std::vector<DrawItem>& out_;
  const Instance& owner_;
  const Manifest& manifest_;
};

}  // namespace rt
