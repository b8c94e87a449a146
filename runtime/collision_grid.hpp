#pragma once
// The broad phase of the collision phase: a uniform grid of the instances
// taking part in it. An instance that moves while handlers run is filed
// anew at once, so queries always see masks where they stand.

#include <cstdint>
#include <vector>

#include "runtime/instance.hpp"

namespace rt {

class CollisionGrid {
 public:
  static constexpr double kMinCell = 64;
  static constexpr int kMaxCellsPerAxis = 128;

  /// Files every instance with a mask; marks them as taking part.
  void build(const std::vector<Instance*>& items);
  /// Takes everything out again.
  void clear();
  /// Files an instance anew after its mask moved or changed size.
  void refile(Instance& inst);
  /// Takes an instance out (removed during the phase).
  void drop(Instance& inst);
  /// Every filed instance whose cells meet the box, each once, in no order.
  void query(const Box& box, std::vector<Instance*>& out);
  /// Raised on every refile or drop: a gathered candidate list may be stale.
  [[nodiscard]] std::uint64_t version() const { return version_; }

 private:
  void cellRange(const Box& b, int& x0, int& y0, int& x1, int& y1) const;
  void file(Instance& inst);
  void unfile(Instance& inst);
  std::vector<Instance*>& cell(int cx, int cy) {
    return cells_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(cx)];
  }

  std::vector<std::vector<Instance*>> cells_;
  std::vector<Instance*> filed_;
  double originX_ = 0, originY_ = 0, cellW_ = kMinCell, cellH_ = kMinCell;
  int cols_ = 0, rows_ = 0;
  std::uint32_t stamp_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace rt
