#pragma once
// Instance: the base of every game object. A game class overrides only the
// hooks it uses; each hook says when the engine runs it. Position, motion,
// image and scale go through setters, so the engine always knows where a
// mask stands (collisions stay exact when a handler moves things).

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/class_info.hpp"
#include "runtime/collision_grid.hpp"
#include "runtime/painter.hpp"
#include "runtime/types.hpp"

namespace rt {

class Engine;
class FieldSink;
struct ImageInfo;
struct ServiceEvent;

class Instance {
 public:
  static const ClassInfo& classInfo() {
    static const ClassInfo info{"Instance", nullptr};
    return info;
  }
  [[nodiscard]] virtual const ClassInfo& info() const { return classInfo(); }

  Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // ---- Hooks -------------------------------------------------------------

  /// Runs once, at once, when the instance is created (position already set).
  virtual void onCreate() {}
  /// Runs every frame in the step phase, after input and before motion.
  virtual void onStep() {}
  /// Runs in the timer phase of the frame in which timer `n` reaches 0.
  virtual void onTimer(int /*n*/) {}
  /// Runs in the input phase when a touch presses inside the mask (a tap).
  virtual void onPress(int /*touch*/) {}
  /// Runs in the input phase when a touch is lifted inside the mask.
  virtual void onRelease(int /*touch*/) {}
  /// Runs in the input phase for every key press, real or virtual.
  virtual void onKeyPress(int /*code*/) {}
  /// Runs in the input phase for every key release, real or virtual.
  virtual void onKeyRelease(int /*code*/) {}
  /// Runs in the service-event phase for each advertising or notification answer.
  virtual void onServiceEvent(const ServiceEvent& /*event*/) {}
  /// Runs in the motion phase when the animation wraps past its last frame.
  virtual void onAnimationEnd() {}
  /// Runs when the instance is removed explicitly; never when its scene ends.
  virtual void onDestroy() {}
  /// Builds the world draw list in the draw phase; the default draws the
  /// current image at the position.
  virtual void onDraw(Painter& p) const { p.self(); }
  /// Builds the overlay draw list (screen coordinates, in front of the world).
  virtual void onDrawOverlay(Painter& /*p*/) const {}
  /// Names the object's own fields for `dump instances`.
  virtual void describe(FieldSink& /*sink*/) const {}

  // ---- Identity ----------------------------------------------------------

  [[nodiscard]] Engine& engine() const { return *engine_; }
  [[nodiscard]] std::uint64_t id() const { return id_; }
  template <class T>
  [[nodiscard]] bool is() const {
    return info().isA(T::classInfo());
  }
  [[nodiscard]] bool alive() const { return alive_; }
  /// Active: alive and not frozen.
  [[nodiscard]] bool active() const { return alive_ && !frozen_; }
  [[nodiscard]] bool frozen() const { return frozen_; }
  [[nodiscard]] bool persistent() const { return persistent_; }

  // ---- Position and motion -----------------------------------------------

  [[nodiscard]] double x() const { return x_; }
  [[nodiscard]] double y() const { return y_; }
  /// Where the instance stood at the start of this frame.
  [[nodiscard]] double xStart() const { return xStart_; }
  [[nodiscard]] double yStart() const { return yStart_; }
  void setX(double v) { setPosition(v, y_); }
  void setY(double v) { setPosition(x_, v); }
  void setPosition(double x, double y);
  void moveBy(double dx, double dy) { setPosition(x_ + dx, y_ + dy); }

  [[nodiscard]] double hspeed() const { return hspeed_; }
  [[nodiscard]] double vspeed() const { return vspeed_; }
  [[nodiscard]] double speed() const { return speed_; }
  /// Degrees counter-clockwise with y down, in [0, 360).
  [[nodiscard]] double direction() const { return direction_; }
  void setHspeed(double v);
  void setVspeed(double v);
  void setSpeed(double v);
  void setDirection(double degrees);
  void setMotion(double degrees, double speed);
  /// Sets the direction once, towards the point, and the speed.
  void moveTowards(double px, double py, double speed);
  /// Adds a motion vector to the present one.
  void addMotion(double degrees, double speed);
  /// Speed 0; the direction is kept.
  void stop() { setSpeed(0); }

  // ---- Look --------------------------------------------------------------

  [[nodiscard]] const ImageInfo* image() const { return image_; }
  [[nodiscard]] const std::string& imageName() const;
  /// Shows an image of the manifest; the frame index is kept.
  void setImage(const std::string& name);
  /// The mask's image, when it is not the shown one.
  void setMaskImage(const std::string& name);
  [[nodiscard]] double frame() const { return frame_; }
  void setFrame(double f);
  /// Animation speed factor (1 plays at the manifest's rate, 0 stands still).
  [[nodiscard]] double imageSpeed() const { return imageSpeed_; }
  void setImageSpeed(double s) { imageSpeed_ = s; }
  [[nodiscard]] double xscale() const { return xscale_; }
  [[nodiscard]] double yscale() const { return yscale_; }
  void setScale(double s) { setScale(s, s); }
  void setScale(double sx, double sy);
  [[nodiscard]] double alpha() const { return alpha_; }
  void setAlpha(double a) { alpha_ = a; }
  [[nodiscard]] bool visible() const { return visible_; }
  /// An invisible instance is not drawn but keeps its mask and its events.
  void setVisible(bool v) { visible_ = v; }
  [[nodiscard]] double depth() const { return depth_; }
  /// A smaller depth is drawn in front.
  void setDepth(double d) { depth_ = d; }

  // ---- Collisions and taps -----------------------------------------------

  /// The mask box where the instance stands now.
  [[nodiscard]] Box mask() const { return maskAt(x_, y_); }
  [[nodiscard]] Box maskAt(double x, double y) const;
  /// The box the current image covers where the instance stands (the mask
  /// when no mask image of its own is set).
  [[nodiscard]] Box imageBox() const;
  [[nodiscard]] bool hasMask() const;
  [[nodiscard]] bool solid() const { return solid_; }
  /// A mover that meets a solid instance is put back where it stood at the
  /// start of the frame before its collision handler runs.
  void setSolid(bool s) { solid_ = s; }
  /// The picture a tap on this object lands on, in the space its taps are
  /// tested in: the mask, unless the object draws itself beyond it.
  [[nodiscard]] virtual Box tapPicture() const { return mask(); }
  /// An on-screen stick: while one is shown, a controller steers it and the
  /// menus' focus ring rests.
  void setSteering(bool on) { steering_ = on; }
  [[nodiscard]] bool steering() const { return steering_; }
  /// Taps are tested against the mask in overlay coordinates (for objects
  /// that draw themselves on the overlay at their position).
  void setOverlayTaps(bool on) { overlayTaps_ = on; }
  [[nodiscard]] bool overlayTaps() const { return overlayTaps_; }

  /// Declares a collision: `handler` runs each frame for each active
  /// instance of T that overlaps this one. Declare in the constructor.
  template <class T, class Self>
  void onCollision(void (Self::*handler)(T&)) {
    static_assert(sizeof(handler) == sizeof(Handler));
    Handler kept{};
    std::memcpy(kept.data(), &handler, sizeof handler);
    collisions_.push_back({&T::classInfo(), kept, &callHandler<T, Self>});
  }
  /// The handler's member pointer is kept as its bytes, with a caller that
  /// reads it back as its own type (no std::function: each would bring its
  /// own wrapper type into the program).
  using Handler = std::array<unsigned char, sizeof(void (Instance::*)())>;
  struct CollisionRule {
    const ClassInfo* cls;
    Handler handler;
    void (*call)(Instance& self, Handler handler, Instance& other);
    void operator()(Instance& self, Instance& other) const { call(self, handler, other); }
  };
  [[nodiscard]] const std::vector<CollisionRule>& collisions() const { return collisions_; }

  // ---- Timers ------------------------------------------------------------

  /// Arms timer n: it fires in the timer phase `frames` frames from the
  /// frame in which it is armed (fractions round up, below 1 counts as 1).
  void setTimer(int n, double frames);
  /// Frames left on timer n, or -1 when it is not armed.
  [[nodiscard]] int timer(int n) const;
  void stopTimer(int n);

  // ---- Virtual keys ------------------------------------------------------

  /// Registers an overlay rectangle that acts as key `code` while this
  /// instance exists and is not frozen.
  void addVirtualKey(int code, double x, double y, double w, double h);

  /// Removes this instance (its removal step runs at once).
  void destroy();

 private:
  friend class Engine;
  friend class CollisionGrid;
  struct Timer {
    int count = 0;  // 0: not armed
    std::int64_t armedFrame = -1;
  };
  void refreshMotion();
  void maskChanged();
  template <class T, class Self>
  static void callHandler(Instance& self, Handler handler, Instance& other) {
    void (Self::*member)(T&) = nullptr;
    std::memcpy(&member, handler.data(), sizeof member);
    (static_cast<Self&>(self).*member)(static_cast<T&>(other));
  }

  Engine* engine_ = nullptr;
  std::uint64_t id_ = 0;
  bool alive_ = true;
  bool frozen_ = false;
  bool persistent_ = false;

  double x_ = 0, y_ = 0, xStart_ = 0, yStart_ = 0;
  double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;

  const ImageInfo* image_ = nullptr;
  const ImageInfo* maskImage_ = nullptr;
  double frame_ = 0, imageSpeed_ = 1, xscale_ = 1, yscale_ = 1, alpha_ = 1, depth_ = 0;
  bool visible_ = true, solid_ = false, overlayTaps_ = false, steering_ = false;

  std::array<Timer, kTimerCount> timers_{};
  int armedTimers_ = 0;  // how many timers are armed (the timer phase skips none-armed instances)
  std::vector<CollisionRule> collisions_;
  CollisionGrid::Entry gridEntry_;  // while it takes part in the collision phase
};

}  // namespace rt
