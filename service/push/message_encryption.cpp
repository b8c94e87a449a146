/*
 * Builds the complete body of an encrypted Web Push message. The public two-argument encrypt makes
 * a fresh key pair and salt and passes them to the other overload, which checks sizes, computes
 * the shared secret, derives key and nonce, seals one record and puts the header in front. Each
 * failing step gives an empty optional, so no partial message gets out.
 */
#include "service/push/message_encryption.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace nevoria::push {

namespace {

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kNonceBytes = 12;
constexpr char kLastRecordDelimiter = 0x02;
// The lengths are explicit because the labels end in a NUL byte that belongs to them; a view built
// from the literal alone would stop before it.
constexpr std::string_view kKeyInfo{"WebPush: info\0", 14};
constexpr std::string_view kCekInfo{"Content-Encoding: aes128gcm\0", 28};
constexpr std::string_view kNonceInfo{"Content-Encoding: nonce\0", 24};

struct CipherFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// HKDF-Expand for one block (every output here is 32 bytes or fewer).
std::string expand(std::string_view prk, std::string_view info, std::size_t length) {
  // The first HKDF block is the HMAC of the info followed by the byte 1. SHA-256 gives 32 bytes,
  // so a longer `length` would silently come out short.
  std::string block(info);
  block += '\x01';
  return hmacSha256(prk, block).substr(0, length);
}

std::optional<std::string> sealRecord(const ContentKeys& keys, std::string_view record) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
  // GCM adds no padding, so the ciphertext is as long as the record and the tag fills the 16 bytes
  // after it.
  std::string out(record.size() + MessageEncryption::kTagBytes, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int closing = 0;
  if (!ctx ||
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, bytes(keys.key), bytes(keys.nonce)) != 1 ||
      EVP_EncryptUpdate(ctx.get(), o, &written, bytes(record), static_cast<int>(record.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), o + written, &closing) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, MessageEncryption::kTagBytes,
                          o + written + closing) != 1) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::string hmacSha256(std::string_view key, std::string_view data) {
  // Sized for the largest digest OpenSSL has, then cut to the 32 bytes written.
  std::string out(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes(data), data.size(),
       reinterpret_cast<unsigned char*>(out.data()), &length);
  out.resize(length);
  return out;
}

ContentKeys MessageEncryption::deriveKeys(std::string_view ecdhSecret, std::string_view auth,
                                          std::string_view receiverPublic, std::string_view senderPublic,
                                          std::string_view salt) {
  std::string keyInfo(kKeyInfo);
  // Receiver first, then sender: the other side hashes the same order, and swapping them would
  // yield different keys.
  keyInfo += receiverPublic;
  keyInfo += senderPublic;
  const std::string ikm = expand(hmacSha256(auth, ecdhSecret), keyInfo, 32);
  const std::string prk = hmacSha256(salt, ikm);
  return ContentKeys{expand(prk, kCekInfo, kKeyBytes), expand(prk, kNonceInfo, kNonceBytes)};
}

// Fresh values for each message matter because AES-GCM must not use the same key and nonce for two
// plaintexts.
std::optional<std::string> MessageEncryption::encrypt(std::string_view plaintext, const SubscriberKeys& to) {
  std::optional<P256Key> sender = P256Key::generate();
  std::string salt(kSaltBytes, '\0');
  if (!sender ||
      RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
    return std::nullopt;
  return encrypt(plaintext, to, *sender, salt);
}

std::optional<std::string> MessageEncryption::encrypt(std::string_view plaintext, const SubscriberKeys& to,
                                                      const P256Key& sender, std::string_view salt) {
  // The limit is 4096 - 86 (header) - 16 (tag) - 1 (delimiter) = 3993 bytes.
  if (plaintext.size() > kMaxPlaintext || to.auth.size() != kAuthBytes || salt.size() != kSaltBytes)
    return std::nullopt;
  const std::optional<P256Key> receiver = P256Key::fromPublic(to.p256dh);
  if (!receiver) return std::nullopt;
  const std::optional<std::string> secret = sender.sharedSecret(*receiver);
  const std::string senderPublic = sender.publicBytes();
  if (!secret || senderPublic.size() != P256Key::kPublicBytes) return std::nullopt;

  std::string record(plaintext);
  // Added before sealing, so the delimiter is encrypted and authenticated with the text.
  record += kLastRecordDelimiter;
  const std::optional<std::string> sealed =
      sealRecord(deriveKeys(*secret, to.auth, to.p256dh, senderPublic, salt), record);
  if (!sealed) return std::nullopt;

  std::string message(salt);
  // Writes the record size with the highest byte first: 4096 becomes 00 00 10 00.
  for (int shift = 24; shift >= 0; shift -= 8) message += static_cast<char>((kRecordSize >> shift) & 0xFF);
  // The key id is our public key, so its length byte is 65; the receiver needs that key to compute
  // the same secret.
  message += static_cast<char>(P256Key::kPublicBytes);
  message += senderPublic;
  message += *sealed;
  return message;
}

}  // namespace nevoria::push
