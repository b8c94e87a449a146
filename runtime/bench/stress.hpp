#pragma once
// The stress workload of `nevoria --bench stress`: N bouncing 32×32
// instances of one class colliding with itself over a 900×506 scene.

#include <cstdint>
#include <string>

namespace rt {

struct DrawList;

struct StressOptions {
  int instances = 400;
  int frames = 3000;
  bool draw = false;
  std::uint64_t seed = 1;
};

struct StressResult {
  int frames = 0;
  int instances = 0;
  std::uint64_t hits = 0;
  double nsPerFrame = 0;
};

/// The workload's world, to step frame by frame (micro-benchmarks).
class StressWorld {
 public:
  explicit StressWorld(const StressOptions& options);
  ~StressWorld();
  StressWorld(const StressWorld&) = delete;
  StressWorld& operator=(const StressWorld&) = delete;
  void step();
  [[nodiscard]] std::uint64_t hits() const;
  /// What the last frame drew (with `draw` on).
  [[nodiscard]] const DrawList& drawList() const;

 private:
  struct Parts;
  Parts* parts_;
};

StressResult runStress(const StressOptions& options);
/// "frames=M instances=N hits=H ns_per_frame=X"
std::string formatStress(const StressResult& r);

}  // namespace rt
