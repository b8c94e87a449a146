#include "runtime/services/notifications.hpp"

#include <algorithm>
#include <climits>
#include <system_error>
#include <utility>

#include "runtime/services/escape.hpp"
#include "runtime/services/ini.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_split.hpp"

namespace rt {

// The file, one record per line, fields separated by tabs:
//   next <TAB> ID                        the id the next notification gets
//   ID <TAB> YYYY-MM-DD HH:MM:SS <TAB> TITLE <TAB> BODY <TAB> PAYLOAD
// Texts escape backslash, tab, line feed and carriage return (\\ \t \n \r),
// so any text, emoji included, keeps to its line. Lines starting with '#'
// are comments; a line that does not read is skipped.

namespace {

constexpr const char* kHeader = "# Nevoria pending notifications: id, fire time, title, body, payload\n";
constexpr const char* kNextIdTag = "next";
constexpr std::size_t kNotificationFields = 5;
constexpr const char* kFailingError = "notifications are unavailable";

struct Contents {
  std::vector<PendingNotification> list;
  int nextId = 1;
};

// One field of a line: the text with its tabs and line ends escaped.
std::string escapeField(const std::string& text) {
  return escapeLine(text, true);
}

bool unescapeField(const std::string& text, std::string& out) {
  auto read = unescapeLine(text, true);
  if (!read) return false;
  out = std::move(*read);
  return true;
}

std::vector<std::string> splitTabs(const std::string& line) {
  const std::vector<std::string_view> fields = splitAt(line, '\t');
  return {fields.begin(), fields.end()};
}

// A positive whole number that fits an int.
bool readId(const std::string& text, int& out) {
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool readNotification(const std::vector<std::string>& fields, PendingNotification& out) {
  PendingNotification n;
  if (fields.size() != kNotificationFields || !readId(fields[0], n.id) || !parseDateTime(fields[1], n.fire) ||
      !unescapeField(fields[2], n.title) || !unescapeField(fields[3], n.body) ||
      !unescapeField(fields[4], n.payload)) {
    return false;
  }
  out = std::move(n);
  return true;
}

Contents readContents(const std::filesystem::path& file) {
  Contents contents;
  const std::optional<std::string> text = readTextFile(file);
  if (!text) return contents;
  int nextId = 1;
  for (const std::string_view piece : piecesEndedBy(*text)) {
    std::string line(piece);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = splitTabs(line);
    int id = 0;
    if (fields.size() == 2 && fields[0] == kNextIdTag && readId(fields[1], id)) {
      nextId = std::max(nextId, id);
      continue;
    }
    PendingNotification n;
    if (readNotification(fields, n)) contents.list.push_back(std::move(n));
  }
  for (const PendingNotification& n : contents.list)
    nextId = std::max(nextId, n.id == INT_MAX ? n.id : n.id + 1);
  contents.nextId = nextId;
  return contents;
}

bool writeContents(const std::filesystem::path& file, const std::vector<PendingNotification>& list,
                   int nextId) {
  std::string text = kHeader;
  text += std::string(kNextIdTag) + '\t' + std::to_string(nextId) + '\n';
  for (const PendingNotification& n : list) {
    text += std::to_string(n.id) + '\t' + formatDateTime(n.fire) + '\t' + escapeField(n.title) + '\t' +
            escapeField(n.body) + '\t' + escapeField(n.payload) + '\n';
  }
  if (file.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  return atomicWriteFile(file, text, nullptr);
}

}  // namespace

Notifications::Notifications(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  Contents contents = readContents(file_);
  pending_ = std::move(contents.list);
  nextId_ = contents.nextId;
}

std::vector<PendingNotification> Notifications::readFile(const std::filesystem::path& file) {
  return readContents(file).list;
}

bool Notifications::writeFile(const std::filesystem::path& file,
                              const std::vector<PendingNotification>& list) {
  int nextId = 1;
  for (const PendingNotification& n : list) nextId = std::max(nextId, n.id == INT_MAX ? n.id : n.id + 1);
  return writeContents(file, list, nextId);
}

// Cancelling an id that is not pending succeeds, as on a phone: afterwards
// it is not pending either way.
void Notifications::cancel(int id) {
  if (failing_) {
    answer("cancel", false, "");
    events_.back().fields["id"] = std::to_string(id);
    return;
  }
  std::string payload;
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [id](const PendingNotification& n) { return n.id == id; });
  if (it != pending_.end()) {
    payload = it->payload;
    pending_.erase(it);
    persist();
  }
  answer("cancel", true, payload);
  events_.back().fields["id"] = std::to_string(id);
}

int Notifications::schedule(const DateTime& fire, const std::string& title, const std::string& body,
                            const std::string& payload) {
  if (failing_) {
    answer("schedule", false, payload);
    events_.back().fields["id"] = "0";
    return 0;
  }
  const int id = nextId_;
  if (nextId_ < INT_MAX) ++nextId_;
  pending_.push_back(PendingNotification{id, fire, title, body, payload});
  persist();
  answer("schedule", true, payload);
  events_.back().fields["id"] = std::to_string(id);
  return id;
}

std::vector<ServiceEvent> Notifications::takeEvents() {
  std::vector<ServiceEvent> out;
  out.swap(events_);
  return out;
}

void Notifications::answer(const std::string& type, bool ok, const std::string& payload) {
  ServiceEvent e;
  e.source = ServiceEvent::Source::Notifications;
  e.fields["status"] = ok ? "1" : "0";
  e.fields["type"] = type;
  e.fields["error"] = ok ? "" : kFailingError;
  e.fields["payload"] = payload;
  events_.push_back(std::move(e));
}

// The list lives on in memory when its file cannot be written.
void Notifications::persist() {
  if (file_.empty()) return;
  writeContents(file_, pending_, nextId_);
  ++writes_;
}

}  // namespace rt
