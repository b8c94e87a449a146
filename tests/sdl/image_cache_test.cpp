// Pictures made at the size the window needs: SVG art rasterised, words
// composed onto their plates, and a labelled placeholder for an image
// without art. Drawn with SDL's software renderer, no window needed.

#include "runtime/backend/sdl/image_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/label_composer.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/log.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

// Works out first how a drawing scale becomes a size step, then exercises a cache whose renderer
// draws into a plain surface, so that results can be read back as pixels. A cache test writes SVG
// files into a temporary folder, adds manifest lines, asks for a texture by image, frame and
// scale, and copies it to that surface to learn its size and colour. The last test names the
// pictures ahead and makes them in one batch. Fonts, labels, manifest and cache share one log, so
// a test can also check what was reported and how often.
TEST(ImageCacheBuckets, AreTheSmallestQuarterOctaveAtLeastAsLargeAsNeeded) {
  struct Case {
    double scale;
    int bucket;
  };
  // Four steps double the size, so a bucket is 4·log2(scale) rounded up: 1.2 gives 1.05 and so 2,
  // 0.3 gives -6.95 and so -6. Extreme scales stop at the two limits, and zero or a negative scale
  // counts as natural size, bucket 0.
  for (Case c : {Case{1, 0}, Case{1.0000001, 1}, Case{1.2, 2}, Case{1.4142, 2}, Case{2, 4}, Case{0.5, -4},
                 Case{0.3, -6}, Case{1e-9, ImageCache::kMinBucket}, Case{1000, ImageCache::kMaxBucket},
                 Case{0, 0}, Case{-3, 0}}) {
    SCOPED_TRACE(c.scale);
    const int b = ImageCache::bucketFor(c.scale, 100, 100);
    EXPECT_EQ(b, c.bucket);
    // Only scales between the limits can promise a texture at least as large as needed; 1000 is
    // cut down to the top bucket. The 1e-9 allows for rounding where the scale is exactly a step.
    if (c.scale >= 1e-3 && c.scale <= 8) {
      EXPECT_GE(ImageCache::bucketScale(b), c.scale - 1e-9);
    }
  }
  // A texture never grows past what a renderer can hold.
  EXPECT_LE(900 * ImageCache::bucketScale(ImageCache::bucketFor(8, 900, 506)), ImageCache::kMaxTextureSide);
}

class ImageCacheTest : public ::testing::Test {
 protected:
  // Must hold the largest texture a test reads back, 160 by 80 in the words test; look() would
  // find nothing past the edge.
  static constexpr int kTargetSide = 256;
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    // Four bytes a pixel, because look() and the words test read the surface as an array of
    // Uint32.
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kTargetSide, kTargetSide, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    std::filesystem::create_directories(images_);
    fonts_.loadText("fWinter\t" + std::string(FontTable::kFallbackFile) + "\t19\n", &log_);
    labels_.loadText("sprWords\tfWinter\t#00ff00\tGO GO GO\n", &log_);
    // Built in order of need: the composer is given the book, and the cache is given both of them
    // and the renderer.
    book_ = std::make_unique<FontBook>(fonts_, &log_);
    composer_ = std::make_unique<LabelComposer>(*book_);
    cache_ = std::make_unique<ImageCache>(renderer_, images_, labels_, *book_, *composer_, &log_);
  }
  void TearDown() override {
    // Taken down in reverse, so the cache goes while its renderer, book and composer still exist,
    // and the book goes before TTF_Quit ends the font library.
    cache_.reset();
    composer_.reset();
    book_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    TTF_Quit();
  }
  // The name is the text before the first space, and the entry found is dereferenced unchecked, so
  // the line must be a valid one. The batch test keeps these references across later calls, so
  // entries must not move when the manifest grows.
  const ImageInfo& add(const std::string& line) {
    manifest_.loadText(line, &log_);
    return *manifest_.find(line.substr(0, line.find(' ')));
  }
  void art(const std::string& file, const std::string& fill) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the cache can read it.
    std::ofstream(images_ / file)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\" width=\"40\" "
           "height=\"20\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\""
        << fill << "\"/></svg>";
  }
  // The texture's size and its colour at a point, copied onto the target as it is.
  struct Look {
    int w = 0, h = 0;
    SDL_Color at{};
  };
  // A null texture gives a size of 0 by 0, so the caller's expectation fails instead of the test
  // crashing. The picture stays on target_ afterwards, which the words test uses to scan all of
  // it.
  Look look(SDL_Texture* t, int x, int y) {
    Look l;
    if (t == nullptr) return l;
    SDL_QueryTexture(t, nullptr, nullptr, &l.w, &l.h);
    SDL_FillRect(target_, nullptr, 0);
    const SDL_Rect dst{0, 0, l.w, l.h};
    // Without blending the texture's own alpha reaches the surface unchanged; the usual mode is
    // put back below because the cache hands out the same texture again.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    // The renderer may hold its commands back until it presents; reading the pixels before this
    // could show the old picture.
    SDL_RenderPresent(renderer_);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The pitch is a row's length in bytes, so a quarter of it is the row's length in pixels.
    const Uint32 px = static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x];
    SDL_GetRGBA(px, target_->format, &l.at.r, &l.at.g, &l.at.b, &l.at.a);
    return l;
  }

  test_util::TempDir dir_;
  std::filesystem::path images_ = dir_.path() / "images";
  Log log_{{}, nullptr};
  FontTable fonts_;
  LabelTable labels_;
  Manifest manifest_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontBook> book_;
  std::unique_ptr<LabelComposer> composer_;
  std::unique_ptr<ImageCache> cache_;
};

TEST_F(ImageCacheTest, ArtIsRasterisedAtTheBucketOfTheSizeDrawn) {
  const ImageInfo& img = add("sprRed 40 20 20 10 1 0");
  art("sprRed.svg", "#ff0000");
  const Look natural = look(cache_->get(img, 0, 1), 5, 5);
  EXPECT_EQ(natural.w, 40);
  EXPECT_EQ(natural.h, 20);
  EXPECT_EQ(natural.at.r, 255);
  EXPECT_EQ(natural.at.g, 0);
  const Look half = look(cache_->get(img, 0, 0.5), 2, 2);
  EXPECT_EQ(half.w, 20);
  EXPECT_EQ(half.h, 10);
  // 4·log2(0.45) is -4.6, which rounds up to -4, the bucket of 0.5, so both calls must return the
  // same pointer.
  EXPECT_EQ(cache_->get(img, 0, 0.45), cache_->get(img, 0, 0.5)) << "one bucket, one texture";
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ImageCacheTest, FramesHaveTheirOwnFilesAndAStillStandsInForAMissingOne) {
  const ImageInfo& img = add("sprWalk 40 20 20 10 3 0.2");
  art("sprWalk_0.svg", "#ff0000");
  art("sprWalk_1.svg", "#0000ff");
  art("sprWalk.svg", "#00ff00");
  EXPECT_EQ(look(cache_->get(img, 0, 1), 5, 5).at.r, 255);
  EXPECT_EQ(look(cache_->get(img, 1, 1), 5, 5).at.b, 255);
  // There is no file for frame 2, so the green picture without a number is used; three colours
  // tell which file each frame came from.
  EXPECT_EQ(look(cache_->get(img, 2, 1), 5, 5).at.g, 255);
}

TEST_F(ImageCacheTest, AnImageWithoutArtIsALabelledBoxOfItsManifestSize) {
  const ImageInfo& img = add("sprNoArt 60 30 30 15 1 0");
  const Look box = look(cache_->get(img, 0, 1), 0, 0);
  EXPECT_EQ(box.w, 60);
  EXPECT_EQ(box.h, 30);
  EXPECT_EQ(box.at.a, 255) << "a dark edge";
  EXPECT_EQ(log_.lines().size(), 1U);
  // A second size needs a second texture, yet the missing art must not be reported again.
  cache_->get(img, 0, 2);
  EXPECT_EQ(log_.lines().size(), 1U) << "logged once";
  // A name the manifest lacks still yields an entry to draw, here with a placeholder 64 wide.
  const ImageInfo* unlisted = manifest_.image("sprNotInTheManifest");
  EXPECT_EQ(look(cache_->get(*unlisted, 0, 1), 0, 0).w, 64);
}

TEST_F(ImageCacheTest, WordsAreComposedOntoThePlateOfTheirImage) {
  art("sprPlate.svg", "#000000");
  add("sprPlate 40 20 20 10 1 0");
  const ImageInfo& img = add("sprWords 40 20 20 10 1 0 label=1 plate=sprPlate labelsize=16");
  SDL_Texture* t = cache_->get(img, 0, 4);
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  ASSERT_EQ(w, 160);
  // The green words show on the black plate, inside its box.
  look(t, 0, 0);
  int green = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      SDL_Color c;
      SDL_GetRGBA(static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x], target_->format,
                  &c.r, &c.g, &c.b, &c.a);
      // Nearly pure green only: the softened edges of letters are mixed with the black plate and
      // are not counted.
      green += c.g > 200 && c.r < 60 ? 1 : 0;
    }
  }
  // At 160 by 80 this asks for more than 640 green pixels, enough to show that words were drawn
  // without depending on the exact glyph shapes.
  EXPECT_GT(green, w * h / 20);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ImageCacheTest, ThePicturesAFrameWantsAreMadeTogetherAsEachWouldBeAlone) {
  art("sprRed.svg", "#ff0000");
  art("sprWalk_1.svg", "#0000ff");
  const struct {
    const char* line;
    int frame;
    double scale;
    int width;
    Uint8 red, blue;
  } cases[] = {
      {"sprRed 40 20 20 10 1 0", 0, 1, 40, 255, 0},
      {"sprRed 40 20 20 10 1 0", 0, 0.5, 20, 255, 0},
      {"sprWalk 40 20 20 10 3 0.2", 1, 1, 40, 0, 255},
      {"sprNoArt 60 30 30 15 1 0", 0, 1, 60, 20, 28},  // the placeholder's dark edge
  };
  std::vector<const ImageInfo*> images;
  for (const auto& c : cases) {
    images.push_back(&add(c.line));
    cache_->want(*images.back(), c.frame, c.scale);
    cache_->want(*images.back(), c.frame, c.scale);  // named twice, made once
  }
  // From here on get() should find every picture ready; the byte count taken next would grow if
  // one were made later.
  cache_->makeWanted();
  const std::size_t made = cache_->bytes();
  // Width, red and blue of each picture as drawn.
  std::vector<std::tuple<int, int, int>> expected, drawn;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Asked with the same frame and scale as in want(), so each call falls in the bucket already
    // made.
    const Look l = look(cache_->get(*images[i], cases[i].frame, cases[i].scale), 0, 0);
    expected.emplace_back(cases[i].width, cases[i].red, cases[i].blue);
    drawn.emplace_back(l.w, l.at.r, l.at.b);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(cache_->bytes(), made) << "nothing was made again when drawn";
  EXPECT_EQ(log_.lines(), std::vector<std::string>{"no art for sprNoArt yet: drawn as a placeholder"})
      << "logged by the drawing thread, once";
  cache_->makeWanted();
  EXPECT_EQ(cache_->bytes(), made) << "an empty batch makes nothing";
}

}  // namespace
}  // namespace rt
