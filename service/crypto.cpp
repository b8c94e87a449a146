/*
 * Makes, hashes and compares secrets with OpenSSL. Random bytes come from fillRandom and leave as
 * hex or as decimal digits. A failing OpenSSL call throws, so no caller goes on with a half-made
 * value.
 */
#include "service/crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace nevoria::service {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string hex(const unsigned char* data, std::size_t size) {
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first: the byte 0x3f becomes 3, then f.
    out.push_back(kHexDigits[data[i] >> 4]);
    out.push_back(kHexDigits[data[i] & 0xf]);
  }
  return out;
}

void fillRandom(unsigned char* data, std::size_t size) {
  // Any result but 1 is a failure; going on would turn the callers' zeroed buffers into secrets.
  if (RAND_bytes(data, static_cast<int>(size)) != 1) {
    throw std::runtime_error("the random generator failed");
  }
}

}  // namespace

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  fillRandom(data.data(), data.size());
  return hex(data.data(), data.size());
}

std::string randomDigits(std::size_t count) {
  // A byte below 250 gives a digit by its remainder; 250 to 255 are drawn again.
  static constexpr unsigned char kLargestFair = 250;
  std::string out;
  while (out.size() < count) {
    std::array<unsigned char, 32> data{};
    fillRandom(data.data(), data.size());
    for (unsigned char b : data) {
      // Below 250 each digit has 25 bytes: 249 gives 9, while 253 is skipped. Bytes left over once
      // count is reached are dropped.
      if (b < kLargestFair && out.size() < count) out.push_back(static_cast<char>('0' + b % 10));
    }
  }
  return out;
}

std::string sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return hex(digest.data(), size);
}

bool sameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads a.size() bytes of both, so the lengths must match first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace nevoria::service
