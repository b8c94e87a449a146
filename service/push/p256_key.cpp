/*
 * Builds P-256 keys on OpenSSL and uses them for key agreement and signing. The three factories
 * end in the private constructor, which takes over the EVP_PKEY and notes whether a private scalar
 * came with it; the two imports pass through keyFromParams first. Copies of a key share one
 * EVP_PKEY through a shared_ptr. Methods that need the scalar check hasPrivate_ before they call
 * OpenSSL, and a failure comes back as an empty optional or an empty string.
 */
#include "service/push/p256_key.hpp"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/param_build.h>

#include <array>

namespace nevoria::push {

namespace {

constexpr const char* kCurveName = "prime256v1";
constexpr std::size_t kCoordinateBytes = 32;

template <typename T, void (*F)(T*)>
struct Deleter {
  void operator()(T* p) const { F(p); }
};
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_clear_free>>;
using Group = std::unique_ptr<EC_GROUP, Deleter<EC_GROUP, EC_GROUP_free>>;
using Point = std::unique_ptr<EC_POINT, Deleter<EC_POINT, EC_POINT_free>>;
using ParamBuild = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using Signature = std::unique_ptr<ECDSA_SIG, Deleter<ECDSA_SIG, ECDSA_SIG_free>>;

const unsigned char* bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// A key from OpenSSL parameters: the curve, the public point and, for a
// pair, the private scalar.
EVP_PKEY* keyFromParams(std::string_view point, const BIGNUM* priv) {
  // The builder keeps pointers to the point's bytes and to priv, not copies, until
  // OSSL_PARAM_BLD_to_param runs, so both must outlive that call.
  ParamBuild build(OSSL_PARAM_BLD_new());
  if (!build ||
      OSSL_PARAM_BLD_push_utf8_string(build.get(), OSSL_PKEY_PARAM_GROUP_NAME, kCurveName, 0) != 1 ||
      OSSL_PARAM_BLD_push_octet_string(build.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()) !=
          1 ||
      (priv != nullptr && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_PRIV_KEY, priv) != 1)) {
    return nullptr;
  }
  Params params(OSSL_PARAM_BLD_to_param(build.get()));
  KeyContext ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) return nullptr;
  EVP_PKEY* key = nullptr;
  const int selection = priv != nullptr ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
  if (EVP_PKEY_fromdata(ctx.get(), &key, selection, params.get()) != 1) return nullptr;
  // The point must lie on the curve (a peer's key is outside input).
  KeyContext check(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  if (!check || EVP_PKEY_public_check(check.get()) != 1) {
    // key is still a bare pointer here, so this path has to free it by hand; on success the caller
    // takes it over.
    EVP_PKEY_free(key);
    return nullptr;
  }
  return key;
}

}  // namespace

void P256Key::Free::operator()(EVP_PKEY* key) const {
  EVP_PKEY_free(key);
}

std::optional<P256Key> P256Key::generate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (key == nullptr) return std::nullopt;
  return P256Key(key, true);
}

std::optional<P256Key> P256Key::fromPrivate(std::string_view scalar) {
  if (scalar.size() != kPrivateBytes) return std::nullopt;
  Group group(EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1));
  Bignum priv(BN_bin2bn(bytes(scalar), static_cast<int>(scalar.size()), nullptr));
  // A valid scalar lies from 1 to the group order minus 1. Zero would give the point at infinity,
  // and a value of the order or more is refused, not reduced.
  if (!group || !priv || BN_is_zero(priv.get()) == 1 ||
      BN_cmp(priv.get(), EC_GROUP_get0_order(group.get())) >= 0)
    return std::nullopt;
  Point pub(EC_POINT_new(group.get()));
  std::array<unsigned char, kPublicBytes> point{};
  // With the scalar in the third argument, EC_POINT_mul computes scalar times generator. The
  // written form takes 1 + 32 + 32 = 65 bytes, and another length counts as failure.
  if (!pub || EC_POINT_mul(group.get(), pub.get(), priv.get(), nullptr, nullptr, nullptr) != 1 ||
      EC_POINT_point2oct(group.get(), pub.get(), POINT_CONVERSION_UNCOMPRESSED, point.data(), point.size(),
                         nullptr) != point.size()) {
    return std::nullopt;
  }
  EVP_PKEY* key =
      keyFromParams(std::string_view(reinterpret_cast<const char*>(point.data()), point.size()), priv.get());
  if (key == nullptr) return std::nullopt;
  return P256Key(key, true);
}

std::optional<P256Key> P256Key::fromPublic(std::string_view point) {
  // The length is tested first, so point[0] is not read from an empty view; compressed points,
  // which begin with 0x02 or 0x03, are refused.
  if (point.size() != kPublicBytes || point[0] != 0x04) return std::nullopt;
  EVP_PKEY* key = keyFromParams(point, nullptr);
  if (key == nullptr) return std::nullopt;
  return P256Key(key, false);
}

std::string P256Key::publicBytes() const {
  std::string out(kPublicBytes, '\0');
  std::size_t length = 0;
  if (EVP_PKEY_get_octet_string_param(key_.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY,
                                      reinterpret_cast<unsigned char*>(out.data()), out.size(),
                                      &length) != 1 ||
      length != kPublicBytes) {
    return {};
  }
  return out;
}

std::string P256Key::privateBytes() const {
  if (!hasPrivate_) return {};
  BIGNUM* raw = nullptr;
  if (EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_PRIV_KEY, &raw) != 1) return {};
  // OpenSSL allocated raw for the caller. The handle owns it from here, and BN_clear_free wipes
  // the scalar on release.
  Bignum priv(raw);
  std::string out(kPrivateBytes, '\0');
  // Padding on the left keeps the length fixed: a scalar of 1 comes out as 31 zero bytes and 0x01,
  // a form fromPrivate can read back.
  if (BN_bn2binpad(priv.get(), reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size())) !=
      static_cast<int>(kPrivateBytes)) {
    return {};
  }
  return out;
}

std::optional<std::string> P256Key::sharedSecret(const P256Key& peer) const {
  if (!hasPrivate_) return std::nullopt;
  KeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  std::size_t length = 0;
  // Passing no buffer asks only for the length, which must be the 32 bytes of an x coordinate
  // before the second call writes the secret.
  if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer.raw()) != 1 ||
      EVP_PKEY_derive(ctx.get(), nullptr, &length) != 1 || length != kCoordinateBytes) {
    return std::nullopt;
  }
  std::string out(length, '\0');
  if (EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length) != 1)
    return std::nullopt;
  return out;
}

std::optional<std::string> P256Key::signEs256(std::string_view message) const {
  if (!hasPrivate_) return std::nullopt;
  DigestContext ctx(EVP_MD_CTX_new());
  std::size_t length = 0;
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_.get()) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &length, bytes(message), message.size()) != 1) {
    return std::nullopt;
  }
  // The first call gives an upper bound and the second the true length, so der may end in unused
  // bytes and the parse below goes by length, not by der.size().
  std::string der(length, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(der.data()), &length, bytes(message),
                     message.size()) != 1) {
    return std::nullopt;
  }
  // OpenSSL writes the DER sequence of r and s; a JSON web signature wants
  // each as a 32-byte big-endian number, side by side.
  const unsigned char* in = bytes(der);
  Signature sig(d2i_ECDSA_SIG(nullptr, &in, static_cast<long>(length)));
  if (!sig) return std::nullopt;
  std::string out(kSignatureBytes, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // DER drops leading zeros and adds one before a set high bit, so r or s may take 31 or 33 bytes
  // there; padding each to 32 fixes s at offset 32.
  if (BN_bn2binpad(ECDSA_SIG_get0_r(sig.get()), o, kCoordinateBytes) != kCoordinateBytes ||
      BN_bn2binpad(ECDSA_SIG_get0_s(sig.get()), o + kCoordinateBytes, kCoordinateBytes) != kCoordinateBytes) {
    return std::nullopt;
  }
  return out;
}

}  // namespace nevoria::push
