#include "runtime/services/high_scores.hpp"

#include <algorithm>

namespace rt {

// A new entry goes after every entry of a value at least its own, so equal
// values keep the order they were added in.
void HighScores::add(const std::string& name, double value) {
  auto at =
      std::find_if(entries_.begin(), entries_.end(), [value](const Entry& e) { return e.value < value; });
  entries_.insert(at, Entry{name, value});
}

std::string HighScores::name(int rank) const {
  if (rank < 1 || rank > size()) return {};
  return entries_[static_cast<std::size_t>(rank - 1)].name;
}

double HighScores::value(int rank) const {
  if (rank < 1 || rank > size()) return 0;
  return entries_[static_cast<std::size_t>(rank - 1)].value;
}

}  // namespace rt
