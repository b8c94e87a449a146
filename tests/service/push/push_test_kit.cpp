/*
 * Plays the parts around the push code under test: the browser that holds the private key, the
 * push service that takes the messages, and the store that hands out due reminders. A Subscriber
 * gives its public half to the sender and later opens the recorded body with its private half,
 * while checkVapid reads the Authorization header that came with it. TestPushService answers on
 * threads of its own, so its record and its chosen status are shared under one mutex.
 * MemoryReminderStore has no lock and expects to be used from one thread at a time.
 */
#include "tests/service/push/push_test_kit.hpp"

#include <openssl/bn.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "service/push/base64url.hpp"
#include "service/push/message_encryption.hpp"

namespace nevoria::push::testing {

namespace {

const unsigned char* bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::string randomBytes(std::size_t n) {
  std::string out(n, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n));
  return out;
}

// AES-128-GCM opened with its tag; nothing when the tag does not hold.
std::optional<std::string> openRecord(const ContentKeys& keys, std::string_view sealed) {
  // The tag follows the ciphertext. Anything shorter than a tag must stop here, or the subtraction
  // below would wrap around to a huge length.
  if (sealed.size() < MessageEncryption::kTagBytes) return std::nullopt;
  const std::size_t length = sealed.size() - MessageEncryption::kTagBytes;
  std::string tag(sealed.substr(length));
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // GCM plaintext is as long as its ciphertext, so this buffer holds all of it and the final step
  // adds nothing.
  std::string out(length, '\0');
  int written = 0;
  int closing = 0;
  // The order matters: key and nonce, then the data, then the expected tag, which has to be set
  // before the final call. Only that call compares the tags, so what is in out must not be used
  // until it returns 1.
  const bool ok =
      EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, bytes(keys.key), bytes(keys.nonce)) == 1 &&
      EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written, bytes(sealed),
                        static_cast<int>(length)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()), tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &closing) == 1;
  // Freed before the result is looked at, so both ways out release it.
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

Subscriber Subscriber::make(std::string endpoint) {
  // value() throws if no key could be made, so a Subscriber always holds a usable pair. The auth
  // secret is random, so two subscribers at the same endpoint still cannot read each other's
  // messages.
  return Subscriber{P256Key::generate().value(), randomBytes(MessageEncryption::kAuthBytes),
                    std::move(endpoint)};
}

Subscription Subscriber::subscription() const {
  // Only the public key and the auth secret go out; the private key stays in this object for
  // decrypt().
  return Subscription{endpoint, SubscriberKeys{key.publicBytes(), auth}};
}

std::optional<std::string> Subscriber::decrypt(const std::string& message) const {
  constexpr std::size_t kSalt = MessageEncryption::kSaltBytes;
  // The whole header has to be there before the single bytes below are indexed.
  if (message.size() < MessageEncryption::kHeaderBytes) return std::nullopt;
  const std::string salt = message.substr(0, kSalt);
  // After the salt come four bytes of record size, not used here, then one byte of id length and
  // the id itself. The cast to unsigned keeps a length above 127 from turning negative.
  const auto idLength = static_cast<unsigned char>(message[kSalt + 4]);
  if (idLength != P256Key::kPublicBytes) return std::nullopt;
  // In Web Push the id is the sender's public key for this message, which is all the subscriber
  // needs to reach the same shared secret.
  const std::string senderPublic = message.substr(kSalt + 5, idLength);
  const std::optional<P256Key> sender = P256Key::fromPublic(senderPublic);
  if (!sender) return std::nullopt;
  const std::optional<std::string> secret = key.sharedSecret(*sender);
  if (!secret) return std::nullopt;
  // The subscriber's public key goes in before the sender's. Both keys are part of the derivation,
  // so swapping them gives other keys and the tag fails.
  const ContentKeys keys =
      MessageEncryption::deriveKeys(*secret, auth, key.publicBytes(), senderPublic, salt);
  // Everything after the header is opened as a single record; a message split into several would
  // not decrypt.
  std::optional<std::string> record =
      openRecord(keys, std::string_view(message).substr(kSalt + 5 + idLength));
  if (!record) return std::nullopt;
  // The last record ends with 0x02 and any zero padding after it.
  while (!record->empty() && record->back() == '\0') record->pop_back();
  // With the padding gone the last byte must be the delimiter. "hi" 02 00 00 shrinks to "hi" 02
  // and then to "hi"; zeros that belong to the text stay, because they come before the 02.
  if (record->empty() || record->back() != '\x02') return std::nullopt;
  record->pop_back();
  return record;
}

VapidCheck checkVapid(const std::string& authorization, const std::string& publicKey) {
  // Returned as it stands at the first thing that does not read, so signatureHolds stays false and
  // the fields found so far are filled in.
  VapidCheck check;
  const std::size_t t = authorization.find("t=");
  const std::size_t k = authorization.find("k=");
  if (authorization.rfind("vapid ", 0) != 0 || t == std::string::npos || k == std::string::npos) return check;
  // In "vapid t=abc,k=XY" t is 6 and the comma 11, so the length is 11 - 6 - 2 = 3. Without a
  // comma the count is huge and substr stops at the end of the text, which is how the last
  // parameter is read.
  const std::string token = authorization.substr(t + 2, authorization.find(',', t) - t - 2);
  check.keyInHeader = authorization.substr(k + 2, authorization.find(',', k) - k - 2);

  const std::size_t dot1 = token.find('.');
  const std::size_t dot2 = token.rfind('.');
  // A token is header, claims and signature joined by two dots. With a single dot both searches
  // find the same one.
  if (dot1 == std::string::npos || dot1 == dot2) return check;
  // Parsing without exceptions gives a value that is not an object when the claims are broken.
  // They then stay empty, but the signature is still checked.
  const nlohmann::json claims = nlohmann::json::parse(
      decodeBase64Url(token.substr(dot1 + 1, dot2 - dot1 - 1)).value_or("{}"), nullptr, false);
  if (claims.is_object()) {
    check.audience = claims.value("aud", "");
    check.subject = claims.value("sub", "");
    check.expires = claims.value("exp", 0LL);
  }

  // The raw r||s signature turned back into the DER form OpenSSL verifies.
  const std::optional<std::string> raw = decodeBase64Url(token.substr(dot2 + 1));
  const std::optional<std::string> point = decodeBase64Url(publicKey);
  if (!raw || raw->size() != P256Key::kSignatureBytes || !point) return check;
  const std::optional<P256Key> key = P256Key::fromPublic(*point);
  if (!key) return check;
  ECDSA_SIG* sig = ECDSA_SIG_new();
  // set0 takes over both numbers, so freeing sig frees them too. The raw form is always 32 bytes
  // of r followed by 32 of s.
  ECDSA_SIG_set0(sig, BN_bin2bn(bytes(*raw), 32, nullptr), BN_bin2bn(bytes(*raw) + 32, 32, nullptr));
  // Starting from null makes i2d_ECDSA_SIG allocate the buffer, which is why it is released with
  // OPENSSL_free below.
  unsigned char* der = nullptr;
  const int derLength = i2d_ECDSA_SIG(sig, &der);
  ECDSA_SIG_free(sig);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // The signature covers the encoded text up to the second dot, not the decoded JSON. It is
  // checked against the caller's publicKey, not the key in the header, which is only reported in
  // keyInHeader.
  const std::string signingInput = token.substr(0, dot2);
  check.signatureHolds = derLength > 0 &&
                         EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key->raw()) == 1 &&
                         EVP_DigestVerify(ctx, der, static_cast<std::size_t>(derLength), bytes(signingInput),
                                          signingInput.size()) == 1;
  EVP_MD_CTX_free(ctx);
  OPENSSL_free(der);
  return check;
}

TestPushService::TestPushService() {
  server_.Post(R"(/push/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    // The handler runs on the server's threads while the test reads the record or changes the
    // status.
    const std::lock_guard<std::mutex> lock(mutex_);
    Received r{req.path, {}, req.body};
    // The map is case sensitive, unlike the request's own headers, so tests must look names up
    // exactly as they were sent. Of a repeated header the last value stays.
    for (const auto& [name, value] : req.headers) r.headers[name] = value;
    // Recorded whatever the answer will be, so refused messages count in received() too.
    received_.push_back(std::move(r));
    res.status = status_;
  });
  // Binding comes before the thread starts, so origin() knows the port by the time the constructor
  // ends.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test push service found no port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestPushService::~TestPushService() {
  server_.stop();
  // The thread has to end before the members go, since destroying a joinable std::thread ends the
  // program.
  thread_.join();
}

std::string TestPushService::origin() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void TestPushService::answerWith(int status) {
  const std::lock_guard<std::mutex> lock(mutex_);
  status_ = status;
}

std::vector<TestPushService::Received> TestPushService::received() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // A copy, so the test can look through it while more messages arrive.
  return received_;
}

void MemoryReminderStore::add(Reminder r) {
  // Taken out before r is moved into the row; the first attempt is due at the fire time itself.
  const std::int64_t fireAt = r.fireAt;
  rows_.push_back(Row{std::move(r), false, fireAt, 0});
}

void MemoryReminderStore::subscribe(const std::string& player, Subscription s) {
  const std::string endpoint = s.endpoint;
  // One entry for each endpoint: subscribing it again replaces the keys and also moves it to the
  // new player.
  subscriptions_[endpoint] = {player, std::move(s)};
}

std::vector<Reminder> MemoryReminderStore::claimDue(std::int64_t now, int limit, std::int64_t leaseSeconds) {
  std::vector<Reminder> out;
  for (Row& row : rows_) {
    if (static_cast<int>(out.size()) == limit) break;
    // A claimed row is hidden until its lease ends. Claimed at 1000 for 60 seconds, it is skipped
    // up to 1059 and offered again at 1060 unless it was marked done.
    if (row.done || row.nextAttempt > now || row.leasedUntil > now) continue;
    row.leasedUntil = now + leaseSeconds;
    out.push_back(row.reminder);
  }
  return out;
}

std::vector<StoredSubscription> MemoryReminderStore::subscriptionsOf(const std::string& player) {
  std::vector<StoredSubscription> out;
  for (const auto& [id, entry] : subscriptions_)
    if (entry.first == player) out.push_back(StoredSubscription{id, entry.second});
  return out;
}

void MemoryReminderStore::markDone(const Reminder& reminder) {
  find(reminder.player, reminder.payload).done = true;
}

void MemoryReminderStore::retryAt(const Reminder& reminder, int attempts, std::int64_t at) {
  Row& row = find(reminder.player, reminder.payload);
  row.reminder.attempts = attempts;
  row.nextAttempt = at;
  // The lease is lifted, so nextAttempt alone decides when the row comes back; otherwise a retry
  // due before the lease ends would be held up.
  row.leasedUntil = 0;
}

void MemoryReminderStore::dropSubscription(const std::string& subscription) {
  subscriptions_.erase(subscription);
}

MemoryReminderStore::Row& MemoryReminderStore::find(const std::string& player, const std::string& payload) {
  // The first match wins. add() does not look for duplicates, so a second row with the same player
  // and payload would never be reached here.
  for (Row& row : rows_)
    if (row.reminder.player == player && row.reminder.payload == payload) return row;
  // Throwing lets a test that names a missing row fail at that point, with no reference to hand
  // out.
  throw std::out_of_range("no such reminder");
}

const MemoryReminderStore::Row& MemoryReminderStore::row(const std::string& player,
                                                         const std::string& payload) const {
  // find() changes nothing itself, so the cast only reuses its search, and the row is handed out
  // const.
  return const_cast<MemoryReminderStore*>(this)->find(player, payload);
}

}  // namespace nevoria::push::testing
