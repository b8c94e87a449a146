/*
 * Turns an image, frame and scale into the number of a page bitmap, made on the first call and
 * found in entries_ while it is kept. On a miss, get looks for an art file, falls back to a
 * placeholder, and sends the page a text recipe for any box or words to draw. A hit or a new entry
 * is stamped with frame_, which endFrame advances before trimming, so endFrame has to follow each
 * drawn frame for the stamps to tell old bitmaps from new.
 */
#include "runtime/backend/web/web_images.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/backend/common/draw_geometry.hpp"
#include "runtime/backend/common/label_layout.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/common/picture_budget.hpp"
#include "runtime/backend/common/picture_recipe.hpp"
#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/backend/web/web_texts.hpp"
#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"
#include "runtime/text_out.hpp"
#include "runtime/text_split.hpp"

namespace rt {

namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr const char* kImageFolder = "images/";

// Text measured by the page's canvas in one family.
class PageMeasure : public TextMeasure {
 public:
  explicit PageMeasure(std::string family) : family_(std::move(family)) {}
  [[nodiscard]] double width(const std::string& text, int size) const override {
    // Empty text has no width, so the page is not asked to measure it.
    return text.empty() ? 0 : web::textWidth(family_, size, text);
  }
  [[nodiscard]] double lineHeight(int size) const override { return web::lineHeight(family_, size); }

 private:
  std::string family_;
};

// The words of a picture for the page: a line "family<TAB>px<TAB>#rrggbb",
// then a line "x<TAB>y<TAB>words" per line of words.
std::string wordsText(const std::string& family, const PlacedLabel& placed, Colour colour) {
  StringOut out;
  out << family << '\t' << placed.size << '\t' << formatColour(colour) << '\n';
  for (const PlacedLine& line : placed.lines) {
    out << formatNumber(std::round(line.x)) << '\t' << formatNumber(std::round(line.y)) << '\t' << line.text
        << '\n';
  }
  return out.str();
}

}  // namespace

WebImages::WebImages(const std::string& artList, const LabelTable& labels, WebTexts& texts, Log* log)
    : labels_(labels), texts_(texts), log_(log) {
  for (const std::string_view line : splitAt(artList, '\n')) {
    if (!line.empty()) art_.emplace(line);
  }
  if (art_.empty() && log_ != nullptr) log_->line("no art listed: every image is drawn as a placeholder");
}

int WebImages::get(const ImageInfo& image, int frame, double scale) {
  const int bucket = scale_bucket::forScale(scale, image.width, image.height);
  // The key holds the bucket and not the exact scale, so scales that fall in one bucket share a
  // bitmap.
  Key key{image.name, frame, bucket};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.id;
  }
  const double s = scale_bucket::scaleOf(bucket);
  // A small image at a small scale could round to nothing, so each side is at least one pixel: 10
  // wide at 0.04 gives 0.4, which rounds to 0 and becomes 1.
  const int w = std::max(1, static_cast<int>(std::lround(image.width * s)));
  const int h = std::max(1, static_cast<int>(std::lround(image.height * s)));
  std::string file;
  // An image that is not listed skips the search and the log line, and goes straight to the
  // placeholder because the file name stays empty.
  if (image.listed) {
    file = artFile(plateOf(image), frame, image.frames);
    if (file.empty() && log_ != nullptr)
      log_->once("no art for " + image.name + " yet: drawn as a placeholder");
  }
  std::string recipe;
  // Art that carries no words leaves the recipe empty, so the page gets just the file to draw.
  if (file.empty()) {
    recipe = placeholderWords(image, w, h, s);
  } else if (carriesWords(image)) {
    recipe = words(image, w, h, s);
  }
  const int id = nextId_++;
  web::makeImage(id, file.empty() ? std::string() : kImageFolder + file, w, h, s, recipe);
  // The cost counted against the budget is four bytes a pixel at the bitmap's own size: 100 by 50
  // counts as 20000.
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * kBytesPerPixel;
  entries_.emplace(std::move(key), Entry{id, bytes, frame_});
  bytes_ += bytes;
  return id;
}

void WebImages::endFrame() {
  ++frame_;
  // The counter has already moved on, so a bitmap drawn in the frame just finished has a stamp of
  // frame_ - 1. The callback makes the page let go of the bitmap behind an entry.
  trimToBudget(entries_, bytes_, kBudgetBytes, frame_, [](Entry& e) { web::dropImage(e.id); });
}

std::string WebImages::artFile(const std::string& name, int frame, int frames) const {
  // The first candidate that the build lists wins, so the order given by artFileNames decides
  // which file is preferred.
  for (const std::string& file : artFileNames(name, frame, frames)) {
    if (art_.contains(file)) return file;
  }
  return {};
}

std::string WebImages::words(const ImageInfo& image, int /*width*/, int /*height*/, double scale) const {
  const Label* label = labels_.find(image.name);
  if (label == nullptr) {
    if (log_ != nullptr) log_->once("no words for " + image.name + " in the labels");
    return {};
  }
  const Box natural = wordsBox(image, log_);
  // The words box and the start size are worked out in natural pixels and then scaled to the
  // bitmap: at 0.5, a start size of 24 becomes 12.
  const Box box{natural.left * scale, natural.top * scale, natural.right * scale, natural.bottom * scale};
  const double start = wordsStartSize(image, texts_.pixelSize(label->font, 1));
  const std::string family = texts_.family(label->font);
  const PlacedLabel placed = placeLabel(
      label->text, box, std::max(1, static_cast<int>(std::lround(start * scale))), PageMeasure(family));
  return wordsText(family, placed, label->colour);
}

// A placeholder: a first line "box<TAB>#rrggbb<TAB>alpha<TAB>edge", then its
// name as words (unless the image carries words of its own).
std::string WebImages::placeholderWords(const ImageInfo& image, int width, int height, double scale) const {
  StringOut out;
  // The edge scales with the picture but stays at least one pixel wide, and the ink colour follows
  // it as the last field.
  out << "box\t" << formatColour(placeholder::tint(image.name)) << '\t'
      << static_cast<int>(placeholder::kAlpha) << '\t'
      << std::max(1L, std::lround(placeholder::kEdge * scale)) << '\t' << formatColour(placeholder::kInk)
      << '\n';
  // When the label is missing, words returns nothing and the box line stands alone.
  if (carriesWords(image)) return out.str() + words(image, width, height, scale);
  const int size = std::max(1, static_cast<int>(std::lround(placeholder::kNameSize * scale)));
  const PlacedLabel placed =
      placeLabel(image.name, Box{0, 0, static_cast<double>(width), static_cast<double>(height)}, size,
                 PageMeasure(WebTexts::kStandInFamily));
  return out.str() + wordsText(WebTexts::kStandInFamily, placed, placeholder::kInk);
}

}  // namespace rt
