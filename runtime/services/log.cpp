#include "runtime/services/log.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

#include "runtime/text_file.hpp"

namespace rt {

Log::Log(std::filesystem::path file, TextOut* echo, std::size_t cap, std::size_t tail)
    : file_(std::move(file)), echo_(echo), cap_(cap), tail_(tail) {
  if (!file_.empty() && file_.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
  }
}

// A log that cannot be written is no reason to stop the game: failures to
// open or append are passed over.
void Log::line(const std::string& text) {
  // Each line costs its bytes and one for its end, so even empty lines fill the tail.
  lines_.push_back(text.substr(0, tail_ > 0 ? tail_ - 1 : 0));
  tailBytes_ += lines_.back().size() + 1;
  while (tailBytes_ > tail_ && !lines_.empty()) {
    tailBytes_ -= lines_.front().size() + 1;
    lines_.pop_front();
  }
  // A caller that runs the game inside another program (the browser
  // build's automation) takes the lines into its own error output.
  if (echo_ != nullptr) *echo_ << text << '\n';
  if (file_.empty()) return;
  std::FILE* f = std::fopen(file_.c_str(), "ab");
  if (f == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fputc('\n', f);
  const long size = std::ftell(f);
  std::fclose(f);
  if (size > 0 && static_cast<std::size_t>(size) > cap_) trimFile();
}

void Log::once(const std::string& text) {
  if (std::find(onceSeen_.begin(), onceSeen_.end(), text) != onceSeen_.end()) return;
  onceSeen_.push_back(text);
  line(text);
}

// Keeps the newer half of the file, starting at a line boundary.
void Log::trimFile() {
  const std::optional<std::string> read = readTextFile(file_);
  if (!read) return;
  const std::string& content = *read;
  const std::size_t half = content.size() / 2;
  const std::size_t newline = content.find('\n', half == 0 ? 0 : half - 1);
  const std::size_t keepFrom = newline == std::string::npos ? content.size() : newline + 1;
  writeTextFile(file_, std::string_view(content).substr(keepFrom));
}

}  // namespace rt
