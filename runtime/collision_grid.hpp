#pragma once
// The broad phase of the collision phase. Each taking part is filed once, in
// the cell of its mask's top-left corner (cells at least as large as the
// largest ordinary mask), so a query looks at the cells from one mask-size up
// and left of the box to its far corner. Masks too big for a cell, and
// instances moved while handlers run, are kept in short lists that every
// query looks through, so queries always see masks where they stand.

#include <cstdint>
#include <vector>

#include "runtime/instance.hpp"

namespace rt {

class CollisionGrid {
 public:
  static constexpr double kMinCell = 32;
  static constexpr double kBigMask = 256;
  static constexpr int kMaxCellsPerAxis = 256;

  /// Files every instance with a mask; marks them as taking part.
  void build(const std::vector<Instance*>& items);
  /// Takes everything out again.
  void clear();
  /// Notes that an instance's mask moved or changed size.
  void refile(Instance& inst);
  /// Takes an instance out (removed or frozen during the phase).
  void drop(Instance& inst);
  /// Every instance taking part that may overlap the box, each once, in no order.
  void query(const Box& box, std::vector<Instance*>& out) const;
  /// Makes every query answer with everything taking part (the all-pairs
  /// loop the grid must agree with; tests compare the two).
  void setExhaustive(bool on) { exhaustive_ = on; }
  /// Raised on every refile or drop: a gathered candidate list may be stale.
  [[nodiscard]] std::uint64_t version() const { return version_; }

 private:
  [[nodiscard]] int column(double x) const;
  [[nodiscard]] int row(double y) const;

  std::vector<std::uint32_t> cellStart_;  // cells + 1 offsets into entries_
  std::vector<Instance*> entries_;
  std::vector<std::uint32_t> homeOf_;  // scratch: each filed instance's cell
  std::vector<Instance*> big_;
  std::vector<Instance*> moved_;
  std::vector<Instance*> all_;
  bool exhaustive_ = false;
  double originX_ = 0, originY_ = 0, cell_ = kMinCell, maxW_ = 0, maxH_ = 0;
  int cols_ = 0, rows_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace rt
