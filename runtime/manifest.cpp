/*
 * Parses image lines into a table and looks images up by name. loadFile hands its text to
 * loadText, which turns each line into an ImageInfo and passes it to add. The entries live in
 * store_, while byName_ points into it, and lookups hand out those same pointers. They stay valid
 * while the manifest lives, because entries are only appended or overwritten in place.
 */
#include "runtime/manifest.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_split.hpp"

namespace rt {

bool Manifest::loadFile(const std::string& path, Log* log) {
  const std::optional<std::string> text = readTextFile(path);
  if (!text) {
    if (log != nullptr) log->line("manifest: cannot read " + path + "; every image is a placeholder");
    return false;
  }
  loadText(*text, log);
  return true;
}

namespace {

// A line's words as an image: name, width, height, origin x and y, frames,
// rate, then key=value attributes. Nothing when they are not one.
std::optional<ImageInfo> imageOfWords(const std::vector<std::string>& w) {
  if (w.size() < 7) return std::nullopt;
  auto num = [&](std::size_t i) { return parseNumber(w[i]); };
  const auto wd = num(1), ht = num(2), ox = num(3), oy = num(4), fr = num(5), rate = num(6);
  // A fractional frame count is cut, so 2.9 gives 2 frames, and a count below 1 rejects the line.
  if (!(wd && ht && ox && oy && fr && rate && *fr >= 1)) return std::nullopt;
  ImageInfo info;
  info.name = w[0];
  info.width = *wd;
  info.height = *ht;
  info.originX = *ox;
  info.originY = *oy;
  info.frames = static_cast<int>(*fr);
  info.rate = *rate;
  for (std::size_t i = 7; i < w.size(); ++i) {
    const auto eq = w[i].find('=');
    // A single extra word without '=' discards the whole image, not just that word.
    if (eq == std::string::npos) return std::nullopt;
    // The split is at the first '=', so the value may itself contain more of them.
    info.attrs[w[i].substr(0, eq)] = w[i].substr(eq + 1);
  }
  return info;
}

}  // namespace

void Manifest::loadText(const std::string& text, Log* log) {
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string::npos ? text.size() : newline;
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines count too, so a logged number matches the line in the text.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> w = wordsOf(line);
    if (w.empty()) continue;
    std::optional<ImageInfo> info = imageOfWords(w);
    if (!info) {
      if (log != nullptr) log->line("manifest: line " + std::to_string(number) + " skipped: " + line);
      continue;
    }
    add(std::move(*info));
  }
}

void Manifest::add(ImageInfo info) {
  // A repeated name overwrites the existing entry, so the last one wins and pointers already
  // handed out see the new data. This also turns an earlier placeholder into a listed image.
  if (auto it = byName_.find(info.name); it != byName_.end()) {
    *it->second = std::move(info);
    return;
  }
  // Appending to a deque does not move its elements; a vector here would leave byName_ dangling.
  store_.push_back(std::move(info));
  byName_[store_.back().name] = &store_.back();
}

const ImageInfo* Manifest::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// The placeholder is stored under the name, so later calls find it and the miss is logged once per
// name. That is why a const method changes the mutable store.
const ImageInfo* Manifest::image(const std::string& name) const {
  if (const ImageInfo* found = find(name)) return found;
  if (log_ != nullptr) log_->line("image not in the manifest, drawn as a placeholder: " + name);
  ImageInfo info;
  info.name = name;
  info.width = kPlaceholderSize;
  info.height = kPlaceholderSize;
  info.originX = kPlaceholderSize / 2;
  info.originY = kPlaceholderSize / 2;
  info.listed = false;
  store_.push_back(std::move(info));
  byName_[name] = &store_.back();
  return &store_.back();
}

// Gives the entries in the order they were first added, including placeholders made so far.
std::vector<const ImageInfo*> Manifest::all() const {
  std::vector<const ImageInfo*> out;
  out.reserve(store_.size());
  for (const auto& i : store_) out.push_back(&i);
  return out;
}

}  // namespace rt
