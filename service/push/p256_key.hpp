#pragma once
// A P-256 key pair (or a public key alone) on OpenSSL: made at random or read
// from its raw bytes, the uncompressed public point written out, ECDH with a
// peer's public key and ES256 signatures in the raw r||s form of JSON web
// signatures.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

using EVP_PKEY = struct evp_pkey_st;

namespace nevoria::push {

class P256Key {
 public:
  static constexpr std::size_t kPrivateBytes = 32;
  static constexpr std::size_t kPublicBytes = 65;  // 0x04 || x || y
  static constexpr std::size_t kSignatureBytes = 64;

  /// A new key pair from the system's random source; nothing when OpenSSL fails.
  static std::optional<P256Key> generate();
  /// The key pair of a 32-byte private scalar (its public point computed).
  static std::optional<P256Key> fromPrivate(std::string_view scalar);
  /// A public key from its 65 uncompressed bytes; nothing for a point that is
  /// not on the curve.
  static std::optional<P256Key> fromPublic(std::string_view point);

  [[nodiscard]] bool hasPrivate() const { return hasPrivate_; }
  /// The uncompressed public point, 65 bytes.
  [[nodiscard]] std::string publicBytes() const;
  /// The private scalar, 32 bytes ("" for a public key alone).
  [[nodiscard]] std::string privateBytes() const;

  /// The ECDH shared secret (the x coordinate, 32 bytes) with a peer's key.
  [[nodiscard]] std::optional<std::string> sharedSecret(const P256Key& peer) const;
  /// An ES256 signature of `message`: SHA-256, ECDSA, r and s as 32 bytes each.
  [[nodiscard]] std::optional<std::string> signEs256(std::string_view message) const;

  [[nodiscard]] EVP_PKEY* raw() const { return key_.get(); }

 private:
  struct Free {
    void operator()(EVP_PKEY* key) const;
  };
  P256Key(EVP_PKEY* key, bool hasPrivate) : key_(key, Free{}), hasPrivate_(hasPrivate) {}
  std::shared_ptr<EVP_PKEY> key_;
  bool hasPrivate_ = false;
};

}  // namespace nevoria::push
