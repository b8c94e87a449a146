/*
 * Loads and stores the cloud account as a small ini file with one section for the account and one
 * for the sync. A missing key reads as empty text, and an empty token means the cloud save is off.
 */
#include "core/cloud/cloud_account.hpp"

#include <filesystem>
#include <system_error>

#include "runtime/services/ini.hpp"

namespace nevoria::cloud {

namespace {
constexpr const char* kAccount = "account";
constexpr const char* kSync = "sync";
}  // namespace

CloudAccount CloudAccount::load(const rt::IniStore& store) {
  CloudAccount a;
  std::error_code ec;
  // With an error code exists() reports a failed look-up as false instead of throwing.
  if (!std::filesystem::exists(store.folder() / kFileName, ec)) return a;  // never turned on
  const rt::IniDocument doc = store.load(kFileName);
  a.player = doc.text(kAccount, "player").value_or("");
  a.token = doc.text(kAccount, "token").value_or("");
  a.seen = doc.text(kSync, "seen").value_or("");
  return a;
}

bool CloudAccount::keep(rt::IniStore& store) const {
  rt::IniDocument doc;
  doc.setText(kAccount, "player", player);
  doc.setText(kAccount, "token", token);
  doc.setText(kSync, "seen", seen);
  return store.save(kFileName, doc);
}

}  // namespace nevoria::cloud
