#pragma once
// The endpoints, one file per part of the contract (docs/online.md).

namespace nevoria::service {

class HttpService;

/// Every endpoint, then the web build's files when the options name a folder.
void addRoutes(HttpService& service);

void addAccountRoutes(HttpService& service);  // health, players, link codes
void addSaveRoutes(HttpService& service);     // the cloud save
void addRunRoutes(HttpService& service);      // verified runs, the leaderboard
void addStaticFiles(HttpService& service);    // the web build, same origin

}  // namespace nevoria::service
