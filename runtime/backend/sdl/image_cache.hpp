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
//
// Before a frame is drawn, the renderer names what it will draw (`want`)
// and the missing pictures are rasterised together on the raster pool's
// threads (`makeWanted`); words, placeholders and textures are made on the
// drawing thread, smallest picture first, while the largest are still
// being rasterised.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/backend/sdl/raster_pool.hpp"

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

  /// A frame of an image to be drawn at `scale` pixels per natural pixel
  /// (made now if it was not wanted before).
  SDL_Texture* get(const ImageInfo& image, int frame, double scale);
  /// Notes that the coming frame draws this picture.
  void want(const ImageInfo& image, int frame, double scale);
  /// Makes every wanted picture that is missing, rasterising their art in
  /// parallel.
  void makeWanted();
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
  // A picture to make: the texture's key and size, its art file, and (once
  // rasterised) the plate, or why the art did not read.
  struct Job {
    Key key;
    const ImageInfo* image = nullptr;
    int frame = 0;
    int width = 0;
    int height = 0;
    double scale = 1;
    std::filesystem::path file;
    SDL_Surface* plate = nullptr;
    std::string error;
  };
  [[nodiscard]] Job plan(const ImageInfo& image, int frame, double scale) const;
  /// The art to a surface; touches nothing but the job (any thread).
  static void rasterise(Job& job);
  /// Placeholder, words and texture (the drawing thread).
  SDL_Texture* finish(Job& job);
  [[nodiscard]] std::filesystem::path artFile(const std::string& name, int frame, int frames) const;
  SDL_Surface* placeholder(int width, int height, double scale, const std::string& name, bool withName);
  void addWords(SDL_Surface* plate, const ImageInfo& image, double scale);

  SDL_Renderer* renderer_;
  std::filesystem::path imageDir_;
  const LabelTable& labels_;
  FontBook& fonts_;
  LabelComposer& composer_;
  Log* log_;
  std::map<Key, Entry> entries_;
  std::vector<Job> wanted_;
  RasterPool pool_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace rt
