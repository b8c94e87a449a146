#pragma once
// The browser's network: each request is handed to the page, whose fetch
// (page/net.js) runs it while the game plays on; the answers wait in the
// page until the frame collects them.

#include <vector>

#include "runtime/services/http.hpp"

namespace rt {

class WebHttp : public Http {
 public:
  int send(HttpRequest request) override;
  std::vector<HttpAnswer> takeAnswers() override;

 private:
  int nextId_ = 1;
};

}  // namespace rt
