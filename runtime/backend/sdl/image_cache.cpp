#include "runtime/backend/sdl/image_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <system_error>
#include <vector>

#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/font_table.hpp"
#include "runtime/backend/sdl/label_composer.hpp"
#include "runtime/backend/sdl/label_table.hpp"
#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"

namespace rt {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr std::size_t kBytesPerPixel = 4;
// The placeholder: a tinted box with a dark edge and the image's name.
constexpr Uint8 kPlaceholderAlpha = 215;
constexpr Uint8 kPlaceholderTintBase = 110;
constexpr double kPlaceholderEdge = 2;
constexpr int kPlaceholderNameSize = 14;
constexpr Colour kPlaceholderInk{20, 20, 28};

// Parses "X,Y,W,H".
bool parseBox(const std::string& text, Box& out) {
  std::vector<double> v;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    auto n = parseNumber(part);
    if (!n) return false;
    v.push_back(*n);
  }
  if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) return false;
  out = Box{v[0], v[1], v[0] + v[2], v[1] + v[3]};
  return true;
}

std::string attr(const ImageInfo& image, const std::string& key) {
  auto it = image.attrs.find(key);
  return it == image.attrs.end() ? std::string() : it->second;
}

// A steady tint from the name, so the same placeholder always looks the same.
SDL_Color tintOf(const std::string& name) {
  std::uint32_t h = 2166136261U;
  for (unsigned char c : name) h = (h ^ c) * 16777619U;
  const auto part = [&](int shift) {
    return static_cast<Uint8>(kPlaceholderTintBase + ((h >> shift) & 0x7f));
  };
  return SDL_Color{part(0), part(8), part(16), kPlaceholderAlpha};
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path imageDir, const LabelTable& labels,
                       FontBook& fonts, LabelComposer& composer, Log* log)
    : renderer_(renderer),
      imageDir_(std::move(imageDir)),
      labels_(labels),
      fonts_(fonts),
      composer_(composer),
      log_(log) {}

ImageCache::~ImageCache() {
  clear();
}

void ImageCache::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  bytes_ = 0;
}

int ImageCache::bucketFor(double scale, double naturalWidth, double naturalHeight) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  // A hair's tolerance, so that a scale of exactly a bucket is that bucket.
  constexpr double kTolerance = 1e-9;
  int bucket = static_cast<int>(std::ceil(std::log2(scale) * kBucketsPerOctave - kTolerance));
  bucket = std::clamp(bucket, kMinBucket, kMaxBucket);
  const double side = std::max(naturalWidth, naturalHeight);
  while (bucket > kMinBucket && side * bucketScale(bucket) > kMaxTextureSide) --bucket;
  return bucket;
}

double ImageCache::bucketScale(int bucket) {
  return std::exp2(static_cast<double>(bucket) / kBucketsPerOctave);
}

SDL_Texture* ImageCache::get(const ImageInfo& image, int frame, double scale) {
  const Key key{image.name, frame, bucketFor(scale, image.width, image.height)};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  Job job = plan(image, frame, scale);
  rasterise(job);
  return finish(job);
}

void ImageCache::want(const ImageInfo& image, int frame, double scale) {
  const Key key{image.name, frame, bucketFor(scale, image.width, image.height)};
  if (entries_.contains(key)) return;
  if (std::any_of(wanted_.begin(), wanted_.end(), [&](const Job& j) { return j.key == key; })) return;
  wanted_.push_back(plan(image, frame, scale));
}

void ImageCache::makeWanted() {
  std::vector<Job> jobs;
  jobs.swap(wanted_);
  // Smallest first: the helpers take the largest from the back meanwhile.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return static_cast<std::int64_t>(a.width) * a.height < static_cast<std::int64_t>(b.width) * b.height;
  });
  pool_.run(
      jobs.size(), [&jobs](std::size_t i) { rasterise(jobs[i]); },
      [this, &jobs](std::size_t i) { finish(jobs[i]); });
}

ImageCache::Job ImageCache::plan(const ImageInfo& image, int frame, double scale) const {
  Job job;
  const int bucket = bucketFor(scale, image.width, image.height);
  job.key = Key{image.name, frame, bucket};
  job.image = &image;
  job.frame = frame;
  job.scale = bucketScale(bucket);
  job.width = std::max(1, static_cast<int>(std::lround(image.width * job.scale)));
  job.height = std::max(1, static_cast<int>(std::lround(image.height * job.scale)));
  if (image.listed) {
    const std::string plate = attr(image, "plate").empty() ? image.name : attr(image, "plate");
    job.file = artFile(plate, frame, image.frames);
  }
  return job;
}

SDL_Texture* ImageCache::finish(Job& job) {
  const ImageInfo& image = *job.image;
  const bool words = attr(image, "label") == "1";
  SDL_Surface* surface = job.plate;
  job.plate = nullptr;
  if (!job.error.empty() && log_ != nullptr) log_->once(job.error);
  if (surface == nullptr && image.listed && log_ != nullptr)
    log_->once("no art for " + image.name + " yet: drawn as a placeholder");
  if (surface == nullptr) surface = placeholder(job.width, job.height, job.scale, image.name, !words);
  if (surface == nullptr) return nullptr;
  if (words) addWords(surface, image, job.scale);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    if (log_ != nullptr) log_->once("cannot make a texture of " + image.name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const std::size_t bytes =
      static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height) * kBytesPerPixel;
  entries_.emplace(job.key, Entry{texture, bytes, frame_});
  bytes_ += bytes;
  return texture;
}

void ImageCache::endFrame() {
  ++frame_;
  if (bytes_ <= kBudgetBytes) return;
  std::vector<std::map<Key, Entry>::iterator> old;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->second.lastUsed < frame_ - 1) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : old) {
    if (bytes_ <= kBudgetBytes) break;
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

// NAME_<frame>.svg for a frame, NAME.svg for a still; either stands in for
// the other when only it exists.
std::filesystem::path ImageCache::artFile(const std::string& name, int frame, int frames) const {
  const std::filesystem::path framed = imageDir_ / (name + "_" + std::to_string(frame) + ".svg");
  const std::filesystem::path still = imageDir_ / (name + ".svg");
  std::error_code ec;
  for (const auto& file : frames > 1 ? std::vector{framed, still} : std::vector{still, framed}) {
    if (std::filesystem::exists(file, ec)) return file;
  }
  return {};
}

void ImageCache::rasterise(Job& job) {
  if (job.file.empty()) return;
  SDL_RWops* rw = SDL_RWFromFile(job.file.c_str(), "rb");
  if (rw == nullptr) return;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, job.width, job.height);
  SDL_RWclose(rw);
  if (raw == nullptr) {
    job.error = "cannot read " + job.file.string() + ": " + IMG_GetError();
    return;
  }
  // The art's viewBox is the manifest size, so the picture is the size asked
  // for; a drawing of another shape is fitted into it.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, job.width, job.height, 32, kFormat);
  if (out != nullptr) {
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
    // The rasteriser rounds its size up: a pixel over is cut, not rescaled.
    if (std::abs(raw->w - job.width) <= 1 && std::abs(raw->h - job.height) <= 1) {
      SDL_BlitSurface(raw, nullptr, out, nullptr);
    } else {
      SDL_BlitScaled(raw, nullptr, out, nullptr);
    }
  }
  SDL_FreeSurface(raw);
  job.plate = out;
}

SDL_Surface* ImageCache::placeholder(int width, int height, double scale, const std::string& name,
                                     bool withName) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
  if (s == nullptr) return nullptr;
  const SDL_Color tint = tintOf(name);
  const int edge = std::max(1, static_cast<int>(std::lround(kPlaceholderEdge * scale)));
  const Uint32 ink = SDL_MapRGBA(s->format, kPlaceholderInk.r, kPlaceholderInk.g, kPlaceholderInk.b, 255);
  SDL_FillRect(s, nullptr, ink);
  SDL_Rect inside{edge, edge, width - 2 * edge, height - 2 * edge};
  if (inside.w > 0 && inside.h > 0)
    SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, tint.r, tint.g, tint.b, tint.a));
  if (withName) {
    const int size = std::max(1, static_cast<int>(std::lround(kPlaceholderNameSize * scale)));
    composer_.compose(s, Box{0, 0, static_cast<double>(width), static_cast<double>(height)},
                      FontTable::kStandIn, size, kPlaceholderInk, name);
  }
  return s;
}

void ImageCache::addWords(SDL_Surface* plate, const ImageInfo& image, double scale) {
  const Label* label = labels_.find(image.name);
  if (label == nullptr) {
    if (log_ != nullptr) log_->once("no words for " + image.name + " in the labels");
    return;
  }
  Box box{0, 0, image.width, image.height};
  if (const std::string tb = attr(image, "textbox"); !tb.empty() && !parseBox(tb, box) && log_ != nullptr) {
    log_->once("bad textbox of " + image.name + ": " + tb);
  }
  box = Box{box.left * scale, box.top * scale, box.right * scale, box.bottom * scale};
  double start = fonts_.baseSize(label->font);
  if (auto size = parseNumber(attr(image, "labelsize")); size && *size > 0) start = *size;
  composer_.compose(plate, box, label->font, std::max(1, static_cast<int>(std::lround(start * scale))),
                    label->colour, label->text);
}

}  // namespace rt
