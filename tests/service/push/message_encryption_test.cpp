// The message encryption against the worked example published with the
// aes128gcm Web Push encryption (RFC 8291, appendix A), and round trips
// through the receiving side's decryption.

#include "service/push/message_encryption.hpp"

#include <gtest/gtest.h>

#include "service/push/base64url.hpp"
#include "tests/service/push/push_test_kit.hpp"

namespace nevoria::push {
namespace {

// value() throws when the text does not decode, so a mistyped constant fails the test at once.
std::string b64(std::string_view text) {
  return decodeBase64Url(text).value();
}

// The published example: the application server's and the user agent's key
// pairs, the salt and the auth secret, and what each step gives.
struct KnownAnswer {
  const char* plaintext = "When I grow up, I want to be a watermelon";
  const char* asPublic =
      "BP4z9KsN6nGRTbVYI_c7VJSPQTBtkgcy27mlmlMoZIIgDll6e3vCYLocInmYWAmS6TlzAC8wEqKK6PBru3jl7A8";
  const char* asPrivate = "yfWPiYE-n46HLnH0KqZOF1fJJU3MYrct3AELtAQ-oRw";
  const char* uaPublic =
      "BCVxsr7N_eNgVRqvHtD0zTZsEc6-VV-JvLexhqUzORcxaOzi6-AYWXvTBHm4bjyPjs7Vd8pZGH6SRpkNtoIAiw4";
  const char* uaPrivate = "q1dXpw3UpT5VOmu_cf_v6ih07Aems3njxI-JWgLcM94";
  const char* salt = "DGv6ra1nlYgDCS1FRnbzlw";
  const char* auth = "BTBZMqHH6r4Tts7J_aSIgg";
  const char* ecdhSecret = "kydD4mZQSNBmr2aP4CEHJLHH37OPDQrcIijpW027lXo";
  const char* cek = "oIhVW04MRdy2XN9CiKLxTg";
  const char* nonce = "4h_95klXJ5E_qnoN";
  const char* message =
      "DGv6ra1nlYgDCS1FRnbzlwAAEABBBP4z9KsN6nGRTbVYI_"
      "c7VJSPQTBtkgcy27mlmlMoZIIgDll6e3vCYLocInmYWAmS6TlzAC8wEqKK6PBru3jl7A_"
      "yl95bQpu6cVPTpK4Mqgkf1CXztLVBSt2Ks3oZwbuwXPXLWyouBWLVWGNWQexSgSxsj_Qulcy4a-fN";
};

// The steps are checked in the order they feed each other, key pairs, shared secret, content key
// and nonce, then the whole message, so the first failure points at the step that broke.
TEST(MessageEncryption, GivesThePublishedExampleStepByStep) {
  const KnownAnswer k;
  const std::optional<P256Key> server = P256Key::fromPrivate(b64(k.asPrivate));
  const std::optional<P256Key> agent = P256Key::fromPrivate(b64(k.uaPrivate));
  ASSERT_TRUE(server && agent);
  EXPECT_EQ(encodeBase64Url(server->publicBytes()), k.asPublic);
  EXPECT_EQ(encodeBase64Url(agent->publicBytes()), k.uaPublic);

  // The server's private key meets the agent's public key here; the agent reaches the same secret
  // from the opposite halves.
  const std::optional<std::string> secret = server->sharedSecret(*P256Key::fromPublic(b64(k.uaPublic)));
  ASSERT_TRUE(secret);
  EXPECT_EQ(encodeBase64Url(*secret), k.ecdhSecret);
  // The subscriber's public key goes before the server's. Both enter the key derivation in that
  // order, so swapping them would give a different key and nonce.
  const ContentKeys keys =
      MessageEncryption::deriveKeys(*secret, b64(k.auth), b64(k.uaPublic), b64(k.asPublic), b64(k.salt));
  EXPECT_EQ(encodeBase64Url(keys.key), k.cek);
  EXPECT_EQ(encodeBase64Url(keys.nonce), k.nonce);

  // Passing the sender key and the salt makes the result repeatable; the tests below leave both
  // out and get fresh ones.
  const std::optional<std::string> message = MessageEncryption::encrypt(
      k.plaintext, SubscriberKeys{b64(k.uaPublic), b64(k.auth)}, *server, b64(k.salt));
  ASSERT_TRUE(message);
  EXPECT_EQ(encodeBase64Url(*message), k.message);
}
TEST(MessageEncryption, ReachesTheSubscriberWhateverTheLength) {
  const testing::Subscriber to = testing::Subscriber::make("https://push.example.com/x");
  // The lengths include both ends: an empty text, and the longest one that still fits a single
  // record.
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{1}, std::size_t{300}, MessageEncryption::kMaxPlaintext}) {
    const std::string text(length, 'n');
    const std::optional<std::string> message = MessageEncryption::encrypt(text, to.subscription().keys);
    ASSERT_TRUE(message) << length;
    EXPECT_LE(message->size(), MessageEncryption::kRecordSize) << length;
    EXPECT_EQ(to.decrypt(*message), text) << length;
  }
}

// A salt or a sender key used twice would let an eavesdropper relate two
// messages: each message has its own.
TEST(MessageEncryption, EveryMessageHasItsOwnSaltAndSenderKey) {
  // Text and subscriber are the same for both messages, so a difference can come only from the
  // salt and the sender key.
  const testing::Subscriber to = testing::Subscriber::make("https://push.example.com/x");
  const std::string first = MessageEncryption::encrypt("same", to.subscription().keys).value();
  const std::string second = MessageEncryption::encrypt("same", to.subscription().keys).value();
  // An aes128gcm message opens with the salt, four bytes of record size and one byte of key
  // length; with a 16-byte salt the sender's public key starts at 16 + 5 = 21.
  const std::size_t keyAt = MessageEncryption::kSaltBytes + 5;
  EXPECT_NE(first.substr(0, MessageEncryption::kSaltBytes), second.substr(0, MessageEncryption::kSaltBytes));
  EXPECT_NE(first.substr(keyAt, P256Key::kPublicBytes), second.substr(keyAt, P256Key::kPublicBytes));
  EXPECT_EQ(to.decrypt(second), "same");
}

TEST(MessageEncryption, RefusesKeysThatDoNotReadAndTextsTooLong) {
  const testing::Subscriber to = testing::Subscriber::make("https://push.example.com/x");
  const SubscriberKeys good = to.subscription().keys;
  std::string offCurve = good.p256dh;
  // The key is one format byte, 32 bytes of x and 32 of y, so byte 40 lies in y. Changing y while
  // x stays takes the point off the curve.
  offCurve[40] = static_cast<char>(offCurve[40] ^ 1);
  std::string compressed = good.p256dh;
  // 0x02 marks a compressed point where 0x04 is expected; the length stays right, so only the mark
  // can cause the refusal.
  compressed[0] = 0x02;
  struct Case {
    const char* what;
    SubscriberKeys keys;
    std::size_t length;
  };
  // Each row spoils one thing and leaves the rest good, except the row with no keys. The short
  // ones miss by a single byte, 64 of 65 for the key and 15 of 16 for the secret, and the last row
  // has good keys with a text one byte too long.
  const Case cases[] = {
      {"a point off the curve", {offCurve, good.auth}, 10},
      {"not an uncompressed point", {compressed, good.auth}, 10},
      {"a short key", {good.p256dh.substr(0, 64), good.auth}, 10},
      {"a short auth secret", {good.p256dh, good.auth.substr(0, 15)}, 10},
      {"no keys at all", {"", ""}, 10},
      {"a text one byte over a record", good, MessageEncryption::kMaxPlaintext + 1},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(MessageEncryption::encrypt(std::string(c.length, 'x'), c.keys)) << c.what;
}

}  // namespace
}  // namespace nevoria::push
