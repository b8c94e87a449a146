#pragma once
// The pictures a backend keeps, by key: each remembers the frame it was last
// drawn in and its size in bytes. After each frame, past the budget, the
// least recently drawn (not drawn in the last frame) are let go.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace rt {

/// Lets go of pictures of `entries` until `bytes` is within `budget`;
/// `drop` frees one. Entries have `bytes` and `lastUsed`.
template <class Key, class Entry, class Drop>
void trimToBudget(std::map<Key, Entry>& entries, std::size_t& bytes, std::size_t budget, std::int64_t frame,
                  Drop drop) {
  if (bytes <= budget) return;
  std::vector<typename std::map<Key, Entry>::iterator> old;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->second.lastUsed < frame - 1) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : old) {
    if (bytes <= budget) break;
    bytes -= it->second.bytes;
    drop(it->second);
    entries.erase(it);
  }
}

}  // namespace rt
