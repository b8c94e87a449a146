/*
 * Turns drawing calls into items at the end of a shared list. Each item starts in add, which sets
 * its kind, position and the owner's depth; the caller fills in the rest through the returned
 * reference. That must happen before another item is appended, since a growing vector can move its
 * elements.
 */
#include "runtime/painter.hpp"

#include <cmath>

#include "runtime/instance.hpp"
#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"

namespace rt {

DrawItem& Painter::add(DrawItem::Kind kind, double x, double y) {
  DrawItem& item = out_.emplace_back();
  item.kind = kind;
  item.depth = owner_.depth();
  item.x = x;
  item.y = y;
  return item;
}

void Painter::self() {
  if (owner_.image() == nullptr) return;
  DrawItem& item = add(DrawItem::Kind::Image, owner_.x(), owner_.y());
  item.image = owner_.image();
  // Rounded down but not wrapped to the frame count, unlike in image().
  item.frame = static_cast<int>(std::floor(owner_.frame()));
  item.xscale = owner_.xscale();
  item.yscale = owner_.yscale();
  item.alpha = owner_.alpha();
}

void Painter::image(const std::string& name, double frame, double x, double y, double xscale, double yscale,
                    double alpha) {
  DrawItem& item = add(DrawItem::Kind::Image, x, y);
  item.image = manifest_.image(name);
  // At least 1, because the next line divides by it.
  int frames = item.image->frames > 0 ? item.image->frames : 1;
  // Wraps in both directions: with 4 frames, 5.7 becomes 5 and then 1, while -1 has 4 added and
  // becomes 3.
  item.frame = ((static_cast<int>(std::floor(frame)) % frames) + frames) % frames;
  item.xscale = xscale;
  item.yscale = yscale;
  item.alpha = alpha;
}

void Painter::stretched(const std::string& name, double frame, double x, double y, double w, double h,
                        double alpha) {
  image(name, frame, x, y, 1, 1, alpha);
  // image() has just appended its item, so the last one is the one to stretch.
  DrawItem& item = out_.back();
  item.stretched = true;
  item.width = w;
  item.height = h;
}

void Painter::text(double x, double y, std::string_view text, std::string_view font, Colour colour,
                   Align align) {
  DrawItem& item = add(DrawItem::Kind::Text, x, y);
  item.text = std::string(text);
  item.font = std::string(font);
  item.colour = colour;
  item.align = align;
}

void Painter::number(double x, double y, double value, std::string_view font, Colour colour, Align align) {
  text(x, y, drawnNumber(value), font, colour, align);
}

void Painter::box(double x, double y, double w, double h, Colour colour, double alpha) {
  DrawItem& item = add(DrawItem::Kind::Rect, x, y);
  item.width = w;
  item.height = h;
  item.colour = colour;
  item.alpha = alpha;
}

}  // namespace rt
