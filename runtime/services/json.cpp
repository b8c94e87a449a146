/*
 * Turns JSON text into a tree of JsonValue, answers typed lookups on its objects, and quotes
 * strings for writing JSON. Parsing runs through JsonReader, whose methods share one cursor over
 * the text: value() looks at the next character and hands over to object(), array(), string() or
 * number(), and the two containers call value() again for what they hold. A false from any of them
 * travels straight up and the half-built tree is dropped, so callers get a whole document or
 * nothing.
 */
#include "runtime/services/json.hpp"

#include <cmath>

#include "runtime/number_text.hpp"

namespace rt {

namespace {

constexpr unsigned kFirstPrintable = 0x20;
constexpr int kHexDigits = 4;

// Appends a code point as UTF-8.
void appendUtf8(std::string& out, unsigned cp) {
  // Each limit is the first code point that needs one byte more. 0xE9 falls in the two-byte range:
  // 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
  constexpr unsigned kOneByte = 0x80, kTwoBytes = 0x800, kThreeBytes = 0x10000;
  if (cp < kOneByte) {
    out += static_cast<char>(cp);
  } else if (cp < kTwoBytes) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < kThreeBytes) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// A recursive-descent reader over the whole text; every failure gives nothing.
class JsonReader {
 public:
  explicit JsonReader(std::string_view t) : t_(t) {}

  std::optional<JsonValue> whole() {
    JsonValue v;
    if (!value(v, 0)) return std::nullopt;
    space();
    // Only white space may follow the top value, so "1 2" is refused although its first value
    // reads well.
    if (i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  void space() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  // Moves the cursor only on a full match, which lets value() try one word after another. It
  // doesn't check what follows: in "truex" the word is taken and the caller then stops at the x.
  bool word(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool value(JsonValue& v, int depth) {
    // The outermost value has depth 0 and each container adds one, so this bounds the recursion
    // and with it the stack that hostile or broken text can use up.
    if (depth > JsonValue::kMaxDepth) return false;
    space();
    if (i_ >= t_.size()) return false;
    const char c = t_[i_];
    if (c == '{') return object(v, depth);
    if (c == '[') return array(v, depth);
    if (c == '"') {
      v.kind_ = JsonValue::Kind::String;
      return string(v.text_);
    }
    if (word("true")) {
      v.kind_ = JsonValue::Kind::Bool;
      v.bool_ = true;
      return true;
    }
    if (word("false")) {
      v.kind_ = JsonValue::Kind::Bool;
      return true;
    }
    // Leaves v untouched: every caller passes a freshly made JsonValue, and that state stands for
    // null.
    if (word("null")) return true;
    // Whatever matched nothing above ends here; a stray character fails at number()'s first digit
    // check.
    return number(v);
  }
  bool object(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Kind::Object;
    ++i_;
    space();
    // The empty object is settled before the loop, since the loop demands a name on each round;
    // that also refuses a comma right before the closing brace.
    if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
    while (true) {
      space();
      std::string name;
      // string() steps over its opening quote without looking, so the quote must be checked first.
      if (i_ >= t_.size() || t_[i_] != '"' || !string(name)) return false;
      space();
      if (i_ >= t_.size() || t_[i_] != ':') return false;
      ++i_;
      JsonValue member;
      if (!value(member, depth + 1)) return false;
      // A name given twice keeps its last value.
      v.members_[name] = std::move(member);
      space();
      if (i_ >= t_.size()) return false;
      if (t_[i_] == '}') return ++i_, true;
      if (t_[i_] != ',') return false;
      ++i_;
    }
  }
  bool array(JsonValue& v, int depth) {
    v.kind_ = JsonValue::Kind::Array;
    ++i_;
    space();
    if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
    while (true) {
      JsonValue element;
      // After a comma a value must follow: in "[1,]" value() meets the bracket and fails.
      if (!value(element, depth + 1)) return false;
      v.elements_.push_back(std::move(element));
      space();
      if (i_ >= t_.size()) return false;
      if (t_[i_] == ']') return ++i_, true;
      if (t_[i_] != ',') return false;
      ++i_;
    }
  }
  bool hex(unsigned& out) {
    // Checked once for all four digits, so the loop can index without a test of its own.
    if (i_ + kHexDigits > t_.size()) return false;
    out = 0;
    for (int k = 0; k < kHexDigits; ++k) {
      const char c = t_[i_++];
      out <<= 4U;
      if (c >= '0' && c <= '9') {
        out |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        out |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        out |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }
  bool string(std::string& out) {
    ++i_;  // the opening quote
    while (i_ < t_.size()) {
      const char c = t_[i_++];
      if (c == '"') return true;
      // Raw control characters must come escaped. Bytes from 0x20 up are copied as they are, with
      // no check that they form valid UTF-8.
      if (static_cast<unsigned char>(c) < kFirstPrintable) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= t_.size()) return false;
      const char e = t_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = 0;
          if (!hex(cp)) return false;
          constexpr unsigned kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowEnd = 0xE000;
          if (cp >= kHighFirst && cp < kLowFirst) {
            unsigned low = 0;
            if (!word("\\u") || !hex(low) || low < kLowFirst || low >= kLowEnd) return false;
            cp = 0x10000 + ((cp - kHighFirst) << 10U) + (low - kLowFirst);
          } else if (cp >= kLowFirst && cp < kLowEnd) {
            return false;
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }
  bool number(JsonValue& v) {
    const std::size_t start = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    // Takes a run of digits and tells whether there was at least one, so "-", "1." and "2e" all
    // fail.
    auto digits = [&] {
      const std::size_t from = i_;
      while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
      return i_ > from;
    };
    if (!digits()) return false;
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (!digits()) return false;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!digits()) return false;
    }
    const auto n = parseNumber(std::string(t_.substr(start, i_ - start)));
    // A number too large to hold, such as 1e999, fails the whole parse, so no infinity gets into
    // the tree.
    if (!n || !std::isfinite(*n)) return false;
    v.kind_ = JsonValue::Kind::Number;
    v.number_ = *n;
    return true;
  }

  std::string_view t_;
  // Never passes the end of the text, which word() relies on: substr throws for a start beyond it.
  // It isn't set back after a failure, because no caller tries again.
  std::size_t i_ = 0;
};

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
  return JsonReader(text).whole();
}

const JsonValue* JsonValue::member(const std::string& name) const {
  if (kind_ != Kind::Object) return nullptr;
  auto it = members_.find(name);
  // The pointer leads into this value's own map, so it must not outlive the value.
  return it == members_.end() ? nullptr : &it->second;
}

std::optional<std::string> JsonValue::text(const std::string& name) const {
  const JsonValue* m = member(name);
  // An absent member and one of another kind look the same to the caller; nothing is converted.
  if (m == nullptr || m->kind_ != Kind::String) return std::nullopt;
  return m->text_;
}

std::optional<double> JsonValue::number(const std::string& name) const {
  const JsonValue* m = member(name);
  if (m == nullptr || m->kind_ != Kind::Number) return std::nullopt;
  return m->number_;
}

std::optional<std::string> JsonValue::id(const std::string& name) const {
  const JsonValue* m = member(name);
  if (m == nullptr) return std::nullopt;
  if (m->kind_ == Kind::String) return m->text_;
  // Ids may be written as strings or numbers; both come back as text, while other kinds, null
  // included, give nothing.
  if (m->kind_ == Kind::Number) return formatNumber(m->number_);
  return std::nullopt;
}

std::string jsonQuote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < kFirstPrintable) {
      out += "\\u00";
      out += kHex[u >> 4U];
      out += kHex[u & 0xFU];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace rt
