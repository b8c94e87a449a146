#include "runtime/services/ini.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "runtime/number_text.hpp"
#include "runtime/services/escape.hpp"
#include "runtime/services/log.hpp"

namespace rt {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr const char* kTempSuffix = ".tmp-XXXXXX";  // mkstemp fills in the Xs

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool hasControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), isControl);
}

// A section name the writer can put between brackets and read back.
bool isWritableSection(std::string_view s) {
  return !s.empty() && trim(s) == s && !hasControl(s);
}

// A key the writer can put before '=' and read back as the same key.
bool isWritableKey(std::string_view k) {
  return !k.empty() && trim(k) == k && !hasControl(k) && k.find('=') == std::string_view::npos &&
         k.front() != '[' && k.front() != ';' && k.front() != '#';
}

struct Value {
  std::string text;
  bool quoted = false;
};

// "text" (with escapes) and 'text' (as it stands) are quoted; anything else
// is the text itself.
Value readValue(std::string_view raw) {
  raw = trim(raw);
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
    std::string_view inner = raw.substr(1, raw.size() - 2);
    if (raw.front() == '"') return {*unescapeLine(inner, false), true};
    return {std::string(inner), true};
  }
  return {std::string(raw), false};
}

std::string errnoText(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Flushes the folder's entry of a renamed file. Some file systems cannot
// flush a folder; the file is in place by then, so that is no failure.
void flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// ---- IniDocument ----------------------------------------------------------

namespace {

// A header line (it starts with '['): its name is what stands between the
// bracket and the last ']' (the rest of the line when there is none), with
// control bytes dropped. `mended` when any of that was needed.
struct Header {
  std::string name;
  bool mended = false;
};

Header readHeader(std::string_view line) {
  Header h;
  std::string_view inner = line.substr(1);
  const std::size_t close = inner.rfind(']');
  if (close == std::string_view::npos) {
    h.mended = true;
  } else {
    h.mended = !trim(inner.substr(close + 1)).empty();
    inner = inner.substr(0, close);
  }
  for (char c : inner) {
    if (isControl(c)) {
      h.mended = true;
      continue;
    }
    h.name += c;
  }
  h.name = std::string(trim(h.name));
  return h;
}

// The index of a key: the section's length keeps "ab"/"c" apart from "a"/"bc".
std::string indexKey(std::string_view section, std::string_view key) {
  std::string k = std::to_string(section.size());
  k += ':';
  k += section;
  k += key;
  return k;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  // Room for a key a line, so a long file is read without growing the index again and again.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  doc.entries_.reserve(lines);
  doc.index_.reserve(lines);
  std::string section;
  bool inSection = false;  // keys before the first good header are skipped
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A header that lost its bracket or gained a stray byte still names
      // its section, so the keys under it are not lost.
      Header h = readHeader(line);
      inSection = isWritableSection(h.name);
      if (h.mended || !inSection) ++doc.unreadLines_;
      section = std::move(h.name);
      continue;
    }
    const std::size_t eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? std::string_view() : trim(line.substr(0, eq));
    // A NUL inside a value is no text the game wrote: the key reads as missing.
    if (!inSection || !isWritableKey(key) || line.find('\0', eq) != std::string_view::npos) {
      ++doc.unreadLines_;
      continue;
    }
    Value v = readValue(line.substr(eq + 1));
    if (doc.set(section, key, std::move(v.text), v.quoted)) ++doc.unreadLines_;  // the earlier value is lost
  }
  return doc;
}

// Sections in the order first seen, each with its keys in order; a key or
// section name no line could carry is left out.
std::string IniDocument::serialize() const {
  std::vector<std::vector<const Entry*>> sections;
  std::unordered_map<std::string_view, std::size_t> sectionAt;
  for (const Entry& e : entries_) {
    if (!isWritableSection(e.section) || !isWritableKey(e.key)) continue;
    auto [at, added] = sectionAt.try_emplace(e.section, sections.size());
    if (added) sections.emplace_back();
    sections[at->second].push_back(&e);
  }
  std::string out;
  for (const std::vector<const Entry*>& keys : sections) {
    if (!out.empty()) out += '\n';
    out += '[' + keys.front()->section + "]\n";
    for (const Entry* e : keys) {
      out += e->key + '=';
      out += e->quoted ? '"' + escapeLine(e->value, false) + '"' : e->value;
      out += '\n';
    }
  }
  return out;
}

IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) {
  const auto at = index_.find(indexKey(section, key));
  return at == index_.end() ? nullptr : &entries_[at->second];
}

const IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) const {
  const auto at = index_.find(indexKey(section, key));
  return at == index_.end() ? nullptr : &entries_[at->second];
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string value, bool quoted) {
  auto [at, added] = index_.try_emplace(indexKey(section, key), entries_.size());
  if (!added) {
    Entry& e = entries_[at->second];
    e.value = std::move(value);
    e.quoted = quoted;
    return true;
  }
  entries_.push_back(Entry{std::string(section), std::string(key), std::move(value), quoted});
  return false;
}

bool IniDocument::sameValue(const IniDocument& other, std::string_view section, std::string_view key) const {
  const Entry* mine = find(section, key);
  const Entry* theirs = other.find(section, key);
  if (mine == nullptr || theirs == nullptr) return mine == theirs;
  return mine->value == theirs->value;
}

bool IniDocument::has(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

std::optional<std::string> IniDocument::text(std::string_view section, std::string_view key) const {
  const Entry* e = find(section, key);
  if (e == nullptr) return std::nullopt;
  return e->value;
}

std::optional<double> IniDocument::number(std::string_view section, std::string_view key) const {
  const Entry* e = find(section, key);
  if (e == nullptr) return std::nullopt;
  return parseNumber(e->value);
}

void IniDocument::setText(std::string_view section, std::string_view key, std::string_view value) {
  set(section, key, std::string(value), true);
}

void IniDocument::setNumber(std::string_view section, std::string_view key, double value) {
  set(section, key, formatNumber(value), false);
}

// ---- the folder's lock and where a write lands ------------------------------

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
#ifdef __EMSCRIPTEN__
  // One tab runs one step at a time; its reads and writes of the page's
  // storage fall in one task.
  (void)folder;
  (void)wait;
  held_ = true;
#else
  constexpr std::chrono::milliseconds kRetry{1};
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= until) return;
    std::this_thread::sleep_for(kRetry);
  }
#endif
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as many as the system itself follows
  std::filesystem::path at = path;
  std::error_code ec;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    const std::filesystem::file_status st = std::filesystem::symlink_status(at, ec);
    if (st.type() == std::filesystem::file_type::none) return std::nullopt;
    if (st.type() != std::filesystem::file_type::symlink) {
      const std::filesystem::path folder = at.has_parent_path() ? at.parent_path() : ".";
      if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
      return at;
    }
    std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return std::nullopt;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return std::nullopt;
}

// ---- atomic rewrite -------------------------------------------------------

bool atomicWriteFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string name = ".";
  name += path.filename().string();
  name += kTempSuffix;
  std::string temp = (folder / name).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(errnoText("cannot create a temporary file in " + folder.string()));

  std::string why;
  if (!writeAll(fd, content)) {
    why = errnoText("cannot write " + temp);
  } else if (::fsync(fd) != 0) {
    why = errnoText("cannot flush " + temp);
  }
  if (::close(fd) != 0 && why.empty()) why = errnoText("cannot close " + temp);
  if (why.empty() && std::rename(temp.c_str(), path.c_str()) != 0) {
    why = errnoText("cannot replace " + path.string());
  }
  if (!why.empty()) {
    ::unlink(temp.c_str());
    return fail(why);
  }
  flushFolder(folder);
  return true;
}

// ---- reading from disk ------------------------------------------------------

namespace {

constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;

std::string tooLarge() {
  return "it is larger than " + std::to_string(IniStore::kMaxFileBytes / kMegabyte) + " MB";
}

// Reads an open regular file whole, up to the cap; `size` is only where to
// start, since the file may grow meanwhile.
void readAllOf(int fd, std::size_t size, IniRead& r) {
  std::string content(size, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == content.size()) {
      if (content.size() > IniStore::kMaxFileBytes) break;
      content.resize(std::min(content.size() * 2 + 4096, IniStore::kMaxFileBytes + 1));
    }
    const ssize_t n = ::read(fd, content.data() + have, content.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.why = std::strerror(errno);
      return;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > IniStore::kMaxFileBytes) {
    r.why = tooLarge();
    return;
  }
  content.resize(have);
  r.status = IniRead::Status::Read;
  r.content = std::move(content);
}

}  // namespace

IniRead readIniFile(const std::filesystem::path& path) {
  IniRead r;
  // Non-blocking, so a FIFO standing in the file's place never hangs the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      r.status = IniRead::Status::Unreadable;
      r.why = std::strerror(errno);
    }
    return r;
  }
  r.status = IniRead::Status::Unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.why = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    r.why = "it is a folder";
  } else if (!S_ISREG(st.st_mode)) {
    r.why = "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > IniStore::kMaxFileBytes) {
    r.why = tooLarge();
  } else {
    readAllOf(fd, static_cast<std::size_t>(st.st_size), r);
  }
  ::close(fd);
  return r;
}

// ---- IniStore -------------------------------------------------------------

namespace {

// YYYYMMDD-HHMMSS of the machine's local time.
std::string wallClockStamp() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kCopyMark = ".unreadable-";

bool allDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What mkstemp puts in place of its Xs.
bool isTemporarySuffix(std::string_view s) {
  constexpr std::size_t kLength = std::string_view(kTempSuffix).size() - kTempMark.size();
  return s.size() == kLength && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

// Where a kept copy's name stands in the order of its stamps: YYYYMMDD-HHMMSS
// and, after the first copy of a second, -2, -3 …
struct CopyStamp {
  std::string stamp;
  unsigned long number = 1;
};

// The stamp of a copy the store itself names `NAME.unreadable-…`; nothing
// for any other name (a file of the player's own that starts alike).
std::optional<CopyStamp> copyStamp(std::string_view file, const std::string& name) {
  constexpr std::size_t kStamp = std::string_view("YYYYMMDD-HHMMSS").size();
  constexpr std::size_t kDate = std::string_view("YYYYMMDD").size();
  constexpr std::size_t kMaxNumberDigits = 9;
  if (file.substr(0, name.size()) != name) return std::nullopt;
  file.remove_prefix(name.size());
  if (file.substr(0, kCopyMark.size()) != kCopyMark) return std::nullopt;
  file.remove_prefix(kCopyMark.size());
  if (file.size() < kStamp || file[kDate] != '-' || !allDigits(file.substr(0, kDate)) ||
      !allDigits(file.substr(kDate + 1, kStamp - kDate - 1))) {
    return std::nullopt;
  }
  CopyStamp c{std::string(file.substr(0, kStamp))};
  file.remove_prefix(kStamp);
  if (file.empty()) return c;
  const std::string_view number = file.substr(1);
  if (file[0] != '-' || number.empty() || number.size() > kMaxNumberDigits || number[0] == '0' ||
      !allDigits(number)) {
    return std::nullopt;
  }
  c.number = std::stoul(std::string(number));
  return c;
}

// A temporary file of a rewrite of `name` or of one of its kept copies.
bool isTemporaryOf(std::string_view file, const std::string& name) {
  if (file.empty() || file[0] != '.') return false;
  file.remove_prefix(1);
  const std::size_t mark = file.rfind(kTempMark);
  if (mark == std::string_view::npos || !isTemporarySuffix(file.substr(mark + kTempMark.size())))
    return false;
  const std::string_view of = file.substr(0, mark);
  return of == name || copyStamp(of, name).has_value();
}

bool removeFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::remove(p, ec);
}

}  // namespace

IniStore::IniStore(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)),
      log_(log),
      writer_(atomicWriteFile),
      reader_(readIniFile),
      stamp_(wallClockStamp),
      remover_(removeFile) {}

std::unique_ptr<FolderLock> IniStore::lock() const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  auto lock = std::make_unique<FolderLock>(folder_, lockWait_);
  if (!lock->held() && log_ != nullptr && std::filesystem::is_directory(folder_, ec)) {
    log_->once("another copy of the game kept " + folder_.string() + " locked for over " +
               std::to_string(lockWait_.count()) + " ms: the save goes ahead without waiting for it");
  }
  return lock;
}

void IniStore::logLine(const std::string& text) const {
  if (log_ != nullptr) log_->line(text);
}

IniRead IniStore::read(const std::string& name) const {
  const std::filesystem::path path = folder_ / name;
  IniRead r = reader_(path);
  if (r.status == IniRead::Status::Unreadable) r = reader_(path);  // a passing fault gets a second try
  if (r.status == IniRead::Status::Unreadable && log_ != nullptr) {
    log_->once("cannot read " + path.string() + " (" + r.why +
               "): playing on from memory, and the file is left as it is until it can be read");
  }
  return r;
}

IniDocument IniStore::load(const std::string& name) const {
  return IniDocument::parse(read(name).content);
}

bool IniStore::save(const std::string& name, const IniDocument& doc) {
  if (held_) return true;
  const std::filesystem::path path = folder_ / name;
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  bool ok = false;
  if (ec) {
    error = "cannot create " + folder_.string() + ": " + ec.message();
  } else if (const std::optional<std::filesystem::path> target = writeTarget(path); !target) {
    if (log_ != nullptr) {
      log_->once(path.string() +
                 " is a link that leads to no file that can be written: it is left as it is, "
                 "and the game plays on from memory");
    }
    return false;
  } else {
    // A link is written through: the temporary file beside its target,
    // renamed over the target, and the link stays.
    const std::string content = doc.serialize();
    ok = writer_ ? writer_(*target, content, &error) : atomicWriteFile(*target, content, &error);
  }
  if (!ok) logLine("save failed: " + path.string() + ": " + (error.empty() ? "unknown error" : error));
  return ok;
}

bool IniStore::keepCopy(const std::string& name, std::string_view content, std::size_t unreadLines) {
  const std::string prefix = name + ".unreadable-";
  const std::string stamped = prefix + stamp_();
  std::filesystem::path copy = folder_ / stamped;
  std::error_code ec;
  for (int n = 2; std::filesystem::symlink_status(copy, ec).type() != std::filesystem::file_type::not_found;
       ++n) {
    copy = folder_ / (stamped + "-" + std::to_string(n));
  }
  const std::string what =
      name + ": " + std::to_string(unreadLines) + " line" + (unreadLines == 1 ? "" : "s") + " not understood";
  std::string error;
  if (!writer_(copy, content, &error)) {
    logLine(what + ", and no copy of it could be kept (" + error + "): the file is left as it is");
    return false;
  }
  pruneCopies(name, copy);
  logLine(what + ": the file as found is kept in " + copy.filename().string());
  return true;
}

// By the files' own times, so a clock set back or several copies within one
// second keep the newest; the copy just made stays whatever its time.
void IniStore::pruneCopies(const std::string& name, const std::filesystem::path& kept) {
  struct Copy {
    std::filesystem::file_time_type time;
    CopyStamp stamp;
    std::filesystem::path path;
  };
  std::vector<Copy> copies;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::filesystem::path& p = entry.path();
    const std::optional<CopyStamp> stamp = copyStamp(p.filename().string(), name);
    if (!stamp || p == kept || entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
    copies.push_back({entry.last_write_time(ec), *stamp, p});
  }
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    return std::tie(a.time, a.stamp.stamp, a.stamp.number) > std::tie(b.time, b.stamp.stamp, b.stamp.number);
  });
  for (std::size_t i = kKeptCopies - 1; i < copies.size(); ++i) remover_(copies[i].path);
}

int IniStore::removeTemporariesIn(const std::filesystem::path& folder, const std::string& name) {
  std::vector<std::filesystem::path> stale;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (isTemporaryOf(entry.path().filename().string(), name) && entry.is_regular_file(ec) &&
        !entry.is_symlink(ec)) {
      stale.push_back(entry.path());
    }
  }
  int removed = 0;
  for (const auto& p : stale) removed += remover_(p) ? 1 : 0;
  if (removed > 0) {
    logLine("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
            " an interrupted save left in " + folder.string());
  }
  return removed;
}

int IniStore::removeStaleTemporaries(const std::string& name) {
  int removed = removeTemporariesIn(folder_, name);
  const std::filesystem::path path = folder_ / name;
  const std::optional<std::filesystem::path> target = writeTarget(path);
  if (target && *target != path)
    removed += removeTemporariesIn(target->parent_path(), target->filename().string());
  return removed;
}

// ---- IniFile --------------------------------------------------------------

IniFile::IniFile(IniStore& store, std::string name) : store_(store), name_(std::move(name)) {
  open();
}

IniFile::~IniFile() {
  close();
}

void IniFile::open() {
  lock_ = store_.lock();
  IniRead r = store_.read(name_);
  readable_ = r.status != IniRead::Status::Unreadable;
  doc_ = IniDocument::parse(r.content);
  notUnderstood_ = doc_.unreadLines();
  found_ = std::move(r.content);
  open_ = true;
}

bool IniFile::exists(std::string_view section, std::string_view key) const {
  return doc_.has(section, key);
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
  return doc_.number(section, key).value_or(fallback);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return doc_.text(section, key).value_or(std::string(fallback));
}

// A write after close starts a new session over the file as it now stands.
void IniFile::startWrite() {
  if (!open_) open();
  dirty_ = true;
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  startWrite();
  doc_.setNumber(section, key, value);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  startWrite();
  doc_.setText(section, key, value);
}

// A file that could not be read is not written over (its writes stay in
// memory), and one read only in part is first copied aside as found.
bool IniFile::close() {
  if (!open_) return true;
  open_ = false;
  const std::unique_ptr<FolderLock> lock = std::move(lock_);  // let go on return
  if (!dirty_) return true;
  dirty_ = false;
  if (!readable_) return false;
  if (notUnderstood_ > 0) {
    if (!store_.keepCopy(name_, found_, notUnderstood_)) return false;
    notUnderstood_ = 0;
  }
  return store_.save(name_, doc_);
}

}  // namespace rt
