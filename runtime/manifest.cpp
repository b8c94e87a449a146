#include "runtime/manifest.hpp"

#include <optional>
#include <sstream>

#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"
#include "runtime/text_file.hpp"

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

void Manifest::loadText(const std::string& text, Log* log) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ImageInfo info;
    bool ok = w.size() >= 7;
    if (ok) {
      info.name = w[0];
      auto num = [&](int i) { return parseNumber(w[static_cast<std::size_t>(i)]); };
      auto wd = num(1), ht = num(2), ox = num(3), oy = num(4), fr = num(5), rate = num(6);
      ok = wd && ht && ox && oy && fr && rate && *fr >= 1;
      if (ok) {
        info.width = *wd;
        info.height = *ht;
        info.originX = *ox;
        info.originY = *oy;
        info.frames = static_cast<int>(*fr);
        info.rate = *rate;
      }
      for (std::size_t i = 7; ok && i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos) {
          ok = false;
        } else {
          info.attrs[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
      }
    }
    if (!ok) {
      if (log != nullptr) log->line("manifest: line " + std::to_string(number) + " skipped: " + line);
      continue;
    }
    add(std::move(info));
  }
}

void Manifest::add(ImageInfo info) {
  if (auto it = byName_.find(info.name); it != byName_.end()) {
    *it->second = std::move(info);
    return;
  }
  store_.push_back(std::move(info));
  byName_[store_.back().name] = &store_.back();
}

const ImageInfo* Manifest::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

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

std::vector<const ImageInfo*> Manifest::all() const {
  std::vector<const ImageInfo*> out;
  out.reserve(store_.size());
  for (const auto& i : store_) out.push_back(&i);
  return out;
}

}  // namespace rt
