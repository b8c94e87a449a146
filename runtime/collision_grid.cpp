/*
 * Finds which instances overlap during the collision phase and calls their rules. run() files the
 * active instances with build(), lets each of them meet others rule by rule through meetAll(), and
 * ends with clear(). The grid and the instances share state: each instance's gridEntry_ holds its
 * current box and flags, while the lists here hold plain pointers. Handlers reach back in through
 * refile() and drop(), which raise version_ so that meetAll() knows its candidates are stale.
 */
#include "runtime/collision_grid.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/instance.hpp"

namespace rt {

// ---- The collision phase -----------------------------------------------------

void CollisionGrid::run(const std::vector<Instance*>& snap) {
  if (!anyRules(snap)) return;
  std::vector<Instance*> filed;
  filed.reserve(snap.size());
  for (Instance* i : snap) {
    if (i->active()) filed.push_back(i);
  }
  build(filed);
  for (Instance* self : snap) {
    if (!self->active()) continue;
    // The size is read again on each pass, so a rule that a handler adds to `self` still gets its
    // turn. An instance without a mask was never filed, and one that is dropped stops here, so
    // neither runs further rules.
    for (std::size_t r = 0; r < self->collisions_.size() && self->gridEntry_.filed; ++r) meetAll(*self, r);
  }
  clear();
}

bool CollisionGrid::anyRules(const std::vector<Instance*>& snap) {
  return std::any_of(snap.begin(), snap.end(),
                     [](const Instance* i) { return i->active() && !i->collisions_.empty(); });
}

// One rule of `self`: the others it meets, one after another in creation
// order. A handler may move or remove anyone, which moves the grid's version
// on, and the candidates are then gathered anew past the last one met.
void CollisionGrid::meetAll(Instance& self, std::size_t rule) {
  const Instance::CollisionRule r = self.collisions_[rule];  // a handler may add rules
  std::uint64_t after = 0;
  std::uint64_t seen = 0;
  bool gathered = false;
  std::size_t next = 0;
  while (self.gridEntry_.filed) {
    if (!gathered || version_ != seen) {
      gatherMet(self, *r.cls, after);
      seen = version_;
      gathered = true;
      next = 0;
    }
    Instance* other = nextMet(self, next);
    if (other == nullptr) return;
    // Noted before the handler runs: a new gathering then starts past this id, so one rule meets
    // the same instance at most once, even if it moves and still overlaps.
    after = other->id_;
    if (other->solid_) self.setPosition(self.xStart_, self.yStart_);
    r(self, *other);
  }
}

// The candidates `self` may meet under a rule for class `cls`: the others
// created after `after` whose masks overlap its own now (only those can be
// met before the next move, and a move gathers anew), by creation.
void CollisionGrid::gatherMet(const Instance& self, const ClassInfo& cls, std::uint64_t after) {
  // query() only narrows the field by cells and lists; the exact overlap, class and id tests below
  // decide. Survivors are packed to the front of the same vector, which works because `kept` never
  // passes the reading position.
  query(self.gridEntry_.box, candidates_);
  std::size_t kept = 0;
  for (Instance* o : candidates_) {
    if (o != &self && o->id_ > after && o->gridEntry_.box.overlaps(self.gridEntry_.box) &&
        (&o->info() == &cls || o->info().isA(cls))) {
      candidates_[kept++] = o;
    }
  }
  candidates_.resize(kept);
  // A handful at most: insertion sort by creation.
  for (std::size_t i = 1; i < candidates_.size(); ++i) {
    Instance* v = candidates_[i];
    std::size_t j = i;
    for (; j > 0 && candidates_[j - 1]->id_ > v->id_; --j) candidates_[j] = candidates_[j - 1];
    candidates_[j] = v;
  }
}

// The next candidate still taking part, not frozen and overlapping `self`.
Instance* CollisionGrid::nextMet(const Instance& self, std::size_t& next) const {
  while (next < candidates_.size()) {
    Instance* o = candidates_[next++];
    if (o->gridEntry_.filed && !o->frozen_ && o->gridEntry_.box.overlaps(self.gridEntry_.box)) return o;
  }
  return nullptr;
}

// ---- The grid ----------------------------------------------------------------

int CollisionGrid::column(double x) const {
  // Coordinates outside the grid land in its edge cells. With origin 0, cell 32 and 4 columns, x =
  // 70 gives column 2, x = -5 gives 0 and x = 500 gives 3. Clamping comes before the cast because
  // converting a double too large for int is undefined.
  double c = (x - originX_) / cell_;
  if (!(c > 0)) return 0;  // also NaN
  return c >= cols_ ? cols_ - 1 : static_cast<int>(c);
}

int CollisionGrid::row(double y) const {
  double r = (y - originY_) / cell_;
  if (!(r > 0)) return 0;
  return r >= rows_ ? rows_ - 1 : static_cast<int>(r);
}

void CollisionGrid::build(const std::vector<Instance*>& items) {
  clear();
  if (exhaustive_) {
    for (Instance* i : items) {
      if (!i->hasMask()) continue;
      i->gridEntry_.box = i->mask();
      i->gridEntry_.filed = true;
      i->gridEntry_.big = true;  // never filed in a cell: moves need no bookkeeping
      all_.push_back(i);
    }
    return;
  }
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (Instance* i : items) {
    if (!i->hasMask()) continue;
    Box b = i->mask();
    i->gridEntry_.box = b;
    i->gridEntry_.filed = true;
    double w = b.right - b.left, h = b.bottom - b.top;
    // An infinite or NaN size would spoil the cell size and the bounds, so such a mask goes to the
    // list of big ones and is compared directly.
    if (w > kBigMask || h > kBigMask || !std::isfinite(w) || !std::isfinite(h)) {
      i->gridEntry_.big = true;
      big_.push_back(i);
      continue;
    }
    maxW_ = std::max(maxW_, w);
    maxH_ = std::max(maxH_, h);
    if (!any) {
      minX = b.left, minY = b.top, maxX = b.left, maxY = b.top;
      any = true;
    } else {
      minX = std::min(minX, b.left), minY = std::min(minY, b.top);
      maxX = std::max(maxX, b.left), maxY = std::max(maxY, b.top);
    }
  }
  if (!any) return;
  originX_ = minX;
  originY_ = minY;
  // A cell must be no smaller than the largest ordinary mask, and the spread of corners divided by
  // the axis limit keeps the table bounded. Corners spread over 25600 with masks up to 40 wide
  // give cells of 100 and 257 columns, which is why the limit below is one above kMaxCellsPerAxis.
  cell_ =
      std::max({kMinCell, maxW_, maxH_, (maxX - minX) / kMaxCellsPerAxis, (maxY - minY) / kMaxCellsPerAxis});
  cols_ = std::min(static_cast<int>((maxX - minX) / cell_) + 1, kMaxCellsPerAxis + 1);
  rows_ = std::min(static_cast<int>((maxY - minY) / cell_) + 1, kMaxCellsPerAxis + 1);
  std::size_t cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);

  // Counting sort into the cells, keeping creation order within each.
  cellStart_.assign(cells + 1, 0);
  homeOf_.clear();
  for (Instance* i : items) {
    if (!i->gridEntry_.filed || i->gridEntry_.big) continue;
    auto home =
        static_cast<std::uint32_t>(row(i->gridEntry_.box.top) * cols_ + column(i->gridEntry_.box.left));
    homeOf_.push_back(home);
    ++cellStart_[home + 1];
  }
  // Running totals turn counts into start offsets. Homes 2, 0, 2 in four cells count as 0 1 0 2 0
  // and become 0 1 1 3 3, so cell 2 owns entries 1 and 2.
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(homeOf_.size());
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  std::size_t k = 0;
  // This loop must skip exactly what the counting loop skipped, since k pairs each instance with
  // its home by position alone.
  for (Instance* i : items) {
    if (!i->gridEntry_.filed || i->gridEntry_.big) continue;
    entries_[fill[homeOf_[k++]]++] = i;
  }
}

// Resets the flags through the lists, so dropped instances, which stay listed, are reset too. The
// instances must still exist when this runs.
void CollisionGrid::clear() {
  for (auto* list : {&entries_, &big_, &moved_, &all_}) {
    for (Instance* i : *list) {
      i->gridEntry_.filed = false;
      i->gridEntry_.moved = false;
      i->gridEntry_.big = false;
    }
    list->clear();
  }
  cellStart_.clear();
  cols_ = rows_ = 0;
  maxW_ = maxH_ = 0;
}

void CollisionGrid::refile(Instance& inst) {
  if (!inst.gridEntry_.filed) return;
  ++version_;
  inst.gridEntry_.box = inst.mask();
  // The old cell entry stays where it is; the moved flag makes query() pass over it and take the
  // instance from moved_ instead, so it is reported once. Big masks are already looked through
  // directly and need just the new box.
  if (inst.gridEntry_.big || inst.gridEntry_.moved) return;
  inst.gridEntry_.moved = true;
  moved_.push_back(&inst);
}

void CollisionGrid::drop(Instance& inst) {
  if (!inst.gridEntry_.filed) return;
  ++version_;
  // Only the flag changes, so lists being walked stay intact. refile() ignores an instance that is
  // not filed, so a dropped one stays out until the next build().
  inst.gridEntry_.filed = false;
}

void CollisionGrid::query(const Box& box, std::vector<Instance*>& out) const {
  out.clear();
  if (exhaustive_) {
    for (Instance* i : all_) {
      if (i->gridEntry_.filed) out.push_back(i);
    }
    return;
  }
  if (cols_ > 0) {
    // Instances are filed by their top-left corner, so one that starts up to maxW_ left of the box
    // can still reach into it: for a box starting at 100 and masks up to 40 wide, the search
    // starts at 60.
    int x0 = column(box.left - maxW_), x1 = column(box.right);
    int y0 = row(box.top - maxH_), y1 = row(box.bottom);
    for (int cy = y0; cy <= y1; ++cy) {
      const std::size_t rowStart = static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_);
      std::uint32_t from = cellStart_[rowStart + static_cast<std::size_t>(x0)];
      // Cells of a row are consecutive in entries_, so a single range from the start of column x0
      // to the end of column x1 covers them all.
      std::uint32_t to = cellStart_[rowStart + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t e = from; e < to; ++e) {
        Instance* i = entries_[e];
        if (i->gridEntry_.filed && !i->gridEntry_.moved) out.push_back(i);
      }
    }
  }
  for (Instance* i : big_) {
    if (i->gridEntry_.filed) out.push_back(i);
  }
  for (Instance* i : moved_) {
    if (i->gridEntry_.filed) out.push_back(i);
  }
}

}  // namespace rt
