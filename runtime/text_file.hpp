#pragma once
// Reading the small text files the program is made of (the manifest, the
// font and label tables, the browser's copies of the save): a whole file at
// once, and the lines of a table with its comments and blank lines passed
// over. Writing a whole file, or a piece at its end, in one go (what the
// player owns is written safely by atomicWriteFile instead).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The whole file as it is on disk; nothing when it cannot be opened.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

/// Makes the file hold `text` alone (made if missing); false when it
/// cannot be written whole.
bool writeTextFile(const std::filesystem::path& file, std::string_view text);
/// Adds `text` at the end of the file (made if missing); false when it
/// cannot be written whole.
bool appendTextFile(const std::filesystem::path& file, std::string_view text);

/// Each line of a table, numbered from 1, its CR ending dropped; blank lines
/// and lines starting with `#` are passed over.
void forEachTableLine(const std::string& text,
                      const std::function<void(int number, const std::string& line)>& each);

}  // namespace rt
