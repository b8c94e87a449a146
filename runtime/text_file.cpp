#include "runtime/text_file.hpp"

#include <array>
#include <fstream>
#include <sstream>

namespace rt {

namespace {
constexpr std::size_t kReadBlock = std::size_t{16} * 1024;
}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Read in blocks: a stream's buffer copied into a string stream goes a
  // character at a time, which a phone's start felt.
  std::string text;
  std::array<char, kReadBlock> block{};
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  return text;
}

void forEachTableLine(const std::string& text,
                      const std::function<void(int number, const std::string& line)>& each) {
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    each(number, line);
  }
}

}  // namespace rt
