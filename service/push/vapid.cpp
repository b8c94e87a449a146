/*
 * Builds the signed token and the Authorization header a push service checks. authorization calls
 * token, which joins the encoded header and claims with a dot, signs exactly that text and appends
 * the signature; a failed signing comes back as an empty optional through both.
 */
#include "service/push/vapid.hpp"

#include <nlohmann/json.hpp>

#include "service/push/base64url.hpp"

namespace nevoria::push {

std::string Vapid::applicationServerKey() const {
  return encodeBase64Url(key_.publicBytes());
}

std::optional<std::string> Vapid::token(const std::string& audience, std::int64_t now) const {
  const nlohmann::json header = {{"typ", "JWT"}, {"alg", "ES256"}};
  const nlohmann::json claims = {{"aud", audience}, {"exp", now + kLifetimeSeconds}, {"sub", subject_}};
  const std::string signingInput = encodeBase64Url(header.dump()) + "." + encodeBase64Url(claims.dump());
  const std::optional<std::string> signature = key_.signEs256(signingInput);
  if (!signature) return std::nullopt;
  return signingInput + "." + encodeBase64Url(*signature);
}

std::optional<std::string> Vapid::authorization(const std::string& audience, std::int64_t now) const {
  const std::optional<std::string> t = token(audience, now);
  if (!t) return std::nullopt;
  // The public key goes along so the receiver can check the signature.
  return "vapid t=" + *t + ", k=" + applicationServerKey();
}

}  // namespace nevoria::push
