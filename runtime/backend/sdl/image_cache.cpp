/*
 * Turns a picture request into a cached texture keyed by name, frame and scale bucket. A miss
 * becomes a Job that passes through plan, rasterise and finish: get runs all three at once on the
 * calling thread, while want only plans and makeWanted runs the rest for the whole batch. The Job
 * carries the plate surface from rasterise to finish, which frees it once the texture is made.
 * Each texture is stamped with frame_, which endFrame advances before trimming.
 */
#include "runtime/backend/sdl/image_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <system_error>
#include <vector>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/common/picture_budget.hpp"
#include "runtime/backend/common/picture_recipe.hpp"
#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/label_composer.hpp"
#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"

namespace rt {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr std::size_t kBytesPerPixel = 4;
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

// Jobs waiting in wanted_ stay, as they hold only plans and no texture.
void ImageCache::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  bytes_ = 0;
}

SDL_Texture* ImageCache::get(const ImageInfo& image, int frame, double scale) {
  const Key key{image.name, frame, bucketFor(scale, image.width, image.height)};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // When finish returns null nothing is stored, so the next call for this key tries again.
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
  // Taking the whole list leaves wanted_ empty, so a picture that fails here is not retried until
  // it is asked for again.
  jobs.swap(wanted_);
  // Smallest first: the helpers take the largest from the back meanwhile.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    // The product is taken in 64 bits: 50000 by 50000 is 2500000000, past the range of a 32-bit
    // int.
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
  // Only the address is kept, so the ImageInfo given to want must stay alive and in place until
  // makeWanted has run.
  job.image = &image;
  job.frame = frame;
  // The bucket's scale replaces the requested one, so requests that share a key get the same size.
  job.scale = bucketScale(bucket);
  // At scale 0.5 a width of 101 becomes 50.5 and rounds to 51; a side that rounds to 0 is kept at
  // 1.
  job.width = std::max(1, static_cast<int>(std::lround(image.width * job.scale)));
  job.height = std::max(1, static_cast<int>(std::lround(image.height * job.scale)));
  // For an unlisted image the file stays empty, so rasterise returns at once and finish draws a
  // placeholder without logging missing art.
  if (image.listed) {
    const std::string plate = plateOf(image);
    job.file = artFile(plate, frame, image.frames);
  }
  return job;
}

SDL_Texture* ImageCache::finish(Job& job) {
  const ImageInfo& image = *job.image;
  const bool words = carriesWords(image);
  // The job gives up its plate here; from now on this function must free the surface.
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
  // What was drawn in the frame just ended now has lastUsed equal to frame_ - 1.
  ++frame_;
  trimToBudget(entries_, bytes_, kBudgetBytes, frame_, [](Entry& e) { SDL_DestroyTexture(e.texture); });
}

// NAME_<frame>.svg for a frame, NAME.svg for a still; either stands in for
// the other when only it exists.
std::filesystem::path ImageCache::artFile(const std::string& name, int frame, int frames) const {
  // With an error code, exists answers false on a failure instead of throwing, and the next name
  // is tried.
  std::error_code ec;
  for (const std::string& file : artFileNames(name, frame, frames)) {
    if (std::filesystem::exists(imageDir_ / file, ec)) return imageDir_ / file;
  }
  return {};
}

void ImageCache::rasterise(Job& job) {
  if (job.file.empty()) return;
  SDL_RWops* rw = SDL_RWFromFile(job.file.c_str(), "rb");
  if (rw == nullptr) return;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, job.width, job.height);
  // The SVG loader leaves the stream open, whether or not it succeeds.
  SDL_RWclose(rw);
  if (raw == nullptr) {
    // Kept in the job for finish to log, since this may run on a pool thread.
    job.error = "cannot read " + job.file.string() + ": " + IMG_GetError();
    return;
  }
  // The art's viewBox is the manifest size, so the picture is the size asked
  // for; a drawing of another shape is fitted into it.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, job.width, job.height, 32, kFormat);
  if (out != nullptr) {
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    // Copies colour and alpha unchanged; blending onto the clear surface would darken soft edges,
    // a 200 at alpha 128 becoming about 100.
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
  const Colour tint = placeholder::tint(name);
  const int edge = std::max(1, static_cast<int>(std::lround(placeholder::kEdge * scale)));
  const Colour inkColour = placeholder::kInk;
  const Uint32 ink = SDL_MapRGBA(s->format, inkColour.r, inkColour.g, inkColour.b, 255);
  SDL_FillRect(s, nullptr, ink);
  // A 40 by 20 box with edge 2 leaves 36 by 16 inside; a box too small for that stays solid ink.
  SDL_Rect inside{edge, edge, width - 2 * edge, height - 2 * edge};
  if (inside.w > 0 && inside.h > 0)
    SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, tint.r, tint.g, tint.b, placeholder::kAlpha));
  if (withName) {
    const int size = std::max(1, static_cast<int>(std::lround(placeholder::kNameSize * scale)));
    composer_.compose(s, Box{0, 0, static_cast<double>(width), static_cast<double>(height)},
                      FontTable::kStandIn, size, placeholder::kInk, name);
  }
  return s;
}

void ImageCache::addWords(SDL_Surface* plate, const ImageInfo& image, double scale) {
  const Label* label = labels_.find(image.name);
  if (label == nullptr) {
    if (log_ != nullptr) log_->once("no words for " + image.name + " in the labels");
    return;
  }
  Box box = wordsBox(image, log_);
  // From manifest pixels to plate pixels, as the plate was made at this scale.
  box = Box{box.left * scale, box.top * scale, box.right * scale, box.bottom * scale};
  const double start = wordsStartSize(image, fonts_.baseSize(label->font));
  composer_.compose(plate, box, label->font, std::max(1, static_cast<int>(std::lround(start * scale))),
                    label->colour, label->text);
}

}  // namespace rt
