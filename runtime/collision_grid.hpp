#pragma once
// The collision phase and its broad phase. Each instance taking part is
// filed once, in the cell of its mask's top-left corner (cells at least as
// large as the largest ordinary mask), so a query looks at the cells from
// one mask-size up and left of the box to its far corner. Masks too big for
// a cell, and instances moved while handlers run, are kept in short lists
// that every query looks through, so queries always see masks where they
// stand.

#include <cstdint>
#include <vector>

#include "runtime/types.hpp"

namespace rt {

struct ClassInfo;
class Instance;

class CollisionGrid {
 public:
  static constexpr double kMinCell = 32;
  static constexpr double kBigMask = 256;
  static constexpr int kMaxCellsPerAxis = 256;

  /// An instance's entry while it takes part in the collision phase: its
  /// mask (kept current), and whether it left its home cell or is too big
  /// for one. Each instance holds its own.
  struct Entry {
    Box box;
    bool filed = false;
    bool moved = false;
    bool big = false;
  };

  /// The collision phase over `snap`, the instances in creation order: each
  /// active one with rules meets, rule by rule, every other of the rule's
  /// class its mask overlaps, in creation order, each where it stands at
  /// that moment (handlers may move, resize, freeze or remove anyone). A
  /// solid other puts it back where it stood before it meets it.
  void run(const std::vector<Instance*>& snap);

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
  // The steps of run().
  [[nodiscard]] static bool anyRules(const std::vector<Instance*>& snap);
  void meetAll(Instance& self, std::size_t rule);
  void gatherMet(const Instance& self, const ClassInfo& cls, std::uint64_t after);
  [[nodiscard]] Instance* nextMet(const Instance& self, std::size_t& next) const;

  std::vector<std::uint32_t> cellStart_;  // cells + 1 offsets into entries_
  std::vector<Instance*> entries_;
  std::vector<std::uint32_t> homeOf_;  // scratch: each filed instance's cell
  std::vector<Instance*> big_;
  std::vector<Instance*> moved_;
  std::vector<Instance*> all_;
  std::vector<Instance*> candidates_;  // scratch of meetAll
  bool exhaustive_ = false;
  double originX_ = 0, originY_ = 0, cell_ = kMinCell, maxW_ = 0, maxH_ = 0;
  int cols_ = 0, rows_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace rt
