#pragma once
// The game's pictures as the page's bitmaps, made at the size they are
// drawn. Art is an SVG per image (images/NAME.svg) or per frame
// (NAME_<frame>.svg), which the browser decodes and the page draws at the
// image's manifest size times a scale bucket (draw_geometry.hpp); an image
// that carries words gets them composed onto its plate, placed here with
// the desktop's layout and measured by the page's canvas. An image without
// art is a tinted placeholder box. Bitmaps are numbered for the drawing
// commands and kept while drawn; past kBudgetBytes the least recently
// drawn go.
//
// The build lists the art files it serves (`assets/art`, one file name a
// line), so no request is made for a file that is not there.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "runtime/backend/common/label_table.hpp"

namespace rt {

class Log;
class WebTexts;
struct ImageInfo;

class WebImages {
 public:
  static constexpr std::size_t kBudgetBytes = 64u << 20;

  WebImages(const std::string& artList, const LabelTable& labels, WebTexts& texts, Log* log);

  /// The bitmap of a frame of an image drawn at `scale` pixels per natural pixel.
  int get(const ImageInfo& image, int frame, double scale);
  /// After each drawn frame: keeps the bitmaps within the budget.
  void endFrame();
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<std::string, int, int>;  // name, frame, bucket
  struct Entry {
    int id = 0;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };
  [[nodiscard]] std::string artFile(const std::string& name, int frame, int frames) const;
  [[nodiscard]] std::string words(const ImageInfo& image, int width, int height, double scale) const;
  [[nodiscard]] std::string placeholderWords(const ImageInfo& image, int width, int height,
                                             double scale) const;

  std::set<std::string> art_;
  const LabelTable& labels_;
  WebTexts& texts_;
  Log* log_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  int nextId_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace rt
