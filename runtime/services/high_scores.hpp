#pragma once
// The runtime's ranked table of (name, value): highest value first, equal
// values in the order added. Kept for the run of the program only.

#include <string>
#include <vector>

namespace rt {

class HighScores {
 public:
  struct Entry {
    std::string name;
    double value = 0;
  };
  void clear() { entries_.clear(); }
  void add(const std::string& name, double value);
  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
  /// Name at a rank counted from 1; "" when there is none.
  [[nodiscard]] std::string name(int rank) const;
  /// Value at a rank counted from 1; 0 when there is none.
  [[nodiscard]] double value(int rank) const;
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace rt
