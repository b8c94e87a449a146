#pragma once
// Reading the small text files the program is made of (the manifest, the
// font and label tables, the browser's copies of the save): a whole file at
// once, and the lines of a table with its comments and blank lines passed over.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rt {

/// The whole file as it is on disk; nothing when it cannot be opened.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

/// Each line of a table, numbered from 1, its CR ending dropped; blank lines
/// and lines starting with `#` are passed over.
void forEachTableLine(const std::string& text,
                      const std::function<void(int number, const std::string& line)>& each);

}  // namespace rt
