/*
 * Checks how a two-letter language is taken from a locale name and which environment variable
 * supplies that name. Anything that does not start with two plain letters falls back to English.
 */
#include "runtime/services/device.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
namespace {

TEST(Device, LanguageFromLocale) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"es_MX.UTF-8", "es"}, {"es_ES", "es"},        {"en_US", "en"}, {"EN_gb.utf8", "en"},
      {"de_DE@euro", "de"},  {"pt", "pt"},           {"pt-BR", "pt"}, {"C", "en"},
      {"C.UTF-8", "en"},     {"POSIX", "en"},        {"", "en"},      {"_US", "en"},
      {"e1_US", "en"},       {"\xC3\xA9s_ES", "en"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(languageFromLocale(locale), language) << "'" << locale << "'";
  }
}

// Sets the locale variables for one test and puts back what was there.
class DesktopLanguage : public ::testing::Test {
 protected:
  // From strongest to weakest. TearDown matches saved_ to these names by index, so SetUp has to
  // save in the same order.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = ::getenv(name);
      // Copied before unsetenv, which may invalidate the pointer from getenv. An unset variable
      // stays distinct from an empty one, so TearDown can restore either.
      saved_.emplace_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        ::setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(kNames[i]);
      }
    }
  }
  std::vector<std::optional<std::string>> saved_;
};

// Each variable set here outranks those set before it, so the answer changes at every step.
TEST_F(DesktopLanguage, FirstSetVariableDecides) {
  EXPECT_EQ(desktopLanguage(), "en");
  ::setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(desktopLanguage(), "pt");
  ::setenv("LC_MESSAGES", "es_MX.UTF-8", 1);
  EXPECT_EQ(desktopLanguage(), "es");
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(desktopLanguage(), "en");
}

TEST_F(DesktopLanguage, EmptyVariablesAreSkipped) {
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "es_ES.UTF-8", 1);
  EXPECT_EQ(desktopLanguage(), "es");
}

}  // namespace
}  // namespace rt
