#include "runtime/collision_grid.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

void CollisionGrid::build(const std::vector<Instance*>& items) {
  clear();
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (Instance* i : items) {
    if (!i->hasMask()) continue;
    Box b = i->mask();
    if (!any) {
      minX = b.left, minY = b.top, maxX = b.right, maxY = b.bottom;
      any = true;
    } else {
      minX = std::min(minX, b.left), minY = std::min(minY, b.top);
      maxX = std::max(maxX, b.right), maxY = std::max(maxY, b.bottom);
    }
  }
  if (!any) return;
  originX_ = minX;
  originY_ = minY;
  cellW_ = std::max(kMinCell, (maxX - minX) / kMaxCellsPerAxis);
  cellH_ = std::max(kMinCell, (maxY - minY) / kMaxCellsPerAxis);
  cols_ = std::clamp(static_cast<int>((maxX - minX) / cellW_) + 1, 1, kMaxCellsPerAxis + 1);
  rows_ = std::clamp(static_cast<int>((maxY - minY) / cellH_) + 1, 1, kMaxCellsPerAxis + 1);
  std::size_t need = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
  if (cells_.size() < need) cells_.resize(need);
  for (Instance* i : items) {
    if (i->hasMask()) file(*i);
  }
}

void CollisionGrid::clear() {
  for (Instance* i : filed_) {
    if (i->inGrid_) {
      for (int cy = i->cellY0_; cy <= i->cellY1_; ++cy) {
        for (int cx = i->cellX0_; cx <= i->cellX1_; ++cx) cell(cx, cy).clear();
      }
    }
    i->inGrid_ = false;
  }
  filed_.clear();
  cols_ = rows_ = 0;
}

void CollisionGrid::cellRange(const Box& b, int& x0, int& y0, int& x1, int& y1) const {
  auto clampTo = [](double v, int hi) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= hi) return hi - 1;
    return static_cast<int>(v);
  };
  x0 = clampTo((b.left - originX_) / cellW_, cols_);
  x1 = clampTo((b.right - originX_) / cellW_, cols_);
  y0 = clampTo((b.top - originY_) / cellH_, rows_);
  y1 = clampTo((b.bottom - originY_) / cellH_, rows_);
}

void CollisionGrid::file(Instance& inst) {
  if (cols_ == 0) return;
  cellRange(inst.mask(), inst.cellX0_, inst.cellY0_, inst.cellX1_, inst.cellY1_);
  for (int cy = inst.cellY0_; cy <= inst.cellY1_; ++cy) {
    for (int cx = inst.cellX0_; cx <= inst.cellX1_; ++cx) cell(cx, cy).push_back(&inst);
  }
  if (!inst.inGrid_) filed_.push_back(&inst);
  inst.inGrid_ = true;
}

void CollisionGrid::unfile(Instance& inst) {
  for (int cy = inst.cellY0_; cy <= inst.cellY1_; ++cy) {
    for (int cx = inst.cellX0_; cx <= inst.cellX1_; ++cx) {
      auto& c = cell(cx, cy);
      c.erase(std::remove(c.begin(), c.end(), &inst), c.end());
    }
  }
  inst.cellX1_ = inst.cellX0_ - 1;
  inst.cellY1_ = inst.cellY0_ - 1;
}

void CollisionGrid::refile(Instance& inst) {
  if (!inst.inGrid_) return;
  ++version_;
  int x0, y0, x1, y1;
  cellRange(inst.mask(), x0, y0, x1, y1);
  if (x0 == inst.cellX0_ && y0 == inst.cellY0_ && x1 == inst.cellX1_ && y1 == inst.cellY1_) return;
  unfile(inst);
  file(inst);
}

void CollisionGrid::drop(Instance& inst) {
  if (!inst.inGrid_) return;
  ++version_;
  unfile(inst);
  // Stays in filed_ (marked) so that clear() resets it.
}

void CollisionGrid::query(const Box& box, std::vector<Instance*>& out) {
  out.clear();
  if (cols_ == 0) return;
  if (++stamp_ == 0) {
    for (Instance* i : filed_) i->queryStamp_ = 0;
    stamp_ = 1;
  }
  int x0, y0, x1, y1;
  cellRange(box, x0, y0, x1, y1);
  for (int cy = y0; cy <= y1; ++cy) {
    for (int cx = x0; cx <= x1; ++cx) {
      for (Instance* i : cell(cx, cy)) {
        if (i->queryStamp_ != stamp_) {
          i->queryStamp_ = stamp_;
          out.push_back(i);
        }
      }
    }
  }
}

}  // namespace rt
