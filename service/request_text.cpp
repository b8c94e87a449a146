/*
 * Checks and converts the text that requests carry: JSON bodies, names, link codes, revision tags,
 * saves and posted runs. Bad input comes back from the readers as an empty optional or, for saves,
 * as an error in the result. nextCodePoint underlies both validUtf8 and boardName, and
 * readRunRequest goes through readJsonObject and boardName, so their rules hold there too.
 */
#include "service/request_text.hpp"

#include <cmath>

#include "core/save_file.hpp"
#include "runtime/services/ini.hpp"

namespace nevoria::service {
namespace {

constexpr int kDeepestJson = 8;

/// The code point at `at` (advanced past it); -1 when the bytes there are not UTF-8.
long nextCodePoint(std::string_view s, std::size_t& at) {
  // A plain char may be signed; without the cast, bytes from 0x80 up could turn negative and break
  // the comparisons.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = byte(at);
  int extra = 0;
  long cp = 0;
  long least = 0;
  if (b < 0x80) {
    ++at;
    return b;
  }
  if ((b & 0xE0) == 0xC0) {
    extra = 1, cp = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, cp = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, cp = b & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  if (at + extra >= s.size()) return -1;
  for (int i = 1; i <= extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return -1;
    // Each following byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then 0x20AC.
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the end of Unicode: C0 80 decodes to 0,
  // below its least of 0x80.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  at += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Counts open brackets outside strings before the parser sees the text. The outer object is level
// one, so with a limit of 8 eight levels pass and a ninth fails. Mismatched brackets are left to
// the parser.
bool nestsWithin(std::string_view body, int deepest) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (inString) {
      // Steps over the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

bool shownAsIs(long cp) {
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;                           // control characters
  if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return false;  // direction changes
  // The left-to-right and right-to-left marks and the byte order mark, which have no visible
  // shape.
  if (cp == 0x200E || cp == 0x200F || cp == 0xFEFF) return false;
  return true;
}

}  // namespace

bool validUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (nextCodePoint(text, at) < 0) return false;
  }
  return true;
}

std::optional<nlohmann::json> readJsonObject(std::string_view body, std::string& error) {
  if (!nestsWithin(body, kDeepestJson)) {
    error = "the JSON nests too deep";
    return std::nullopt;
  }
  nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    error = "the body is not a JSON object";
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> boardName(const nlohmann::json& value, std::string& error) {
  // Set up front for every refusal below and cleared once the name passes.
  error = "name: 1 to " + std::to_string(kLongestName) + " characters of text";
  if (!value.is_string()) return std::nullopt;
  const std::string& raw = value.get_ref<const std::string&>();
  const std::size_t first = raw.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string name = raw.substr(first, raw.find_last_not_of(' ') - first + 1);
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++characters) {
    const long cp = nextCodePoint(name, at);
    // The limit counts code points, not bytes: a two-byte letter is one character.
    if (cp < 0 || !shownAsIs(cp) || characters >= kLongestName) return std::nullopt;
  }
  error.clear();
  return name;
}

std::optional<std::string> linkCode(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  // Kept as text so that leading zeros survive; spaces and hyphens are skipped wherever they
  // stand.
  std::string digits;
  for (char c : value.get_ref<const std::string&>()) {
    if (c >= '0' && c <= '9')
      digits.push_back(c);
    else if (c != ' ' && c != '-')
      return std::nullopt;
    if (digits.size() > kLinkCodeDigits) return std::nullopt;
  }
  if (digits.size() != kLinkCodeDigits) return std::nullopt;
  return digits;
}

std::optional<std::int64_t> revisionTag(std::string_view header) {
  // Two quotes around 1 to 10 digits: "42" with its quotes gives 42, while the weak form W/"42" is
  // refused. Ten digits cannot overflow the 64-bit sum.
  if (header.size() < 3 || header.size() > 12 || header.front() != '"' || header.back() != '"')
    return std::nullopt;
  std::int64_t n = 0;
  for (char c : header.substr(1, header.size() - 2)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > kLargestRevision) return std::nullopt;
  return n;
}

SaveCheck checkSave(std::string_view body) {
  SaveCheck out;
  if (!validUtf8(body) || body.find('\0') != std::string_view::npos) {
    out.error = "the save is not UTF-8 text";
    return out;
  }
  const rt::IniDocument doc = rt::IniDocument::parse(body);
  if (doc.unreadLines() > 0) {
    out.error = "the save has " + std::to_string(doc.unreadLines()) + " line(s) the game cannot read";
    return out;
  }
  // A value the game would replace by its default (and so lose) is refused.
  for (const nevoria::SavedKeyName& k : nevoria::savedKeyNames()) {
    if (k.number && doc.has(k.section, k.key) && !doc.number(k.section, k.key)) {
      out.error = std::string("the save's ") + k.section + "/" + k.key + " is not a number";
      return out;
    }
  }
  const std::optional<double> version = doc.number("cloud", "version");
  // A NaN passes both range comparisons but differs from its own floor, so it is refused too, as
  // is 7.5.
  if (!version || *version < 0 || *version > static_cast<double>(kLargestRevision) ||
      *version != std::floor(*version)) {
    out.error = "the save has no [cloud] version from 0 to " + std::to_string(kLargestRevision);
    return out;
  }
  out.ok = true;
  out.version = static_cast<std::int64_t>(*version);
  return out;
}

std::optional<RunRequest> readRunRequest(std::string_view body, std::string& error) {
  const std::optional<nlohmann::json> json = readJsonObject(body, error);
  if (!json) return std::nullopt;
  RunRequest out;
  // A missing field becomes null and fails the same check as a wrong type.
  const auto name = boardName(json->value("name", nlohmann::json()), error);
  if (!name) return std::nullopt;
  out.name = *name;
  const nlohmann::json score = json->value("score", nlohmann::json());
  // 12.0 is refused as a floating-point number. An unsigned value too large for int64 converts to
  // a negative one, so the comparison with 0 catches it.
  if (!score.is_number_integer() || score.get<std::int64_t>() < 0 ||
      score.get<std::int64_t>() > kLargestRevision) {
    error = "score: a whole number from 0";
    return std::nullopt;
  }
  out.score = score.get<std::int64_t>();
  const nlohmann::json replay = json->value("replay", nlohmann::json());
  if (!replay.is_string()) {
    error = "replay: the run's text";
    return std::nullopt;
  }
  out.replay = replay.get<std::string>();
  return out;
}

}  // namespace nevoria::service
