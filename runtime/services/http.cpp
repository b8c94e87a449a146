/*
 * Two networks that live in memory: send files an answer under a fresh id, and takeAnswers hands
 * it over at a later collection.
 */
#include "runtime/services/http.hpp"

#include <cctype>

namespace rt {

int NoHttp::send(HttpRequest /*request*/) {
  HttpAnswer a;
  a.id = nextId_++;
  answers_.push_back(a);
  return a.id;
}

std::vector<HttpAnswer> NoHttp::takeAnswers() {
  return std::exchange(answers_, {});
}

int FakeHttp::send(HttpRequest request) {
  Waiting w;
  w.answer.id = nextId_++;
  // Offline or without a handler, the answer keeps its default status 0.
  if (!offline_ && handler_) {
    // The handler's answer replaces the whole struct, so the id is saved and put back.
    const int id = w.answer.id;
    w.answer = handler_(request);
    w.answer.id = id;
  }
  w.collectionsLeft = delay_;
  sent_.push_back(std::move(request));
  waiting_.push_back(std::move(w));
  return waiting_.back().answer.id;
}

std::vector<HttpAnswer> FakeHttp::takeAnswers() {
  std::vector<HttpAnswer> due;
  std::vector<Waiting> still;
  for (Waiting& w : waiting_) {
    // Counted down before the test: a delay of 3 goes 2, 1, 0 and is due at the third collection,
    // while 0 acts like 1.
    if (--w.collectionsLeft <= 0) {
      due.push_back(std::move(w.answer));
    } else {
      still.push_back(std::move(w));
    }
  }
  waiting_ = std::move(still);
  return due;
}

std::string headerValue(const HttpRequest& request, const std::string& name) {
  auto same = [](const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    }
    return true;
  };
  for (const auto& [key, value] : request.headers) {
    if (same(key, name)) return value;
  }
  return "";
}

}  // namespace rt
