/*
 * Runs the game: keeps the scenes and instances, and on each frame() takes them through service
 * events, timers, input, steps, motion, collisions, a scene change and drawing, in that order.
 * start() has to succeed first, or frame() does nothing. Most phases walk a snapshot of plain
 * pointers while hooks create, freeze or remove instances; remove() therefore only marks an
 * instance dead, and compact() frees it at the start of a frame or when a scene opens. Scene
 * changes are likewise noted in pendingScene_ and carried out after collisions. Touches, keys and
 * the controller meet in phaseInput(), which also moves the focus ring.
 */
#include "runtime/engine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/collision_grid.hpp"
#include "runtime/det_math.hpp"
#include "runtime/painter.hpp"
#include "runtime/touch_areas.hpp"

namespace rt {

namespace {
// Set while create() builds an instance, so that code in a constructor can reach the engine before
// adopt() fills in engine_. Each thread has its own.
thread_local Engine* tConstructing = nullptr;
}  // namespace

// Remembers the outer value, so a create() made inside another one's constructor restores it on
// leaving instead of clearing it.
Engine::ConstructionScope::ConstructionScope(Engine* e) : previous(tConstructing) {
  tConstructing = e;
}
Engine::ConstructionScope::~ConstructionScope() {
  tConstructing = previous;
}
Engine* Engine::constructing() {
  return tConstructing;
}

Engine::Engine(Services services, const Manifest& manifest)
    : services_(services), manifest_(manifest), grid_(std::make_unique<CollisionGrid>()) {
  // -1 means the touch holds no virtual key; phaseInput() takes any value from 0 up as a held
  // key's code.
  touchKey_.fill(-1);
}

Engine::~Engine() {
  // clear() writes to the instances the grid lists, so it must come before they are freed.
  grid_->clear();
  instances_.clear();
}

void Engine::addScene(SceneDecl scene) {
  scenes_.push_back(std::move(scene));
}

SceneDecl* Engine::sceneDecl(const std::string& name) {
  int n = sceneIndex(name);
  return n < 0 ? nullptr : &scenes_[static_cast<std::size_t>(n)];
}

int Engine::sceneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Engine::start(const std::string& first) {
  // An empty name means scene 0. With no scenes added, 0 fails the range check below and start()
  // returns false.
  int number = first.empty() ? 0 : sceneIndex(first);
  if (number < 0 || number >= sceneCount()) return false;
  started_ = true;
  current_ = number;
  // Runs before the first scene is opened, so none of its instances exist yet. A gotoScene() made
  // here does not replace that scene; it is carried out in the first frame.
  if (app_ != nullptr) app_->onProgramStart(*this);
  openScene(number);
  return true;
}

// ---- Scenes ----------------------------------------------------------------

bool Engine::gotoScene(const std::string& name) {
  int n = sceneIndex(name);
  if (n < 0) {
    log().line("no scene named " + name);
    return false;
  }
  // Only a note: frame() opens the scene after the collision phase. The last valid request in a
  // frame wins, and a failed one leaves an earlier request standing.
  pendingScene_ = n;
  return true;
}

bool Engine::gotoScene(int number) {
  if (number < 0 || number >= sceneCount()) {
    log().line("no scene number " + std::to_string(number));
    return false;
  }
  pendingScene_ = number;
  return true;
}

void Engine::restartScene() {
  pendingScene_ = current_;
}

void Engine::openScene(int number) {
  focusShown_ = false;
  // The owner may be among the instances freed below, so the pointer must not outlive this step.
  focusOwner_ = nullptr;
  // Leaving a scene drops its instances without their removal steps.
  for (auto& p : instances_) {
    if (!p->persistent_) {
      p->alive_ = false;
      byId_.erase(p->id_);
    }
  }
  // Has to come before compact(), because the test reads alive_ from owners that compact() frees.
  vkeys_.erase(
      std::remove_if(vkeys_.begin(), vkeys_.end(), [](const VirtualKey& k) { return !k.owner->alive_; }),
      vkeys_.end());
  compact();
  // Names belong to the scene being left; a persistent instance survives but can no longer be
  // found by its old name.
  names_.clear();

  current_ = number;
  const SceneDecl& decl = scenes_[static_cast<std::size_t>(number)];
  viewX_ = decl.viewX;
  viewY_ = decl.viewY;
  layers_.clear();
  for (const LayerDecl& l : decl.layers) {
    layers_.push_back(Layer{l.name, l.image.empty() ? nullptr : manifest_.image(l.image), l.hspeed, 0});
  }
  for (const Placement& pl : decl.layout) {
    Instance* inst = create(pl.className, pl.x, pl.y);
    if (inst == nullptr) {
      log().line("scene " + decl.name + ": no class named " + pl.className);
      continue;
    }
    if (!pl.name.empty()) names_[pl.name] = inst->id_;
    // Runs after the instance's own onCreate(), which create() has already called. An instance
    // that removed itself there is skipped, though still valid to look at, since it is freed only
    // by a later compact().
    if (pl.setup && inst->alive_) pl.setup(*inst);
  }
  // Comes last so that the whole layout exists and its names can be looked up.
  if (decl.onCreate) decl.onCreate(*this);
}

// ---- Instances -------------------------------------------------------------

Instance* Engine::create(const std::string& className, double x, double y) {
  ConstructionScope scope(this);
  auto inst = classes_.make(className);
  if (!inst) return nullptr;
  return adopt(std::move(inst), x, y, false);
}

Instance* Engine::adopt(std::unique_ptr<Instance> inst, double x, double y, bool persistent) {
  Instance* raw = inst.get();
  raw->engine_ = this;
  // Ids only grow and new instances go to the end, so instances_ stays in creation order, which
  // the collision phase and the first-match searches rely on. An old id finds nothing rather than
  // a later instance.
  raw->id_ = nextId_++;
  raw->persistent_ = persistent;
  raw->x_ = raw->xStart_ = x;
  raw->y_ = raw->yStart_ = y;
  instances_.push_back(std::move(inst));
  byId_[raw->id_] = raw;
  // Called once the instance is fully registered, so the hook can look itself up, create others or
  // remove itself. The caller may thus get back an instance that is already dead.
  raw->onCreate();
  return raw;
}

void Engine::remove(Instance& inst) {
  if (!inst.alive_) return;
  // Cleared first, so a second remove() from within onDestroy() returns at once. By the time that
  // hook runs, the instance is gone from the id table, the grid and the virtual keys.
  inst.alive_ = false;
  byId_.erase(inst.id_);
  grid_->drop(inst);
  vkeys_.erase(
      std::remove_if(vkeys_.begin(), vkeys_.end(), [&](const VirtualKey& k) { return k.owner == &inst; }),
      vkeys_.end());
  inst.onDestroy();
}

// Frees the dead instances, so it must not run while a snapshot is being walked.
void Engine::compact() {
  instances_.erase(
      std::remove_if(instances_.begin(), instances_.end(), [](const auto& p) { return !p->alive_; }),
      instances_.end());
}

// Includes dead and frozen instances, so callers test active() at each one's turn; a hook earlier
// in the walk may have changed it. Instances created during the walk are not in it and wait for
// the next snapshot.
std::vector<Instance*> Engine::snapshot() const {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (const auto& p : instances_) out.push_back(p.get());
  return out;
}

std::vector<Instance*> Engine::all(const ClassInfo& cls) const {
  std::vector<Instance*> out;
  for (const auto& p : instances_) {
    if (p->active() && p->info().isA(cls)) out.push_back(p.get());
  }
  return out;
}

std::vector<Instance*> Engine::everyInstance() const {
  std::vector<Instance*> out;
  for (const auto& p : instances_) {
    // Tests alive_ alone, so unlike all() it also returns frozen instances.
    if (p->alive_) out.push_back(p.get());
  }
  return out;
}

Instance* Engine::named(const std::string& name) const {
  auto it = names_.find(name);
  // Names map to ids, not pointers, so the name of a removed instance gives nullptr.
  return it == names_.end() ? nullptr : find(it->second);
}

Instance* Engine::find(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

Instance* Engine::nearest(const ClassInfo& cls, double x, double y) const {
  Instance* best = nullptr;
  double bestD = std::numeric_limits<double>::infinity();
  for (const auto& p : instances_) {
    if (!p->active() || !p->info().isA(cls)) continue;
    double d = math::length(p->x_ - x, p->y_ - y);
    // The strict comparison leaves ties to the instance created first. Distance is measured
    // between positions, not masks.
    if (d < bestD) {
      bestD = d;
      best = p.get();
    }
  }
  return best;
}

std::vector<Instance*> Engine::at(const ClassInfo& cls, double x, double y) const {
  std::vector<Instance*> out;
  for (const auto& p : instances_) {
    if (p->active() && p->info().isA(cls) && p->hasMask() && p->mask().contains(x, y)) out.push_back(p.get());
  }
  return out;
}

Instance* Engine::placeMeeting(const Instance& self, double x, double y, const ClassInfo& cls) const {
  if (!self.hasMask()) return nullptr;
  // Tests `self` as if it stood at (x, y), without moving it; the others are taken where they
  // stand.
  Box b = self.maskAt(x, y);
  for (const auto& p : instances_) {
    if (p.get() == &self || !p->active() || !p->info().isA(cls) || !p->hasMask()) continue;
    if (b.overlaps(p->mask())) return p.get();
  }
  return nullptr;
}

bool Engine::placeFree(const Instance& self, double x, double y) const {
  if (!self.hasMask()) return true;
  Box b = self.maskAt(x, y);
  for (const auto& p : instances_) {
    if (p.get() == &self || !p->active() || !p->solid_ || !p->hasMask()) continue;
    if (b.overlaps(p->mask())) return false;
  }
  return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it moves one of this engine's instances
void Engine::moveContactSolid(Instance& self, double maxDistance) {
  constexpr double kStep = 1;
  // Exact along the axes: a mover going straight right stays on its row.
  const double dx = math::cosDeg(self.direction_);
  // Negated because y grows downwards: direction 90 gives dy = -1, which is up the screen.
  const double dy = -math::sinDeg(self.direction_);
  // A mover that already overlaps a solid does not move at all, not even away from it.
  if (!placeFree(self, self.x_, self.y_)) return;
  // Goes in whole steps and drops the remainder: a maxDistance of 3.5 allows three steps, and
  // anything below 1 allows none.
  for (double moved = 0; moved + kStep <= maxDistance; moved += kStep) {
    double nx = self.x_ + dx * kStep;
    double ny = self.y_ + dy * kStep;
    if (!placeFree(self, nx, ny)) break;
    self.setPosition(nx, ny);
  }
}

// ---- Freezing --------------------------------------------------------------

void Engine::freeze(Instance& inst) {
  if (!inst.alive_) return;
  inst.frozen_ = true;
  // Has an effect only while the grid is filled. wake() does not file the instance again, so one
  // frozen and woken within the collision phase rejoins it in the next frame.
  grid_->drop(inst);
}

void Engine::wake(Instance& inst) {
  inst.frozen_ = false;
}

void Engine::wakeAll(const ClassInfo& cls) {
  for (auto& p : instances_) {
    if (p->alive_ && p->info().isA(cls)) p->frozen_ = false;
  }
}

void Engine::freezeAllExcept(const Instance& keep) {
  for (auto& p : instances_) {
    // Persistent instances are left running. `keep` is merely passed over: if it was frozen
    // before, it stays so.
    if (p->alive_ && !p->persistent_ && p.get() != &keep) freeze(*p);
  }
}

void Engine::wakeAll() {
  for (auto& p : instances_) {
    if (p->alive_ && !p->persistent_) p->frozen_ = false;
  }
}

// ---- View, layers, overlay -------------------------------------------------

void Engine::setView(double x, double y) {
  viewX_ = x;
  viewY_ = y;
}

// The pointer leads into layers_, which openScene() rebuilds, so it must not be kept across a
// scene change.
Layer* Engine::layer(const std::string& name) {
  for (Layer& l : layers_) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

void Engine::setOverlaySize(double w, double h) {
  // worldX() and worldY() divide by these sizes, so zero and negative ones are ignored, as is NaN,
  // which fails both comparisons.
  if (w > 0 && h > 0) {
    overlayW_ = w;
    overlayH_ = h;
  }
}

double Engine::worldX(double ox) const {
  // With an overlay twice as wide as the view, overlay x 100 lies 50 to the right of viewX_.
  // overlayX() is the inverse and turns that 50 back into 100.
  return viewX_ + ox * (kViewWidth / overlayW_);
}
double Engine::worldY(double oy) const {
  return viewY_ + oy * (kViewHeight / overlayH_);
}
double Engine::overlayX(double wx) const {
  return (wx - viewX_) * (overlayW_ / kViewWidth);
}
double Engine::overlayY(double wy) const {
  return (wy - viewY_) * (overlayH_ / kViewHeight);
}

void Engine::followView() {
  const SceneDecl& decl = scene();
  if (decl.followClass.empty()) return;
  const ClassInfo* cls = classes_.find(decl.followClass);
  if (cls == nullptr) return;
  Instance* target = nullptr;
  for (const auto& p : instances_) {
    if (p->active() && p->info().isA(*cls)) {
      target = p.get();
      break;
    }
  }
  if (target == nullptr) return;
  double vx = viewX_, vy = viewY_;
  // The view moves just enough to keep the target borderX inside its edge. With vx = 200 and a
  // border of 100, a target at 250 is too near the left edge, so vx becomes 150.
  if (target->x_ < vx + decl.borderX) vx = target->x_ - decl.borderX;
  if (target->x_ > vx + kViewWidth - decl.borderX) vx = target->x_ - kViewWidth + decl.borderX;
  if (target->y_ < vy + decl.borderY) vy = target->y_ - decl.borderY;
  if (target->y_ > vy + kViewHeight - decl.borderY) vy = target->y_ - kViewHeight + decl.borderY;
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow; a
  // scene narrower than the view stays at 0.
  viewX_ = std::clamp(vx, 0.0, std::max(0.0, decl.width - kViewWidth));
  viewY_ = std::clamp(vy, 0.0, std::max(0.0, decl.height - kViewHeight));
}

// ---- Input state -----------------------------------------------------------

TouchState Engine::touch(int n) const {
  if (n < 0 || n >= kMaxTouches) return {};
  return touches_[static_cast<std::size_t>(n)];
}

bool Engine::keyDown(int code) const {
  return std::find(keysDown_.begin(), keysDown_.end(), code) != keysDown_.end();
}

// Returns copies, so a hook that adds or removes keys does not disturb a loop over the result.
std::vector<VirtualKey> Engine::virtualKeys() const {
  std::vector<VirtualKey> out;
  for (const VirtualKey& k : vkeys_) {
    if (k.owner->active()) out.push_back(k);
  }
  return out;
}

// ---- The frame -------------------------------------------------------------

void Engine::frame(const InputFrame& given) {
  if (!started_) return;
  ++frame_;
  InputFrame input = given;
  if (app_ != nullptr) app_->onFrameStart(input);
  phase_ = Phase::Positions;
  compact();
  for (auto& p : instances_) {
    // Saved before any hook of this frame except the app's. A collision with a solid returns the
    // mover here, undoing whatever moved it since, not just its speed.
    p->xStart_ = p->x_;
    p->yStart_ = p->y_;
  }
  phase_ = Phase::Events;
  phaseEvents();
  phase_ = Phase::Timers;
  phaseTimers();
  phase_ = Phase::Input;
  phaseInput(input);
  phase_ = Phase::Step;
  for (Instance* i : snapshot()) {
    if (i->active()) i->onStep();
  }
  phase_ = Phase::Motion;
  phaseMotion();
  phase_ = Phase::Collisions;
  phaseCollisions();
  phase_ = Phase::SceneChange;
  if (pendingScene_ >= 0) {
    int n = pendingScene_;
    // Cleared before opening, so a gotoScene() made while the new scene is being set up is kept
    // for the next frame.
    pendingScene_ = -1;
    openScene(n);
  }
  phase_ = Phase::Draw;
  if (drawEnabled_) buildDrawList();
  if (services_.audio != nullptr) services_.audio->tick();
  phase_ = Phase::Idle;
}

void Engine::phaseEvents() {
  std::vector<ServiceEvent> events;
  if (services_.ads != nullptr) {
    services_.ads->tick();
    events = services_.ads->takeEvents();
  }
  if (services_.notifications != nullptr) {
    for (auto& e : services_.notifications->takeEvents()) events.push_back(std::move(e));
  }
  if (events.empty()) return;
  auto snap = snapshot();
  // Each event reaches all active instances before the next one starts, with ad events ahead of
  // notifications.
  for (const ServiceEvent& e : events) {
    for (Instance* i : snap) {
      if (i->active()) i->onServiceEvent(e);
    }
  }
}

void Engine::phaseTimers() {
  for (Instance* i : snapshot()) {
    for (int t = 0; t < kTimerCount && i->armedTimers_ > 0 && i->active(); ++t) {
      Instance::Timer& timer = i->timers_[static_cast<std::size_t>(t)];
      // A timer armed in this frame waits until the next to start counting, whichever phase armed
      // it. With a count of 3 set in frame 10, it goes off in frame 13.
      if (timer.count <= 0 || timer.armedFrame == frame_) continue;
      if (--timer.count == 0) {
        // The slot is released before the hook runs, so onTimer() can arm the same timer again.
        timer.armedFrame = -1;
        --i->armedTimers_;
        i->onTimer(t);
      }
    }
  }
}

bool Engine::pressAt(int touch, double ox, double oy, bool press) {
  double wx = worldX(ox);
  double wy = worldY(oy);
  bool tapped = false;
  for (Instance* i : snapshot()) {
    if (!i->active() || !i->hasMask()) continue;
    const bool taps = i->info().taps;
    // Classes that react to taps are hit on their tap picture, others on their mask. Each instance
    // under the point gets the hook, not just the front one, but only the reacting classes count
    // towards the result, which tells phaseInput() whether to try the wider touch areas.
    const Box box = taps ? i->tapPicture() : i->mask();
    bool hit = i->overlayTaps_ ? box.contains(ox, oy) : box.contains(wx, wy);
    if (!hit) continue;
    tapped = tapped || taps;
    if (press) {
      i->onPress(touch);
    } else {
      i->onRelease(touch);
    }
  }
  return tapped;
}

double Engine::thumbSide() const {
  return kThumbPoints * overlayH_ / kPhoneHeightPoints;
}

std::vector<TouchArea> Engine::touchAreas() const {
  std::vector<TouchArea> out;
  for (Instance* i : snapshot()) {
    if (!i->active() || !i->hasMask() || !i->info().taps) continue;
    Box p = i->tapPicture();
    // World pictures are converted so that everything in the list is in overlay coordinates, like
    // the touches and the virtual keys. A key of -1 marks an instance rather than a virtual key.
    if (!i->overlayTaps_) p = Box{overlayX(p.left), overlayY(p.top), overlayX(p.right), overlayY(p.bottom)};
    out.push_back(TouchArea{i, -1, p, p});
  }
  for (const VirtualKey& k : virtualKeys()) out.push_back(TouchArea{k.owner, k.code, k.area, k.area});
  std::vector<Box> pictures;
  pictures.reserve(out.size());
  for (const TouchArea& a : out) pictures.push_back(a.picture);
  const std::vector<Box> areas = rt::touchAreas(pictures, thumbSide(), Box{0, 0, overlayW_, overlayH_});
  // Relies on rt::touchAreas() returning one area for each picture, in the same order.
  for (std::size_t n = 0; n < out.size(); ++n) out[n].area = areas[n];
  return out;
}

std::optional<TouchArea> Engine::areaAt(double ox, double oy) const {
  std::optional<TouchArea> best;
  double nearest = std::numeric_limits<double>::infinity();
  for (const TouchArea& a : touchAreas()) {
    if (!a.area.contains(ox, oy)) continue;
    const double d = distanceTo(a.picture, ox, oy);
    // Where areas overlap, the one whose picture is nearest to the point wins, and a tie goes to
    // the earlier in the list.
    if (d < nearest) {
      nearest = d;
      best = a;
    }
  }
  return best;
}

void Engine::keyEvent(int code, bool down) {
  auto it = std::find(keysDown_.begin(), keysDown_.end(), code);
  // A repeated press is listed once but still passed on to the instances. The list is updated
  // before the hooks, so keyDown() already agrees with the event they receive.
  if (down && it == keysDown_.end()) keysDown_.push_back(code);
  if (!down && it != keysDown_.end()) keysDown_.erase(it);
  for (Instance* i : snapshot()) {
    if (!i->active()) continue;
    if (down) {
      i->onKeyPress(code);
    } else {
      i->onKeyRelease(code);
    }
  }
}

// Goes through the touches twice: first all of them on pictures, then on virtual keys and touch
// areas, which need to know from onPicture whether the first pass hit something. Physical keys
// follow, and the focus ring comes last.
void Engine::phaseInput(const InputFrame& input) {
  // Presses and releases on instances.
  std::vector<bool> onPicture(input.touches.size(), false);
  for (std::size_t n = 0; n < input.touches.size(); ++n) {
    const TouchEvent& t = input.touches[n];
    if (t.touch < 0 || t.touch >= kMaxTouches) continue;
    TouchState& s = touches_[static_cast<std::size_t>(t.touch)];
    s.x = t.x;
    s.y = t.y;
    if (t.kind == TouchEvent::Kind::Press) {
      s.down = true;
      onPicture[n] = pressAt(t.touch, t.x, t.y, true);
    } else if (t.kind == TouchEvent::Kind::Release) {
      s.down = false;
      onPicture[n] = pressAt(t.touch, t.x, t.y, false);
    }
  }
  // Virtual keys: a press inside one is its key's press, lifting its release.
  // A touch on no picture and no key goes to the touch area it is in.
  for (std::size_t n = 0; n < input.touches.size(); ++n) {
    const TouchEvent& t = input.touches[n];
    if (t.touch < 0 || t.touch >= kMaxTouches) continue;
    int& held = touchKey_[static_cast<std::size_t>(t.touch)];
    if (t.kind == TouchEvent::Kind::Press) {
      bool onKey = false;
      for (const VirtualKey& k : virtualKeys()) {
        if (k.area.contains(t.x, t.y)) {
          // The touch remembers its key, so lifting the finger releases that key wherever it has
          // slid to, and even if the key has been removed meanwhile.
          held = k.code;
          keyEvent(k.code, true);
          onKey = true;
          break;
        }
      }
      if (onKey || onPicture[n]) continue;
      const std::optional<TouchArea> area = areaAt(t.x, t.y);
      if (!area) continue;
      if (area->key >= 0) {
        held = area->key;
        keyEvent(area->key, true);
      } else {
        area->owner->onPress(t.touch);
      }
    } else if (t.kind == TouchEvent::Kind::Release && held < 0 && !onPicture[n]) {
      const std::optional<TouchArea> area = areaAt(t.x, t.y);
      // An area that belongs to a key is ignored here, because this touch never pressed one.
      if (area && area->key < 0) area->owner->onRelease(t.touch);
    } else if (t.kind == TouchEvent::Kind::Release && held >= 0) {
      int code = held;
      held = -1;
      keyEvent(code, false);
    }
  }
  for (const KeyEvent& k : input.keys) keyEvent(k.code, k.down);
  focusInput(input);
}

bool Engine::steering() const {
  for (const auto& p : instances_) {
    if (p->steering_ && p->active() && p->visible_) return true;
  }
  return false;
}

int Engine::focusIndex(const std::vector<TouchArea>& areas) const {
  for (std::size_t n = 0; n < areas.size(); ++n) {
    // Areas are listed anew each time, so the focus is recognised by owner and key rather than by
    // position. The stored owner is only compared, never followed, as it may have been removed.
    if (areas[n].owner == focusOwner_ && areas[n].key == focusKey_) return static_cast<int>(n);
  }
  return -1;
}

std::optional<TouchArea> Engine::focused() const {
  if (!focusShown_) return std::nullopt;
  const std::vector<TouchArea> areas = touchAreas();
  const int n = focusIndex(areas);
  if (n < 0) return std::nullopt;
  return areas[static_cast<std::size_t>(n)];
}

// A touch puts the ring away; while a finger is down or a stick is shown,
// the controller and the keys leave it be (they steer, or the touch has
// the game).
void Engine::focusInput(const InputFrame& input) {
  const FocusMove padMove = focusMoveOf(input.pad.x, input.pad.y);
  const FocusMove lastPad = lastPadMove_;
  pad_ = input.pad;
  // Recorded before the early return below, so a stick pushed during a touch and still held
  // afterwards does not count as a new push.
  lastPadMove_ = padMove;
  for (const TouchEvent& t : input.touches) {
    if (t.kind == TouchEvent::Kind::Press) focusShown_ = false;
  }
  const bool touching =
      std::any_of(touches_.begin(), touches_.end(), [](const TouchState& t) { return t.down; });
  if (touching || steering()) return;
  for (const KeyEvent& k : input.keys) {
    if (!k.down) continue;
    switch (k.code) {
      case keys::kTab:
        stepFocus(FocusMove::Next);
        break;
      case keys::kLeft:
      case keys::kRight:
      case keys::kUp:
      case keys::kDown:
        stepFocus(focusMoveOf(k.code == keys::kLeft    ? -1
                              : k.code == keys::kRight ? 1
                                                       : 0,
                              k.code == keys::kUp     ? -1
                              : k.code == keys::kDown ? 1
                                                      : 0));
        break;
      case keys::kEnter:
        if (focusShown_) activateFocus();
        break;
      default:
        break;
    }
  }
  // One push makes one step: holding the same direction does not repeat it, while changing
  // direction does.
  if (padMove != FocusMove::None && padMove != lastPad) stepFocus(padMove);
}

void Engine::stepFocus(FocusMove move) {
  const std::vector<TouchArea> areas = touchAreas();
  std::vector<Box> pictures;
  pictures.reserve(areas.size());
  for (const TouchArea& a : areas) pictures.push_back(a.picture);
  const int current = focusIndex(areas);
  // The first move shows the ring where it stands (or where it starts).
  const int next = focusShown_ || current < 0
                       ? moveFocus(pictures, current, move, Box{0, 0, overlayW_, overlayH_})
                       : current;
  if (next < 0) return;
  focusOwner_ = areas[static_cast<std::size_t>(next)].owner;
  focusKey_ = areas[static_cast<std::size_t>(next)].key;
  focusShown_ = true;
}

void Engine::activateFocus() {
  const std::optional<TouchArea> area = focused();
  if (!area) return;
  if (area->key >= 0) {
    // Press and release follow each other at once, like a short tap, so the key is not left down.
    keyEvent(area->key, true);
    keyEvent(area->key, false);
    return;
  }
  area->owner->onPress(0);
  area->owner->onRelease(0);
}

void Engine::phaseMotion() {
  for (Layer& l : layers_) l.offsetX += l.hspeed;
  for (Instance* i : snapshot()) {
    if (!i->active()) continue;
    i->x_ += i->hspeed_;
    i->y_ += i->vspeed_;
    const ImageInfo* img = i->image_;
    if (img == nullptr || img->frames <= 0 || i->imageSpeed_ == 0) continue;
    i->frame_ += img->rate * i->imageSpeed_;
    if (i->frame_ >= img->frames) {
      // The surplus is kept: with 4 frames, 3.75 + 0.5 becomes 0.25. Running backwards, 0.25 - 0.5
      // becomes 3.75. The hook is called after wrapping, so it sees a valid frame.
      i->frame_ = std::fmod(i->frame_, img->frames);
      i->onAnimationEnd();
    } else if (i->frame_ < 0) {
      i->frame_ = std::fmod(i->frame_, img->frames) + img->frames;
      // Adding the frame count to a tiny negative rest can round up to the count itself, as can a
      // rest of exactly zero, and that is one past the last frame.
      if (i->frame_ >= img->frames) i->frame_ = 0;
      i->onAnimationEnd();
    }
  }
  followView();
}

void Engine::setBroadPhase(bool on) {
  // Change this between frames: build() fills either the cells or the full list by this setting,
  // and query() reads the one it names at that moment.
  grid_->setExhaustive(!on);
}

void Engine::instanceMoved(Instance& inst) {
  // Outside the collision phase nothing is filed, and build() reads fresh masks at its start, so
  // moves need no notice then.
  if (phase_ == Phase::Collisions) grid_->refile(inst);
}

void Engine::phaseCollisions() {
  grid_->run(snapshot());
}

// ---- Drawing ---------------------------------------------------------------

namespace {

// The focus ring: an ice-blue frame just outside the picture, in front of
// all (the store's gold markers mean the chosen skins).
constexpr double kRingGap = 4, kRingWidth = 4;
constexpr Colour kRingColour{110, 230, 255};

void ringAround(std::vector<DrawItem>& overlay, const Box& b) {
  const double l = b.left - kRingGap - kRingWidth, t = b.top - kRingGap - kRingWidth;
  const double r = b.right + kRingGap, bottom = b.bottom + kRingGap;
  const double w = r + kRingWidth - l, h = bottom + kRingWidth - t;
  auto bar = [&](double x, double y, double bw, double bh) {
    DrawItem i;
    i.kind = DrawItem::Kind::Rect;
    i.x = x;
    i.y = y;
    i.width = bw;
    i.height = bh;
    i.colour = kRingColour;
    overlay.push_back(i);
  };
  bar(l, t, w, kRingWidth);
  bar(l, bottom, w, kRingWidth);
  // The side bars run between the top and bottom ones, so no corner is drawn twice. For a picture
  // from (100, 100) to (200, 150) the ring starts at (92, 92), is 116 by 66, and its side bars are
  // 58 high.
  bar(l, t + kRingWidth, kRingWidth, h - 2 * kRingWidth);
  bar(r, t + kRingWidth, kRingWidth, h - 2 * kRingWidth);
}

}  // namespace

void Engine::buildDrawList() {
  draw_.clear();
  const SceneDecl& decl = scene();
  draw_.viewX = viewX_;
  draw_.viewY = viewY_;
  draw_.sceneWidth = decl.width;
  draw_.sceneHeight = decl.height;
  draw_.overlayWidth = overlayW_;
  draw_.overlayHeight = overlayH_;
  for (const Layer& l : layers_) draw_.layers.push_back(LayerDraw{l.name, l.image, l.offsetX});
  for (const auto& p : instances_) {
    if (!p->active() || !p->visible_) continue;
    Painter world(draw_.world, *p, manifest_);
    p->onDraw(world);
    Painter overlay(draw_.overlay, *p, manifest_);
    p->onDrawOverlay(overlay);
  }
  // Greater depth comes first and is thus drawn behind. The stable sort keeps equal depths in
  // creation order, and one instance's items in the order it drew them.
  auto byDepth = [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; };
  std::stable_sort(draw_.world.begin(), draw_.world.end(), byDepth);
  std::stable_sort(draw_.overlay.begin(), draw_.overlay.end(), byDepth);
  // Added after sorting, so no item's depth can place it above the ring.
  if (const std::optional<TouchArea> f = focused()) ringAround(draw_.overlay, f->picture);
}

}  // namespace rt
