#pragma once
// The game's pictures as textures, made at the size the window shows them.
//
// Art is an SVG per image (assets/images/NAME.svg) or per frame
// (NAME_<frame>.svg), rasterised at the image's manifest size times a scale
// bucket (quarter octaves, so a texture is never much larger than it is
// drawn, nor blurred by enlarging). An image that carries words gets them
// composed onto its plate (its own SVG or `plate=`'s). An image without art
// yet is a labelled placeholder box of its manifest size. Textures are
// kept while drawn; past kBudgetBytes the least recently drawn go.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "runtime/backend/common/draw_geometry.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rt {

class FontBook;
class LabelComposer;
class LabelTable;
class Log;
struct ImageInfo;

class ImageCache {
 public:
  static constexpr std::size_t kBudgetBytes = 64u << 20;
  static constexpr int kBucketsPerOctave = scale_bucket::kPerOctave;
  static constexpr int kMinBucket = scale_bucket::kMin;
  static constexpr int kMaxBucket = scale_bucket::kMax;
  static constexpr double kMaxTextureSide = scale_bucket::kMaxSide;

  ImageCache(SDL_Renderer* renderer, std::filesystem::path imageDir, const LabelTable& labels,
             FontBook& fonts, LabelComposer& composer, Log* log);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  /// The bucket for drawing an image of natural size w × h at `scale`
  /// pixels per natural pixel: the smallest at least that large, within
  /// the limits of a texture.
  static int bucketFor(double scale, double naturalWidth, double naturalHeight) {
    return scale_bucket::forScale(scale, naturalWidth, naturalHeight);
  }
  static double bucketScale(int bucket) { return scale_bucket::scaleOf(bucket); }

  /// A frame of an image to be drawn at `scale` pixels per natural pixel.
  SDL_Texture* get(const ImageInfo& image, int frame, double scale);
  /// After each drawn frame: keeps the textures within the budget.
  void endFrame();
  void clear();
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<std::string, int, int>;  // name, frame, bucket
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };
  SDL_Surface* make(const ImageInfo& image, int frame, int width, int height, double scale);
  [[nodiscard]] std::filesystem::path artFile(const std::string& name, int frame, int frames) const;
  SDL_Surface* loadSvg(const std::filesystem::path& file, int width, int height);
  SDL_Surface* placeholder(int width, int height, double scale, const std::string& name, bool withName);
  void addWords(SDL_Surface* plate, const ImageInfo& image, double scale);

  SDL_Renderer* renderer_;
  std::filesystem::path imageDir_;
  const LabelTable& labels_;
  FontBook& fonts_;
  LabelComposer& composer_;
  Log* log_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace rt
