/*
 * Answers which instances may overlap a box without testing each pair. build() files the masks in
 * a uniform grid stored as one flat array with an offset per cell, and query() reads the cells
 * around a box plus the short lists of big and moved masks. Filing state also lives in flags on
 * the instances, which clear() resets through the stored pointers, so instances must outlive their
 * stay in the grid.
 */
#include "runtime/collision_grid.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

// Points left of the grid fall in column 0 and points right of it in the last one, so the result
// is a valid index whenever the grid has cells.
int CollisionGrid::column(double x) const {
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
      i->gridBox_ = i->mask();
      i->inGrid_ = true;
      i->gridBig_ = true;  // never filed in a cell: moves need no bookkeeping
      all_.push_back(i);
    }
    return;
  }
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (Instance* i : items) {
    if (!i->hasMask()) continue;
    Box b = i->mask();
    i->gridBox_ = b;
    i->inGrid_ = true;
    double w = b.right - b.left, h = b.bottom - b.top;
    // A non-finite size would spoil the cell size and bounds, so such a mask goes with the big
    // ones.
    if (w > kBigMask || h > kBigMask || !std::isfinite(w) || !std::isfinite(h)) {
      i->gridBig_ = true;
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
  // The spread terms cap the number of cells. For 32-wide masks spread over 868 units the cell is
  // 32, giving 868 / 32 + 1 = 28 columns.
  cell_ =
      std::max({kMinCell, maxW_, maxH_, (maxX - minX) / kMaxCellsPerAxis, (maxY - minY) / kMaxCellsPerAxis});
  cols_ = std::min(static_cast<int>((maxX - minX) / cell_) + 1, kMaxCellsPerAxis + 1);
  rows_ = std::min(static_cast<int>((maxY - minY) / cell_) + 1, kMaxCellsPerAxis + 1);
  std::size_t cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);

  // Counting sort into the cells, keeping creation order within each.
  cellStart_.assign(cells + 1, 0);
  homeOf_.clear();
  for (Instance* i : items) {
    if (!i->inGrid_ || i->gridBig_) continue;
    auto home = static_cast<std::uint32_t>(row(i->gridBox_.top) * cols_ + column(i->gridBox_.left));
    homeOf_.push_back(home);
    ++cellStart_[home + 1];
  }
  // Turns counts into start offsets. Homes 2, 0, 2 in three cells count as 0 1 0 2 and become 0 1
  // 1 3: cell 0 holds entry 0, cell 1 nothing, cell 2 entries 1 and 2.
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(homeOf_.size());
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  std::size_t k = 0;
  for (Instance* i : items) {
    if (!i->inGrid_ || i->gridBig_) continue;
    entries_[fill[homeOf_[k++]]++] = i;
  }
}

void CollisionGrid::clear() {
  for (auto* list : {&entries_, &big_, &moved_, &all_}) {
    for (Instance* i : *list) {
      i->inGrid_ = false;
      i->gridMoved_ = false;
      i->gridBig_ = false;
    }
    list->clear();
  }
  cellStart_.clear();
  cols_ = rows_ = 0;
  maxW_ = maxH_ = 0;
}

void CollisionGrid::refile(Instance& inst) {
  if (!inst.inGrid_) return;
  ++version_;
  inst.gridBox_ = inst.mask();
  // Big and already moved instances sit in a list that queries scan, so adding them again would
  // report them twice.
  if (inst.gridBig_ || inst.gridMoved_) return;
  inst.gridMoved_ = true;
  moved_.push_back(&inst);
}

void CollisionGrid::drop(Instance& inst) {
  if (!inst.inGrid_) return;
  ++version_;
  // The pointer stays in its list, where queries skip it by this flag, until clear().
  inst.inGrid_ = false;
}

void CollisionGrid::query(const Box& box, std::vector<Instance*>& out) const {
  out.clear();
  if (exhaustive_) {
    for (Instance* i : all_) {
      if (i->inGrid_) out.push_back(i);
    }
    return;
  }
  if (cols_ > 0) {
    // Masks are filed by their top-left corner, so one starting up to maxW_ to the left can still
    // reach the box.
    int x0 = column(box.left - maxW_), x1 = column(box.right);
    int y0 = row(box.top - maxH_), y1 = row(box.bottom);
    for (int cy = y0; cy <= y1; ++cy) {
      const std::size_t rowStart = static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_);
      std::uint32_t from = cellStart_[rowStart + static_cast<std::size_t>(x0)];
      std::uint32_t to = cellStart_[rowStart + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t e = from; e < to; ++e) {
        Instance* i = entries_[e];
        // A moved instance's cell is out of date; it is reported from moved_ instead.
        if (i->inGrid_ && !i->gridMoved_) out.push_back(i);
      }
    }
  }
  for (Instance* i : big_) {
    if (i->inGrid_) out.push_back(i);
  }
  for (Instance* i : moved_) {
    if (i->inGrid_) out.push_back(i);
  }
}

}  // namespace rt
