#pragma once
// Reading what clients send, every byte of it hostile: JSON bodies (of a
// bounded depth), the names shown on the leaderboard, link codes, revision
// tags and the save text itself. Each reader says what is wrong in words a
// client developer can act on.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nevoria::service {

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view text);

/// A JSON object body; nothing (with `error` set) when it is not one, or nests deeper than a few levels.
std::optional<nlohmann::json> readJsonObject(std::string_view body, std::string& error);

/// A name for the board: trimmed of spaces, 1 to kLongestName characters,
/// no control or direction-changing characters; nothing (with `error` set) otherwise.
inline constexpr std::size_t kLongestName = 16;
std::optional<std::string> boardName(const nlohmann::json& value, std::string& error);

/// A link code as typed: its digits, spaces and dashes dropped; nothing
/// unless exactly kLinkCodeDigits digits remain.
inline constexpr std::size_t kLinkCodeDigits = 8;
std::optional<std::string> linkCode(const nlohmann::json& value);

/// The revision of an `If-Match` / `If-None-Match` tag: `"N"`, one tag.
std::optional<std::int64_t> revisionTag(std::string_view header);

/// A save as the game's own reader takes it: every line read whole, and a
/// `[cloud] version` that is a whole number from 0 to kLargestRevision.
inline constexpr std::int64_t kLargestRevision = 999999999;
struct SaveCheck {
  bool ok = false;
  std::string error;
  std::int64_t version = 0;
};
SaveCheck checkSave(std::string_view body);

/// A posted run's body: `{"name", "score", "replay"}`.
struct RunRequest {
  std::string name;
  std::int64_t score = 0;
  std::string replay;
};
std::optional<RunRequest> readRunRequest(std::string_view body, std::string& error);

}  // namespace nevoria::service
