/*
 * Turns requests into bridge calls and the page's JSON back into HttpAnswer values. The id that
 * send returns also goes to the page, and takeAnswers reads an id from each answer, so a caller
 * can pair the two.
 */
#include "runtime/backend/web/web_http.hpp"

#include <string>

#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/services/json.hpp"

namespace rt {

int WebHttp::send(HttpRequest request) {
  const int id = nextId_++;
  std::string headers = "{";
  for (const auto& [name, value] : request.headers) {
    // The size is 1 only while the opening brace stands alone, so the first header gets no comma
    // before it.
    if (headers.size() > 1) headers += ',';
    headers += jsonQuote(name) + ':' + jsonQuote(value);
  }
  headers += '}';
  web::httpSend(id, request.method, request.path, headers, request.body);
  return id;
}

// The page's answers are trusted no more than the network's: what does not
// read as an answer is dropped.
std::vector<HttpAnswer> WebHttp::takeAnswers() {
  std::vector<HttpAnswer> out;
  const std::string text = web::httpTake();
  if (text.empty()) return out;
  const auto json = JsonValue::parse(text);
  if (!json) return out;
  for (const JsonValue& a : json->elements()) {
    const auto id = a.number("id");
    const auto status = a.number("status");
    if (!id || !status) continue;
    HttpAnswer answer;
    answer.id = static_cast<int>(*id);
    answer.status = static_cast<int>(*status);
    answer.etag = a.text("etag").value_or("");
    answer.retryAfter = static_cast<int>(a.number("retryAfter").value_or(0));
    answer.body = a.text("body").value_or("");
    // An oversized body takes the status, etag and retryAfter with it. The id survives, so the
    // caller still gets an answer for that request.
    if (answer.body.size() > kMaxAnswerBytes) {
      HttpAnswer none;
      none.id = answer.id;
      answer = none;
    }
    out.push_back(std::move(answer));
  }
  return out;
}

}  // namespace rt
