#include "runtime/services/device.hpp"

#include <cstdlib>

namespace rt {

namespace {

constexpr const char* kFallbackLanguage = "en";

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char toLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// A locale reads language[_territory][.codeset][@modifier]; only the
// language is kept. "C", "POSIX" and anything unreadable mean English.
std::string languageFromLocale(const std::string& locale) {
  std::string language;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (!isAsciiLetter(c)) return kFallbackLanguage;
    language += toLower(c);
  }
  if (language.empty() || language == "c" || language == "posix") return kFallbackLanguage;
  return language;
}

// The first of the variables that is set and not empty decides, as for
// the C library's own message catalogues.
std::string desktopLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return languageFromLocale(value);
  }
  return kFallbackLanguage;
}

}  // namespace rt
