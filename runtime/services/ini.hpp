#pragma once
// The INI-style save store. A document keeps sections and keys in file
// order; the reader takes what the writer writes and skips any line it
// cannot read (garbage, comments), so a broken file never stops the game.
// A session (open, reads and writes, close) is one atomic rewrite at close.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Log;

class IniDocument {
 public:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;  // unquoted
    bool quoted = false;
  };

  static IniDocument parse(std::string_view text);
  [[nodiscard]] std::string serialize() const;

  [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
  /// The value as text, or nothing when the key is absent.
  [[nodiscard]] std::optional<std::string> text(std::string_view section, std::string_view key) const;
  /// The value as a finite number, or nothing when absent or not a number.
  [[nodiscard]] std::optional<double> number(std::string_view section, std::string_view key) const;
  void setText(std::string_view section, std::string_view key, std::string_view value);
  void setNumber(std::string_view section, std::string_view key, double value);
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  Entry* find(std::string_view section, std::string_view key);
  [[nodiscard]] const Entry* find(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string value, bool quoted);
  std::vector<Entry> entries_;
};

/// Replaces `path` with `content` atomically: a temporary file in the same
/// folder, flushed to disk, renamed over the old one, then the folder
/// flushed. On failure the old file is left whole and `error` says why.
bool atomicWriteFile(const std::filesystem::path& path, std::string_view content, std::string* error);

class IniStore {
 public:
  using Writer = std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;

  /// A store over `folder`, logging failed writes to `log` (may be null).
  explicit IniStore(std::filesystem::path folder, Log* log = nullptr);
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  /// Swaps the file writer (tests inject failures with it).
  void setWriter(Writer w) { writer_ = std::move(w); }
  /// The document of a file as it stands on disk (empty when absent).
  [[nodiscard]] IniDocument load(const std::string& name) const;
  /// Writes a document atomically; a failure is logged and returns false.
  bool save(const std::string& name, const IniDocument& doc);

 private:
  std::filesystem::path folder_;
  Log* log_;
  Writer writer_;
};

/// One open–write–close of a file of the store. Reads see the session's own
/// writes; the file is rewritten once, at close, and only if it was written.
class IniFile {
 public:
  IniFile(IniStore& store, std::string name);
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile();

  [[nodiscard]] bool exists(std::string_view section, std::string_view key) const;
  [[nodiscard]] double readReal(std::string_view section, std::string_view key, double fallback) const;
  [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const;
  void writeReal(std::string_view section, std::string_view key, double value);
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  /// Closes the session (also done by the destructor).
  void close();

 private:
  /// Marks the session written, reopening it when it was closed.
  void startWrite();
  IniStore& store_;
  std::string name_;
  IniDocument doc_;
  bool dirty_ = false;
  bool open_ = true;
};

}  // namespace rt
