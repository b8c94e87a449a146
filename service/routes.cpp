#include "service/routes.hpp"

#include "service/http_service.hpp"
#include "service/push/push_routes.hpp"

namespace nevoria::service {

void addRoutes(HttpService& service) {
  addAccountRoutes(service);
  addSaveRoutes(service);
  addRunRoutes(service);
  push::addPushRoutes(service);
  // Last: the files answer every path the endpoints left.
  if (!service.options().staticDir.empty()) addStaticFiles(service);
}

}  // namespace nevoria::service
