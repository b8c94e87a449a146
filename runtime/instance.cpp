/*
 * Keeps an instance's motion, mask and timers consistent as its setters are called. Motion is held
 * twice, as hspeed/vspeed and as speed/direction, and each motion setter recomputes the other
 * form. Changes of position, scale or image end in maskChanged, which tells the engine to refile
 * the mask. The engine pointer is set at construction, and the functions here check it for null
 * before using it.
 */
#include "runtime/instance.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/det_math.hpp"
#include "runtime/engine.hpp"
#include "runtime/manifest.hpp"

namespace rt {

namespace {

// Brings an angle into [0, 360): -90 becomes 270, and a non-finite angle becomes 0.
double normalizeDegrees(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which the range excludes.
  if (d >= 360.0 || d == 0) d = 0;  // also turns -0 into 0
  return d;
}

const std::string kNoImage;

}  // namespace

// The base constructor runs before a derived one's body, so setters called there can already use
// the engine.
Instance::Instance() : engine_(Engine::constructing()) {}

void Instance::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  maskChanged();
}

void Instance::maskChanged() {
  if (gridEntry_.filed && engine_ != nullptr) engine_->instanceMoved(*this);
}

void Instance::refreshMotion() {
  speed_ = math::length(hspeed_, vspeed_);
  // The vertical part is negated because y points down: hspeed 0 and vspeed -3 give 90 degrees. At
  // speed 0 the old direction stays, so a later setSpeed resumes along it.
  if (speed_ > 0) direction_ = normalizeDegrees(math::atan2Deg(-vspeed_, hspeed_));
}

void Instance::setHspeed(double v) {
  hspeed_ = v;
  refreshMotion();
}

void Instance::setVspeed(double v) {
  vspeed_ = v;
  refreshMotion();
}

// A negative speed is kept as given and moves backwards: -2 at direction 0 gives hspeed -2. The
// next refreshMotion turns that into speed 2 at direction 180.
void Instance::setSpeed(double v) {
  speed_ = v;
  hspeed_ = v * math::cosDeg(direction_);
  vspeed_ = -v * math::sinDeg(direction_);
  if (hspeed_ == 0) hspeed_ = 0;  // no -0
  if (vspeed_ == 0) vspeed_ = 0;
}

void Instance::setDirection(double degrees) {
  // The direction must be stored first, since setSpeed derives both components from it.
  direction_ = normalizeDegrees(degrees);
  setSpeed(speed_);
}

void Instance::setMotion(double degrees, double speed) {
  direction_ = normalizeDegrees(degrees);
  setSpeed(speed);
}

void Instance::moveTowards(double px, double py, double speed) {
  double dx = px - x_;
  double dy = py - y_;
  // Already on the target there is no angle to take, so the old direction is kept.
  if (dx != 0 || dy != 0) direction_ = normalizeDegrees(math::atan2Deg(-dy, dx));
  setSpeed(speed);
}

void Instance::addMotion(double degrees, double speed) {
  double d = normalizeDegrees(degrees);
  hspeed_ += speed * math::cosDeg(d);
  vspeed_ -= speed * math::sinDeg(d);
  refreshMotion();
}

const std::string& Instance::imageName() const {
  return image_ != nullptr ? image_->name : kNoImage;
}

void Instance::setImage(const std::string& name) {
  image_ = name.empty() || engine_ == nullptr ? nullptr : engine_->manifest().image(name);
  maskChanged();
}

void Instance::setMaskImage(const std::string& name) {
  maskImage_ = name.empty() || engine_ == nullptr ? nullptr : engine_->manifest().image(name);
  maskChanged();
}

void Instance::setFrame(double f) {
  frame_ = f;
  // Frames outside the image wrap: with 4 frames, 5.5 becomes 1.5 and -1 becomes 3. Without an
  // image the value is stored as it is.
  if (image_ != nullptr && image_->frames > 0 && (f >= image_->frames || f < 0)) {
    frame_ = std::fmod(f, image_->frames);
    if (frame_ < 0) frame_ += image_->frames;
  }
}

void Instance::setScale(double sx, double sy) {
  xscale_ = sx;
  yscale_ = sy;
  maskChanged();
}

bool Instance::hasMask() const {
  const ImageInfo* img = maskImage_ != nullptr ? maskImage_ : image_;
  return img != nullptr && img->width > 0 && img->height > 0 && xscale_ != 0 && yscale_ != 0;
}

Box Instance::imageBox() const {
  const ImageInfo* img = image_;
  if (img == nullptr) return Box{x_, y_, x_, y_};
  double a = x_ - img->originX * xscale_;
  double b = x_ + (img->width - img->originX) * xscale_;
  double c = y_ - img->originY * yscale_;
  double d = y_ + (img->height - img->originY) * yscale_;
  return Box{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
}

// Uses the mask image's own size and origin but the instance's scale. A negative scale mirrors the
// box around the origin, hence the min and max: width 40, originX 10, scale -1 at x 100 gives
// edges 110 and 70.
Box Instance::maskAt(double x, double y) const {
  const ImageInfo* img = maskImage_ != nullptr ? maskImage_ : image_;
  if (img == nullptr) return Box{x, y, x, y};
  double a = x - img->originX * xscale_;
  double b = x + (img->width - img->originX) * xscale_;
  double c = y - img->originY * yscale_;
  double d = y + (img->height - img->originY) * yscale_;
  return Box{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
}

void Instance::setTimer(int n, double frames) {
  if (n < 0 || n >= kTimerCount) {
    if (engine_ != nullptr) engine_->log().once(std::string(info().name) + ": no timer " + std::to_string(n));
    return;
  }
  int count = 1;
  // NaN, infinity and anything up to 1 leave the count at 1; 2.2 becomes 3. The cap keeps the cast
  // within int.
  if (std::isfinite(frames) && frames > 1) count = static_cast<int>(std::min(std::ceil(frames), 1e9));
  Timer& t = timers_[static_cast<std::size_t>(n)];
  // Only an unarmed timer raises the tally, so re-arming a running one is not counted twice;
  // stopTimer mirrors this.
  if (t.count <= 0) ++armedTimers_;
  t = Timer{count, engine_ != nullptr ? engine_->frameNumber() : -1};
}

int Instance::timer(int n) const {
  if (n < 0 || n >= kTimerCount) return -1;
  int c = timers_[static_cast<std::size_t>(n)].count;
  return c > 0 ? c : -1;
}

void Instance::stopTimer(int n) {
  if (n < 0 || n >= kTimerCount) return;
  Timer& t = timers_[static_cast<std::size_t>(n)];
  if (t.count > 0) --armedTimers_;
  t = Timer{};
}

void Instance::addVirtualKey(int code, double x, double y, double w, double h) {
  if (engine_ != nullptr) engine_->vkeys_.push_back(VirtualKey{this, code, Box{x, y, x + w, y + h}});
}

void Instance::destroy() {
  if (engine_ != nullptr) engine_->remove(*this);
}

}  // namespace rt
