/*
 * Reads and writes whole files through C stdio, in binary mode so that bytes pass unchanged, and
 * walks the lines of a table. Both writers share one helper and differ only in the open mode: "wb"
 * empties the file first, "ab" adds at its end.
 */
#include "runtime/text_file.hpp"

#include <array>
#include <cstdio>

#include "runtime/text_split.hpp"

namespace rt {

namespace {

constexpr std::size_t kReadBlock = std::size_t{16} * 1024;

bool putFile(const std::filesystem::path& file, const char* mode, std::string_view text) {
  std::FILE* out = std::fopen(file.c_str(), mode);
  if (out == nullptr) return false;
  bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Closing flushes the buffer, so a failed write may show only here. fclose comes first in the
  // condition so that the file is closed even after a short write.
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string text;
  std::array<char, kReadBlock> block{};
  for (std::size_t got = 0; (got = std::fread(block.data(), 1, block.size(), in)) > 0;)
    text.append(block.data(), got);
  std::fclose(in);
  return text;
}

bool writeTextFile(const std::filesystem::path& file, std::string_view text) {
  return putFile(file, "wb", text);
}

bool appendTextFile(const std::filesystem::path& file, std::string_view text) {
  return putFile(file, "ab", text);
}

void forEachTableLine(const std::string& text,
                      const std::function<void(int number, const std::string& line)>& each) {
  int number = 0;
  for (const std::string_view piece : piecesEndedBy(text)) {
    ++number;
    std::string line(piece);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines have already been counted: "#a\n\nb\n" calls back once, with 3 and "b".
    if (line.empty() || line.front() == '#') continue;
    each(number, line);
  }
}

}  // namespace rt
