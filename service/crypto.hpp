#pragma once
// The service's secrets: random tokens and link codes from OpenSSL's
// generator, SHA-256 for what is stored of them, and a comparison that
// takes the same time wherever two secrets differ.

#include <cstddef>
#include <string>
#include <string_view>

namespace nevoria::service {

/// `bytes` random bytes as lowercase hex (twice as many digits).
std::string randomHex(std::size_t bytes);
/// `count` random decimal digits, each uniform (no bias from the modulo).
std::string randomDigits(std::size_t count);
/// SHA-256 of `text` as 64 lowercase hex digits.
std::string sha256Hex(std::string_view text);
/// Whether two secrets are equal, in time that depends only on their lengths.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace nevoria::service
