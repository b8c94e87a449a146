#pragma once
// The little JSON the game reads from and writes to the online service. The
// reader takes hostile text: it is bounded in depth and returns nothing for
// anything that is not whole, valid JSON.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  /// Nested arrays and objects deeper than this make the text unreadable.
  static constexpr int kMaxDepth = 16;

  /// The value of a whole JSON text; nothing when it is not valid JSON.
  static std::optional<JsonValue> parse(std::string_view text);

  [[nodiscard]] Kind kind() const { return kind_; }
  /// A member of an object (null when absent or not an object).
  [[nodiscard]] const JsonValue* member(const std::string& name) const;
  /// The elements of an array (empty otherwise).
  [[nodiscard]] const std::vector<JsonValue>& elements() const { return elements_; }
  /// A text member, or nothing when absent or not a text.
  [[nodiscard]] std::optional<std::string> text(const std::string& name) const;
  /// A number member, or nothing when absent or not a number.
  [[nodiscard]] std::optional<double> number(const std::string& name) const;
  /// A member as text whether it is a text or a number ("run": 12 or "run": "12").
  [[nodiscard]] std::optional<std::string> id(const std::string& name) const;
  [[nodiscard]] const std::string& textValue() const { return text_; }
  [[nodiscard]] double numberValue() const { return number_; }

 private:
  friend class JsonReader;
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<JsonValue> elements_;
  std::map<std::string, JsonValue> members_;
};

/// `text` as a JSON string, quotes included.
std::string jsonQuote(std::string_view text);

}  // namespace rt
