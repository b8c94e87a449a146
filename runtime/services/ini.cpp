#include "runtime/services/ini.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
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

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  std::string section;
  bool inSection = false;  // keys before the first good header are skipped
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A broken header leaves its keys without a section: they are skipped
      // rather than filed under the section before.
      const bool closed = line.size() >= 2 && line.back() == ']';
      std::string_view name = closed ? trim(line.substr(1, line.size() - 2)) : std::string_view();
      inSection = isWritableSection(name);
      section = std::string(name);
      continue;
    }
    const std::size_t eq = line.find('=');
    if (!inSection || eq == std::string_view::npos) continue;
    std::string_view key = trim(line.substr(0, eq));
    if (!isWritableKey(key)) continue;
    Value v = readValue(line.substr(eq + 1));
    doc.set(section, key, std::move(v.text), v.quoted);
  }
  return doc;
}

// Sections in the order first seen, each with its keys in order; a key or
// section name no line could carry is left out.
std::string IniDocument::serialize() const {
  std::vector<std::string> sections;
  for (const Entry& e : entries_) {
    if (!isWritableSection(e.section) || !isWritableKey(e.key)) continue;
    bool seen = false;
    for (const std::string& s : sections) seen = seen || s == e.section;
    if (!seen) sections.push_back(e.section);
  }
  std::string out;
  for (const std::string& s : sections) {
    if (!out.empty()) out += '\n';
    out += '[' + s + "]\n";
    for (const Entry& e : entries_) {
      if (e.section != s || !isWritableKey(e.key)) continue;
      out += e.key + '=';
      out += e.quoted ? '"' + escapeLine(e.value, false) + '"' : e.value;
      out += '\n';
    }
  }
  return out;
}

IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) {
  for (Entry& e : entries_) {
    if (e.section == section && e.key == key) return &e;
  }
  return nullptr;
}

const IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) const {
  for (const Entry& e : entries_) {
    if (e.section == section && e.key == key) return &e;
  }
  return nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value, bool quoted) {
  if (Entry* e = find(section, key)) {
    e->value = std::move(value);
    e->quoted = quoted;
    return;
  }
  entries_.push_back(Entry{std::string(section), std::string(key), std::move(value), quoted});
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

// ---- IniStore -------------------------------------------------------------

IniStore::IniStore(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)), log_(log), writer_(atomicWriteFile) {}

IniDocument IniStore::load(const std::string& name) const {
  const std::filesystem::path path = folder_ / name;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (log_ != nullptr) log_->line("cannot read " + path.string() + "; its keys take their defaults");
    return {};
  }
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return IniDocument::parse(content);
}

bool IniStore::save(const std::string& name, const IniDocument& doc) {
  const std::filesystem::path path = folder_ / name;
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  bool ok = false;
  if (ec) {
    error = "cannot create " + folder_.string() + ": " + ec.message();
  } else {
    const std::string content = doc.serialize();
    ok = writer_ ? writer_(path, content, &error) : atomicWriteFile(path, content, &error);
  }
  if (!ok && log_ != nullptr) {
    log_->line("save failed: " + path.string() + ": " + (error.empty() ? "unknown error" : error));
  }
  return ok;
}

// ---- IniFile --------------------------------------------------------------

IniFile::IniFile(IniStore& store, std::string name)
    : store_(store), name_(std::move(name)), doc_(store_.load(name_)) {}

IniFile::~IniFile() {
  close();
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
  if (!open_) {
    doc_ = store_.load(name_);
    open_ = true;
  }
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

void IniFile::close() {
  if (!open_) return;
  open_ = false;
  if (dirty_) store_.save(name_, doc_);
  dirty_ = false;
}

}  // namespace rt
