#pragma once
// The INI-style save store. A document keeps sections and keys in file
// order; the reader takes what the writer writes and reads what it can of
// anything else (a header without its bracket, a stray control byte), so a
// broken file never stops the game. A session (open, reads and writes,
// close) is one atomic rewrite at close, under an advisory lock on the
// store's folder, so two copies of the game never interleave their steps. A
// file that is there but cannot be read is never written over; a file read
// only in part is copied aside, as it was found, before its first rewrite.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

  /// Reads a document; time and memory linear in the length of the text.
  static IniDocument parse(std::string_view text);
  [[nodiscard]] std::string serialize() const;

  [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
  /// The value as text, or nothing when the key is absent.
  [[nodiscard]] std::optional<std::string> text(std::string_view section, std::string_view key) const;
  /// The value as a finite number, or nothing when absent or not a number.
  [[nodiscard]] std::optional<double> number(std::string_view section, std::string_view key) const;
  void setText(std::string_view section, std::string_view key, std::string_view value);
  void setNumber(std::string_view section, std::string_view key, double value);
  /// True when `other` holds the key with the same value, or lacks it as this one does.
  [[nodiscard]] bool sameValue(const IniDocument& other, std::string_view section,
                               std::string_view key) const;
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  /// Lines of the parsed text that were not taken whole: garbage, keys
  /// outside any section, mended headers, a key given twice. A rewrite would
  /// lose or change them.
  [[nodiscard]] std::size_t unreadLines() const { return unreadLines_; }

 private:
  Entry* find(std::string_view section, std::string_view key);
  [[nodiscard]] const Entry* find(std::string_view section, std::string_view key) const;
  /// Sets a value; true when the key was there already.
  bool set(std::string_view section, std::string_view key, std::string value, bool quoted);
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // indexKey(section, key) -> place in entries_
  std::size_t unreadLines_ = 0;
};

/// An advisory lock (`flock`) on a folder, held while one session of the
/// store reads a file and writes it back. Another copy of the game waits for
/// it, up to `wait`; past that it goes on unlocked (`held()` false). The
/// browser build has one copy per tab's task and takes no lock.
class FolderLock {
 public:
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();
  [[nodiscard]] bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

/// Where writing `path` lands: the file itself, or the end of the chain of
/// symbolic links it names. Nothing when the chain loops, runs too long or
/// ends in a folder that is not there.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path);

/// Replaces `path` with `content` atomically: a temporary file in the same
/// folder, flushed to disk, renamed over the old one, then the folder
/// flushed. On failure the old file is left whole and `error` says why.
bool atomicWriteFile(const std::filesystem::path& path, std::string_view content, std::string* error);

/// A file of the store as the reader found it.
struct IniRead {
  enum class Status {
    Absent,      // no file: it counts as empty
    Read,        // `content` holds the whole file
    Unreadable,  // there but not readable (`why` says how); never to be written over
  };
  Status status = Status::Absent;
  std::string content;
  std::string why;
};

/// The real reader: only a regular file (symlinks followed) of at most
/// `IniStore::kMaxFileBytes`, opened without blocking. Folders, FIFOs,
/// devices and larger files are unreadable.
IniRead readIniFile(const std::filesystem::path& path);

class IniStore {
 public:
  /// Far above any real save (under 1 KB), far below what hurts a phone.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;
  /// Copies of files read only in part kept beside them, newest first.
  static constexpr std::size_t kKeptCopies = 3;
  /// How long a session waits for another copy of the game to finish its
  /// step (a read and a rewrite take milliseconds).
  static constexpr std::chrono::milliseconds kLockWait{2000};

  using Writer = std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;
  using Reader = std::function<IniRead(const std::filesystem::path&)>;
  using Stamp = std::function<std::string()>;
  using Remover = std::function<bool(const std::filesystem::path&)>;

  /// A store over `folder`, logging failed reads and writes to `log` (may be null).
  explicit IniStore(std::filesystem::path folder, Log* log = nullptr);
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  /// Swaps the file writer (tests inject failures with it).
  void setWriter(Writer w) { writer_ = std::move(w); }
  /// Swaps the file reader (tests inject failures with it).
  void setReader(Reader r) { reader_ = std::move(r); }
  /// Swaps the time stamp of kept copies (YYYYMMDD-HHMMSS of the wall clock).
  void setStamp(Stamp s) { stamp_ = std::move(s); }
  /// Swaps how a file of the folder is removed (the browser forgets its
  /// stored twin too).
  void setRemover(Remover r) { remover_ = std::move(r); }
  /// Sets how long a session waits for the folder's lock.
  void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }
  /// Takes the folder's lock for one session (logged once when another
  /// copy held it past the wait).
  [[nodiscard]] std::unique_ptr<FolderLock> lock() const;

  /// While held, rewrites are skipped and count as done (a replay being
  /// watched writes nothing); reads go on as ever.
  void setHeld(bool held) { held_ = held; }
  [[nodiscard]] bool held() const { return held_; }

  /// Reads a file, trying a failed read once more; an unreadable file is logged.
  [[nodiscard]] IniRead read(const std::string& name) const;
  /// The document of a file as it stands on disk (empty when absent or unreadable).
  [[nodiscard]] IniDocument load(const std::string& name) const;
  /// Writes a document atomically; a failure is logged and returns false.
  bool save(const std::string& name, const IniDocument& doc);
  /// Keeps `content` beside the file as `NAME.unreadable-YYYYMMDD-HHMMSS`
  /// (`-2`, `-3` … within one second) and logs it; of the copies the store
  /// made, the newest `kKeptCopies` by their files' times stay, the one just
  /// made always among them. False, logged, when the copy cannot be written.
  bool keepCopy(const std::string& name, std::string_view content, std::size_t unreadLines);
  /// Removes the temporary files an interrupted rewrite of `name` or of its
  /// kept copies left (`.NAME.tmp-XXXXXX`, `.NAME.unreadable-….tmp-XXXXXX`,
  /// beside a linked file's target too; nothing else); returns how many. The
  /// caller holds the folder's lock, so no other copy's rewrite is in flight.
  int removeStaleTemporaries(const std::string& name);

 private:
  void logLine(const std::string& text) const;
  /// Removes the store's own copies of `name` beyond the newest ones.
  void pruneCopies(const std::string& name, const std::filesystem::path& kept);
  int removeTemporariesIn(const std::filesystem::path& folder, const std::string& name);
  std::filesystem::path folder_;
  Log* log_;
  Writer writer_;
  Reader reader_;
  Stamp stamp_;
  Remover remover_;
  std::chrono::milliseconds lockWait_ = kLockWait;
  bool held_ = false;
};

/// One open–write–close of a file of the store. Reads see the session's own
/// writes; the file is rewritten once, at close, and only if it was written
/// and could be read at the start of the session.
class IniFile {
 public:
  IniFile(IniStore& store, std::string name);
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile();

  /// False when the file is there but could not be read: the session reads
  /// as empty and its writes stay in memory.
  [[nodiscard]] bool readable() const { return readable_; }
  [[nodiscard]] bool exists(std::string_view section, std::string_view key) const;
  [[nodiscard]] double readReal(std::string_view section, std::string_view key, double fallback) const;
  [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const;
  void writeReal(std::string_view section, std::string_view key, double value);
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  /// Counts a value the caller could not read (a number key holding no
  /// number): the file as found is copied aside before its rewrite.
  void notUnderstood() { ++notUnderstood_; }
  /// The session's document: the file as read, with the session's writes.
  [[nodiscard]] const IniDocument& document() const { return doc_; }
  /// True while the session holds the folder's lock.
  [[nodiscard]] bool locked() const { return lock_ && lock_->held(); }
  /// Closes the session (also done by the destructor); false when its
  /// writes did not reach the file.
  bool close();

 private:
  /// Reads the file afresh.
  void open();
  /// Marks the session written, reopening it when it was closed.
  void startWrite();
  IniStore& store_;
  std::string name_;
  IniDocument doc_;
  std::string found_;              // the file as found, until a copy of it is kept
  std::size_t notUnderstood_ = 0;  // lines and values not taken whole
  std::unique_ptr<FolderLock> lock_;
  bool readable_ = true;
  bool dirty_ = false;
  bool open_ = true;
};

}  // namespace rt
