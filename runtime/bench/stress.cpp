/*
 * Puts a seeded load on the engine: balls bounce around one scene and their collisions with each
 * other are counted. StressWorld builds its own engine and services, fills the scene and then
 * advances one frame per step. The balls share a counter in Parts, which hits reads back. The time
 * runStress reports covers the stepping alone, not the building of the world.
 */
#include "runtime/bench/stress.hpp"

#include <chrono>
#include <cstdio>

#include "runtime/engine.hpp"

namespace rt {

namespace {

constexpr double kSize = 32;
constexpr double kHalf = kSize / 2;
constexpr int kMaxSpeed = 4;

class StressBall : public Instance {
  NV_CLASS(StressBall, Instance)
 public:
  StressBall() { onCollision(&StressBall::hit); }
  void onCreate() override { setImage("stress_ball"); }
  void onStep() override {
    // The speed is turned only while the ball still heads outward. At x 14 a speed of -3 becomes
    // 3, and if the ball is still past the edge on the next step it is left alone and not flipped
    // back.
    if ((x() < kHalf && hspeed() < 0) || (x() > kViewWidth - kHalf && hspeed() > 0)) setHspeed(-hspeed());
    if ((y() < kHalf && vspeed() < 0) || (y() > kViewHeight - kHalf && vspeed() > 0)) setVspeed(-vspeed());
    setDepth(-y());
  }
  // NOLINTNEXTLINE(readability-make-member-function-const): collision handlers are plain members
  void hit(StressBall& /*other*/) { ++*hits; }
  std::uint64_t* hits = nullptr;
};

}  // namespace

struct StressWorld::Parts {
  explicit Parts(const StressOptions& o)
      : random(o.seed), log({}, nullptr), engine(services(), manifest(this)) {}
  Services services() {
    Services s;
    s.random = &random;
    s.log = &log;
    return s;
  }
  static Manifest& manifest(Parts* self) {
    ImageInfo ball;
    ball.name = "stress_ball";
    // The origin is the centre, which is why the bounce tests compare the position with half the
    // size.
    ball.width = ball.height = kSize;
    ball.originX = ball.originY = kHalf;
    self->images.add(ball);
    return self->images;
  }
  // Members are built in the order declared, and the engine's initialiser uses the three above it,
  // so engine has to stay below them.
  Manifest images;
  Random random;
  Log log;
  Engine engine;
  std::uint64_t hits = 0;
};

StressWorld::StressWorld(const StressOptions& options) : parts_(new Parts(options)) {
  Engine& engine = parts_->engine;
  engine.classes().add<StressBall>();
  SceneDecl scene;
  scene.name = "stress";
  engine.addScene(scene);
  engine.start();
  engine.setDrawEnabled(options.draw);
  Random& random = parts_->random;
  for (int i = 0; i < options.instances; ++i) {
    // Each random draw is a statement of its own, which fixes their order, so a seed gives the
    // same positions and speeds.
    double x = random.range(static_cast<int>(kHalf), static_cast<int>(kViewWidth - kHalf));
    double y = random.range(static_cast<int>(kHalf), static_cast<int>(kViewHeight - kHalf));
    auto* b = engine.create<StressBall>(x, y);
    // This has to be set before the first step, because hit follows the pointer without a check.
    b->hits = &parts_->hits;
    b->setHspeed(random.range(-kMaxSpeed, kMaxSpeed));
    b->setVspeed(random.range(-kMaxSpeed, kMaxSpeed));
  }
}

StressWorld::~StressWorld() {
  // The delete belongs here, where Parts is a complete type; the header only declares it.
  delete parts_;
}

void StressWorld::step() {
  parts_->engine.frame();
}

std::uint64_t StressWorld::hits() const {
  return parts_->hits;
}

const DrawList& StressWorld::drawList() const {
  return parts_->engine.drawList();
}

StressResult runStress(const StressOptions& options) {
  StressWorld world(options);
  auto began = std::chrono::steady_clock::now();
  for (int f = 0; f < options.frames; ++f) world.step();
  auto ended = std::chrono::steady_clock::now();
  StressResult r;
  r.frames = options.frames;
  r.instances = options.instances;
  r.hits = world.hits();
  double ns = std::chrono::duration<double, std::nano>(ended - began).count();
  // Zero frames would divide by zero, so the result is 0 then; 3000000 ns over 3000 frames gives
  // 1000.
  r.nsPerFrame = options.frames > 0 ? ns / options.frames : 0;
  return r;
}

std::string formatStress(const StressResult& r) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "frames=%d instances=%d hits=%llu ns_per_frame=%.0f", r.frames, r.instances,
                static_cast<unsigned long long>(r.hits), r.nsPerFrame);
  return buf;
}

}  // namespace rt
