/*
 * Works out what to draw for an image from its name and attributes: art file names in order of
 * preference, a placeholder colour, the plate to use, and the box and starting size of its words.
 * Where an attribute is absent or does not read, a default takes its place.
 */
#include "runtime/backend/common/picture_recipe.hpp"

#include <vector>

#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"
#include "runtime/text_split.hpp"

namespace rt {

namespace {

// Parses "X,Y,W,H" (a comma may end it).
bool parseBox(const std::string& text, Box& out) {
  std::vector<double> v;
  for (const std::string_view part : piecesEndedBy(text, ',')) {
    auto n = parseNumber(part);
    if (!n) return false;
    v.push_back(*n);
  }
  // The box is written only after this test, so a failed parse leaves the caller's default intact.
  // "10,20,100,30" becomes the corners 10,20 and 110,50.
  if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) return false;
  out = Box{v[0], v[1], v[0] + v[2], v[1] + v[3]};
  return true;
}

}  // namespace

Colour placeholder::tint(const std::string& name) {
  // FNV-1a over the bytes of the name, so a name has the same tint on every run.
  std::uint32_t h = 2166136261U;
  for (unsigned char c : name) h = (h ^ c) * 16777619U;
  // Seven bits of the hash add 0 to 127 to kTintBase, which must not exceed 128 or the channel
  // wraps.
  const auto part = [&](int shift) { return static_cast<std::uint8_t>(kTintBase + ((h >> shift) & 0x7f)); };
  return Colour{part(0), part(8), part(16)};
}

std::array<std::string, 2> artFileNames(const std::string& name, int frame, int frames) {
  std::string framed = name + "_" + std::to_string(frame) + ".svg";
  std::string still = name + ".svg";
  // Frame 2 of 3 of "cat" gives cat_2.svg, then cat.svg; an image of one frame has the plain name
  // first.
  if (frames > 1) return {std::move(framed), std::move(still)};
  return {std::move(still), std::move(framed)};
}

std::string imageAttr(const ImageInfo& image, const std::string& key) {
  auto it = image.attrs.find(key);
  return it == image.attrs.end() ? std::string() : it->second;
}

bool carriesWords(const ImageInfo& image) {
  return imageAttr(image, "label") == "1";
}

std::string plateOf(const ImageInfo& image) {
  const std::string plate = imageAttr(image, "plate");
  return plate.empty() ? image.name : plate;
}

Box wordsBox(const ImageInfo& image, Log* log) {
  Box box{0, 0, image.width, image.height};
  if (const std::string tb = imageAttr(image, "textbox");
      !tb.empty() && !parseBox(tb, box) && log != nullptr) {
    log->once("bad textbox of " + image.name + ": " + tb);
  }
  return box;
}

double wordsStartSize(const ImageInfo& image, double fontSize) {
  if (auto size = parseNumber(imageAttr(image, "labelsize")); size && *size > 0) return *size;
  return fontSize;
}

}  // namespace rt
