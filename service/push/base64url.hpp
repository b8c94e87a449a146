#pragma once
// Base64url without padding (RFC 4648 section 5), the form Web Push uses for
// keys, secrets, salts and the parts of a signed token.

#include <optional>
#include <string>
#include <string_view>

namespace nevoria::push {

/// The bytes in base64url, without '=' padding.
std::string encodeBase64Url(std::string_view bytes);

/// The bytes of a base64url text; padding is accepted and ignored. Nothing
/// for a character outside the alphabet or a length no encoding gives.
std::optional<std::string> decodeBase64Url(std::string_view text);

}  // namespace nevoria::push
