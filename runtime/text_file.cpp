#include "runtime/text_file.hpp"

#include <fstream>
#include <sstream>

namespace rt {

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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
