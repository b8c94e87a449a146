/*
 * Checks the unpadded base64url codec in both directions on known pairs, and that malformed text
 * decodes to nothing.
 */
#include "service/push/base64url.hpp"

#include <gtest/gtest.h>

namespace nevoria::push {
namespace {

TEST(Base64Url, EncodesAndDecodesWithoutPadding) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg"},
      {"fo", "Zm8"},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg"},
      {std::string("\xfb\xff\xfe", 3), "-__-"},  // the two letters that differ from base64
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encodeBase64Url(c.bytes), c.text);
    EXPECT_EQ(decodeBase64Url(c.text), c.bytes) << c.text;
  }
  // Padding is accepted on reading though not written.
  EXPECT_EQ(decodeBase64Url("Zm8="), "fo");
}

TEST(Base64Url, RefusesWhatNoEncodingGives) {
  // "Z" and "Zm9vY" leave one letter over, six bits, too few for a byte.
  for (const char* text : {"Zm9v+", "Zm/v", "Z", "Zm9vY", "Zm 9v", "Zm9v\n"})
    EXPECT_FALSE(decodeBase64Url(text)) << text;
}

}  // namespace
}  // namespace nevoria::push
