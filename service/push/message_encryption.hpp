#pragma once
// The encryption of a Web Push message (RFC 8291 on RFC 8188, "aes128gcm"):
// ECDH between a fresh key pair of ours and the subscription's p256dh key,
// HKDF with the subscription's auth secret, one AES-128-GCM record closed by
// the last-record delimiter. The header carries the salt, the record size
// and our public key.

#include <optional>
#include <string>
#include <string_view>

#include "service/push/p256_key.hpp"

namespace nevoria::push {

/// The receiving side's keys, as a browser's subscription gives them.
struct SubscriberKeys {
  std::string p256dh;  // 65 bytes, uncompressed point
  std::string auth;    // 16 bytes
};

/// The content key and nonce both sides derive from the ECDH secret.
struct ContentKeys {
  std::string key;    // 16 bytes
  std::string nonce;  // 12 bytes
};

class MessageEncryption {
 public:
  static constexpr std::size_t kAuthBytes = 16;
  static constexpr std::size_t kSaltBytes = 16;
  static constexpr std::size_t kTagBytes = 16;
  static constexpr std::uint32_t kRecordSize = 4096;
  /// Header: salt, record size (4 bytes), key id length (1 byte), key id.
  static constexpr std::size_t kHeaderBytes = kSaltBytes + 4 + 1 + P256Key::kPublicBytes;
  /// The largest plaintext one record holds (a push service takes 4096 bytes).
  static constexpr std::size_t kMaxPlaintext = kRecordSize - kHeaderBytes - kTagBytes - 1;

  /// The message for `plaintext`: a new sender key pair and salt each time.
  /// Nothing when the subscriber's keys do not read or the text is too long.
  static std::optional<std::string> encrypt(std::string_view plaintext, const SubscriberKeys& to);
  /// The same with the sender's key pair and salt given (known answers).
  static std::optional<std::string> encrypt(std::string_view plaintext, const SubscriberKeys& to,
                                            const P256Key& sender, std::string_view salt);

  /// The content keys of RFC 8291 section 3.4: IKM from the ECDH secret and
  /// the auth secret over both public keys, then key and nonce from the salt.
  static ContentKeys deriveKeys(std::string_view ecdhSecret, std::string_view auth,
                                std::string_view receiverPublic, std::string_view senderPublic,
                                std::string_view salt);
};

/// HMAC-SHA-256.
std::string hmacSha256(std::string_view key, std::string_view data);

}  // namespace nevoria::push
