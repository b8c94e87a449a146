/*
 * Delivers one message to one push subscription and sorts the result into delivered, gone or worth
 * a retry. send has the guard resolve the endpoint, encrypts the payload to the subscriber's keys
 * and signs a token for the endpoint's origin before it opens a connection, so a failure in those
 * steps costs no request and carries status 0. The URL and the address of the connection come from
 * the same verdict.
 */
#include "service/push/push_sender.hpp"

#include <httplib.h>

#include <algorithm>
#include <memory>

namespace nevoria::push {

namespace {

constexpr int kNotFound = 404;
constexpr int kGone = 410;
constexpr std::size_t kMaxTopicLength = 32;

bool deliveredStatus(int status) {
  return status >= 200 && status < 300;
}

// A topic is at most 32 characters of the base64url alphabet.
bool validTopic(const std::string& topic) {
  return !topic.empty() && topic.size() <= kMaxTopicLength &&
         std::all_of(topic.begin(), topic.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

SendResult result(SendResult::Outcome outcome, int status, std::string detail) {
  return SendResult{outcome, status, std::move(detail)};
}

std::unique_ptr<httplib::ClientImpl> makeClient(const EndpointUrl& url, const std::string& address) {
  std::unique_ptr<httplib::ClientImpl> client;
  if (url.scheme == "https") {
    auto ssl = std::make_unique<httplib::SSLClient>(url.host, url.port);
    ssl->enable_server_certificate_verification(true);
    client = std::move(ssl);
  } else {
    client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
  }
  // The connection goes to the address that was checked, never to a second lookup.
  client->set_hostname_addr_map({{url.host, address}});
  client->set_connection_timeout(PushSender::kConnectTimeoutSeconds, 0);
  client->set_read_timeout(PushSender::kTransferTimeoutSeconds, 0);
  client->set_write_timeout(PushSender::kTransferTimeoutSeconds, 0);
  // A redirect could lead to a host the guard has not checked, so it is not followed; a 3xx answer
  // ends as Retry in send.
  client->set_follow_location(false);
  client->set_keep_alive(false);
  return client;
}

}  // namespace

SendResult PushSender::send(const Subscription& to, const PushMessage& message, std::int64_t now) const {
  const EndpointGuard::Verdict verdict = guard_.resolve(to.endpoint);
  if (!verdict.allowed) return result(SendResult::Outcome::Gone, 0, "endpoint refused: " + verdict.reason);
  const std::optional<std::string> body = MessageEncryption::encrypt(message.payload, to.keys);
  if (!body) return result(SendResult::Outcome::Gone, 0, "the subscription's keys do not read");
  const std::optional<std::string> authorization = vapid_.authorization(verdict.url.origin(), now);
  // A failed signature says nothing about the subscription, so the outcome is Retry, unlike the
  // Gone of the two checks above.
  if (!authorization) return result(SendResult::Outcome::Retry, 0, "the VAPID token could not be signed");

  httplib::Request request;
  request.method = "POST";
  request.path = verdict.url.target;
  request.set_header("TTL", std::to_string(message.ttlSeconds));
  request.set_header("Urgency", message.urgency);
  // An unfit topic, such as a name with a dot, is left out and the message still goes.
  if (validTopic(message.topic)) request.set_header("Topic", message.topic);
  request.set_header("Content-Encoding", "aes128gcm");
  request.set_header("Content-Type", "application/octet-stream");
  request.set_header("Authorization", *authorization);
  request.body = *body;
  std::size_t answered = 0;
  request.content_receiver = [&answered](const char*, std::size_t length, std::uint64_t, std::uint64_t) {
    // Only the status matters, so the answer is counted and thrown away; returning false stops the
    // transfer once it passes kMaxAnswerBytes.
    answered += length;
    return answered <= kMaxAnswerBytes;
  };

  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  const std::unique_ptr<httplib::ClientImpl> client = makeClient(verdict.url, verdict.address);
  const bool sent = client->send(request, response, error);
  const int status = response.status > 0 ? response.status : 0;
  // A transfer cut short, for instance by the receiver above, can fail with the status already
  // read. That status then decides; only a failure without one counts as no answer.
  if (!sent && status == 0)
    return result(SendResult::Outcome::Retry, 0,
                  "no answer from the push service: " + httplib::to_string(error));
  if (deliveredStatus(status)) return result(SendResult::Outcome::Delivered, status, "delivered");
  if (status == kNotFound || status == kGone)
    return result(SendResult::Outcome::Gone, status, "the subscription is gone");
  return result(SendResult::Outcome::Retry, status, "the push service answered " + std::to_string(status));
}

}  // namespace nevoria::push
