#pragma once
// Engine: the scenes, their instances and the frame loop. One frame runs
// these phases in order; within a phase instances go in creation order, and
// an instance created during a phase takes part from the next phase on:
//   0 remember start-of-frame positions   1 service events
//   2 timers                              3 input (taps, virtual keys, keys)
//   4 step                                5 layers scroll, motion, animation, view
//   6 collisions                          7 scene change or restart
//   8 drawing (layers, world by depth, overlay by depth)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/app.hpp"
#include "runtime/class_info.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/focus.hpp"
#include "runtime/input.hpp"
#include "runtime/instance.hpp"
#include "runtime/manifest.hpp"
#include "runtime/scene.hpp"
#include "runtime/services/services.hpp"

namespace rt {

class CollisionGrid;

struct VirtualKey {
  Instance* owner = nullptr;
  int code = 0;
  Box area;
};

/// Where a touch reaches a tappable object or a virtual key, in overlay
/// coordinates: its picture (the key's rectangle) and the thumb-sized area
/// grown around it (runtime/touch_areas.hpp).
struct TouchArea {
  Instance* owner = nullptr;
  int key = -1;  ///< the virtual key's code; -1 for a tap on the owner's picture
  Box picture;
  Box area;
};

struct Layer {
  std::string name;
  const ImageInfo* image = nullptr;
  double hspeed = 0;
  double offsetX = 0;
};

class Engine {
 public:
  Engine(Services services, const Manifest& manifest);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Set-up ------------------------------------------------------------

  ClassRegistry& classes() { return classes_; }
  [[nodiscard]] const ClassRegistry& classes() const { return classes_; }
  /// Adds a scene at the end of the scene order.
  void addScene(SceneDecl scene);
  /// A declared scene by name, to fill in its layout; null when unknown.
  SceneDecl* sceneDecl(const std::string& name);
  void setApp(App* app) { app_ = app; }
  [[nodiscard]] App* app() const { return app_; }
  [[nodiscard]] const Services& services() const { return services_; }
  [[nodiscard]] const Manifest& manifest() const { return manifest_; }

  /// Creates the program-wide instances and opens scene `first` (the first
  /// of the scene order when empty). Runs no frame. False for an unknown scene.
  bool start(const std::string& first = {});
  [[nodiscard]] bool started() const { return started_; }
  /// Runs one frame with the given input.
  void frame(const InputFrame& input = {});
  /// Frames run so far.
  [[nodiscard]] std::int64_t frameNumber() const { return frame_; }

  // ---- Scenes ------------------------------------------------------------

  [[nodiscard]] const SceneDecl& scene() const { return scenes_[static_cast<std::size_t>(current_)]; }
  [[nodiscard]] int sceneNumber() const { return current_; }
  [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes_.size()); }
  /// The number of a scene by name, or -1.
  [[nodiscard]] int sceneIndex(const std::string& name) const;
  [[nodiscard]] bool inScene(const std::string& name) const { return scene().name == name; }
  /// Scene changes take effect at the end of the frame; of two requests in
  /// one frame the last one holds. False for an unknown scene.
  bool gotoScene(const std::string& name);
  bool gotoScene(int number);
  bool gotoNextScene() { return gotoScene(current_ + 1); }
  void restartScene();
  [[nodiscard]] bool sceneChangePending() const { return pendingScene_ >= 0; }

  // ---- Instances ---------------------------------------------------------

  template <class T>
  T* create(double x, double y) {
    ConstructionScope scope(this);
    return static_cast<T*>(adopt(std::make_unique<T>(), x, y, false));
  }
  /// Creates an instance by class name; null for an unknown class.
  Instance* create(const std::string& className, double x, double y);
  /// A program-wide instance: it survives every scene change.
  template <class T>
  T* createPersistent(double x, double y) {
    ConstructionScope scope(this);
    return static_cast<T*>(adopt(std::make_unique<T>(), x, y, true));
  }
  /// Removes an instance: its removal step runs at once.
  void remove(Instance& inst);
  template <class T>
  void removeAll() {
    for (T* t : all<T>()) remove(*t);
  }

  /// Every active instance of T (subclasses included), in creation order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const auto& p : instances_) {
      if (p->active() && p->is<T>()) out.push_back(static_cast<T*>(p.get()));
    }
    return out;
  }
  template <class T>
  T* first() const {
    for (const auto& p : instances_) {
      if (p->active() && p->is<T>()) return static_cast<T*>(p.get());
    }
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& p : instances_) n += (p->active() && p->is<T>()) ? 1 : 0;
    return n;
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  /// Every active instance of a class (subclasses included).
  [[nodiscard]] std::vector<Instance*> all(const ClassInfo& cls) const;
  /// Every instance, frozen and removed-this-frame ones included, in creation order.
  [[nodiscard]] std::vector<Instance*> everyInstance() const;
  /// The instance a scene layout named, while it is alive.
  [[nodiscard]] Instance* named(const std::string& name) const;
  /// The instance with this id, while it is alive.
  [[nodiscard]] Instance* find(std::uint64_t id) const;
  /// The active instance of T nearest to a point.
  template <class T>
  T* nearest(double x, double y) const {
    return static_cast<T*>(nearest(T::classInfo(), x, y));
  }
  Instance* nearest(const ClassInfo& cls, double x, double y) const;
  /// Active instances of a class whose mask contains a world point.
  std::vector<Instance*> at(const ClassInfo& cls, double x, double y) const;
  /// Would `self` overlap an active instance of `cls` if it stood at (x, y)?
  Instance* placeMeeting(const Instance& self, double x, double y, const ClassInfo& cls) const;
  template <class T>
  T* placeMeeting(const Instance& self, double x, double y) const {
    return static_cast<T*>(placeMeeting(self, x, y, T::classInfo()));
  }
  /// Is `self`'s mask at (x, y) free of every solid instance?
  bool placeFree(const Instance& self, double x, double y) const;
  /// Moves `self` along its direction, a pixel at a time, up to `maxDistance`
  /// or until the next step would meet a solid.
  void moveContactSolid(Instance& self, double maxDistance);

  // ---- Freezing ----------------------------------------------------------

  void freeze(Instance& inst);
  void wake(Instance& inst);
  template <class T>
  void freezeAll() {
    for (T* t : all<T>()) freeze(*t);
  }
  /// Wakes every frozen instance of T.
  template <class T>
  void wakeAll() {
    wakeAll(T::classInfo());
  }
  void wakeAll(const ClassInfo& cls);
  /// Freezes every other instance of the scene (program-wide ones stay).
  void freezeAllExcept(const Instance& keep);
  /// Wakes every instance of the scene.
  void wakeAll();

  // ---- View, layers, overlay ---------------------------------------------

  [[nodiscard]] double viewX() const { return viewX_; }
  [[nodiscard]] double viewY() const { return viewY_; }
  void setView(double x, double y);
  [[nodiscard]] std::vector<Layer>& layers() { return layers_; }
  [[nodiscard]] const std::vector<Layer>& layers() const { return layers_; }
  /// A background layer by name, or null.
  Layer* layer(const std::string& name);
  /// The first background layer ("the background" of a level), or null.
  Layer* background() { return layers_.empty() ? nullptr : &layers_.front(); }
  [[nodiscard]] double overlayWidth() const { return overlayW_; }
  [[nodiscard]] double overlayHeight() const { return overlayH_; }
  /// Fixes the overlay coordinate space for the rest of the run.
  void setOverlaySize(double w, double h);
  /// Maps an overlay point into the scene through the view.
  [[nodiscard]] double worldX(double ox) const;
  [[nodiscard]] double worldY(double oy) const;
  [[nodiscard]] double overlayX(double wx) const;
  [[nodiscard]] double overlayY(double wy) const;

  // ---- Input state -------------------------------------------------------

  /// The state of touch n (0 is the first finger down) in overlay coordinates.
  [[nodiscard]] TouchState touch(int n) const;
  [[nodiscard]] bool keyDown(int code) const;
  /// Every virtual key that acts now.
  [[nodiscard]] std::vector<VirtualKey> virtualKeys() const;
  /// Every touch area that takes a touch now: the active tappable objects'
  /// (creation order), then the virtual keys'. A touch on a picture goes to
  /// it (and to every object whose mask it is on, as ever); one beside all
  /// pictures goes to the area it is in, the nearest picture's where
  /// areas of overlapping pictures meet.
  [[nodiscard]] std::vector<TouchArea> touchAreas() const;
  /// The smallest touch area's side, in overlay units (a thumb on the phone).
  [[nodiscard]] double thumbSide() const;
  /// The controller's steering of the last frame.
  [[nodiscard]] PadState pad() const { return pad_; }
  /// Whether an on-screen stick is shown: then the controller and the arrow
  /// keys steer; otherwise they move the focus ring over the touch areas.
  [[nodiscard]] bool steering() const;
  /// The touch area the focus ring stands on, while it shows.
  [[nodiscard]] std::optional<TouchArea> focused() const;

  // ---- Drawing -----------------------------------------------------------

  /// What the last frame drew.
  [[nodiscard]] const DrawList& drawList() const { return draw_; }
  /// Rebuilds the draw lists from the present state (also outside a frame).
  void buildDrawList();
  /// Turns the collision broad phase off (every pair tested), for checking it.
  void setBroadPhase(bool on);
  /// Whether frames build the draw lists (on unless a benchmark turns it off).
  void setDrawEnabled(bool on) { drawEnabled_ = on; }

  // ---- Services, by name -------------------------------------------------

  [[nodiscard]] Audio& audio() const { return *services_.audio; }
  [[nodiscard]] Random& random() const { return *services_.random; }
  [[nodiscard]] Log& log() const { return *services_.log; }
  [[nodiscard]] Ads& ads() const { return *services_.ads; }
  [[nodiscard]] Clock& clock() const { return *services_.clock; }
  [[nodiscard]] Device& device() const { return *services_.device; }
  [[nodiscard]] Notifications& notifications() const { return *services_.notifications; }
  [[nodiscard]] HighScores& highScores() const { return *services_.scores; }
  [[nodiscard]] IniStore& store() const { return *services_.store; }
  /// The network to the online service; one that never answers when the host gave none.
  [[nodiscard]] Http& http() const { return services_.http != nullptr ? *services_.http : noHttp_; }
  [[nodiscard]] PushReminders& pushReminders() const {
    return services_.push != nullptr ? *services_.push : noPush_;
  }

  /// The frame phase running now (tests, diagnostics).
  enum class Phase { Idle, Positions, Events, Timers, Input, Step, Motion, Collisions, SceneChange, Draw };
  [[nodiscard]] Phase phase() const { return phase_; }

  /// The engine under construction of an instance (read by Instance's constructor).
  static Engine* constructing();

 private:
  friend class Instance;
  // Lets Instance's constructor find the engine that is creating it.
  struct ConstructionScope {
    explicit ConstructionScope(Engine* e);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    Engine* previous;
  };
  Instance* adopt(std::unique_ptr<Instance> inst, double x, double y, bool persistent);
  void openScene(int number);
  void compact();
  void phaseEvents();
  void phaseTimers();
  void phaseInput(const InputFrame& input);
  void phaseMotion();
  void phaseCollisions();
  /// Presses or lifts on every instance whose picture is under the touch;
  /// whether a tappable one was among them.
  bool pressAt(int touch, double x, double y, bool press);
  /// The touch area a touch beside every picture falls in, or none.
  [[nodiscard]] std::optional<TouchArea> areaAt(double x, double y) const;
  void keyEvent(int code, bool down);
  void followView();
  void instanceMoved(Instance& inst);
  std::vector<Instance*> snapshot() const;

  Services services_;
  mutable NoHttp noHttp_;
  mutable PushReminders noPush_;
  const Manifest& manifest_;
  ClassRegistry classes_;
  App* app_ = nullptr;
  std::vector<SceneDecl> scenes_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::unordered_map<std::uint64_t, Instance*> byId_;
  std::unordered_map<std::string, std::uint64_t> names_;
  std::vector<VirtualKey> vkeys_;
  std::vector<Layer> layers_;
  std::unique_ptr<CollisionGrid> grid_;
  DrawList draw_;

  bool started_ = false;
  bool drawEnabled_ = true;
  std::int64_t frame_ = 0;
  std::uint64_t nextId_ = 1;
  int current_ = 0;
  int pendingScene_ = -1;
  Phase phase_ = Phase::Idle;
  double viewX_ = 0, viewY_ = 0;
  double overlayW_ = kViewWidth, overlayH_ = kViewHeight;

  static constexpr int kMaxTouches = 10;
  std::array<TouchState, kMaxTouches> touches_{};
  // Which virtual key each touch holds down (its code), -1 for none.
  std::array<int, kMaxTouches> touchKey_{};
  // The focus ring: the area it stands on (never dereferenced: matched
  // against the areas of the moment) and whether it shows.
  void focusInput(const InputFrame& input);
  void stepFocus(FocusMove move);
  void activateFocus();
  [[nodiscard]] int focusIndex(const std::vector<TouchArea>& areas) const;
  const Instance* focusOwner_ = nullptr;
  int focusKey_ = -1;
  bool focusShown_ = false;
  PadState pad_;
  FocusMove lastPadMove_ = FocusMove::None;
  std::vector<int> keysDown_;
};

}  // namespace rt
