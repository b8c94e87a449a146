// A subscription's endpoint is outside input: the guard lets through public
// https push services only, unless a prefix is allowed.

#include "service/push/endpoint_guard.hpp"

#include <gtest/gtest.h>

namespace nevoria::push {
namespace {

TEST(EndpointGuard, ReadsTheUrlAndItsOrigin) {
  struct Case {
    const char* url;
    const char* host;
    int port;
    const char* target;
    const char* origin;
  };
  // The rows cover what parsing fills in: a missing port becomes 443 and a missing path "/". The
  // origin names the port only when it is not the default, and keeps the brackets of an IPv6 host
  // that the host field drops.
  const Case cases[] = {
      {"https://push.example.com/send/abc?x=1", "push.example.com", 443, "/send/abc?x=1",
       "https://push.example.com"},
      {"https://push.example.com:8443/s", "push.example.com", 8443, "/s", "https://push.example.com:8443"},
      {"https://push.example.com", "push.example.com", 443, "/", "https://push.example.com"},
      {"http://127.0.0.1:9000/p", "127.0.0.1", 9000, "/p", "http://127.0.0.1:9000"},
      {"https://[2001:4860::8888]/p", "2001:4860::8888", 443, "/p", "https://[2001:4860::8888]"},
  };
  for (const Case& c : cases) {
    // A URL that fails to parse becomes a default EndpointUrl, so it shows up as a mismatch below
    // instead of a throw.
    const EndpointUrl url = EndpointUrl::parse(c.url).value_or(EndpointUrl{});
    const std::string expected =
        std::string(c.host) + " " + std::to_string(c.port) + " " + c.target + " " + c.origin;
    EXPECT_EQ(url.host + " " + std::to_string(url.port) + " " + url.target + " " + url.origin(), expected);
  }
}

TEST(EndpointGuard, RefusesUrlsThatAreNotPlainHttps) {
  const EndpointGuard guard;
  // The 25 characters before the filler put this URL past kMaxLength, so its length is the only
  // thing wrong with it.
  const std::string longUrl = "https://push.example.com/" + std::string(EndpointUrl::kMaxLength, 'a');
  for (const std::string url :
       {"http://push.example.com/x", "ftp://push.example.com/x", "push.example.com/x",
        "https://user:pw@push.example.com/x", "https://push.example.com:0/x",
        "https://push.example.com:70000/x", "https://push.example.com:/x", "https://push.exa mple.com/x",
        "https://push.example.com/x#frag", "https://push.example.com/\r\nHost: evil", "https:///x",
        "https://[::1/x", "file:///etc/passwd", longUrl.c_str()}) {
    EXPECT_FALSE(guard.checkForm(url).allowed) << url;
  }
  // A guard that refused everything would pass the loop above; this line rules that out.
  EXPECT_TRUE(guard.checkForm("https://push.example.com/x").allowed);
}

TEST(EndpointGuard, KnowsTheAddressesOfTheServicesOwnNetwork) {
  struct Case {
    const char* address;
    bool internal;
  };
  const Case cases[] = {
      {"127.0.0.1", true},
      {"127.8.9.10", true},
      {"10.1.2.3", true},
      {"172.16.0.1", true},
      {"172.31.255.255", true},
      {"172.32.0.1", false},
      {"192.168.1.1", true},
      {"169.254.169.254", true},
      {"100.64.0.1", true},
      {"0.0.0.0", true},
      {"224.0.0.1", true},
      {"255.255.255.255", true},
      {"8.8.8.8", false},
      {"142.250.1.1", false},
      {"::", true},
      {"::1", true},
      {"fe80::1", true},
      {"fc00::1", true},
      {"fd12:3456::1", true},
      {"ff02::1", true},
      {"::ffff:127.0.0.1", true},
      {"::ffff:10.0.0.1", true},
      {"::ffff:8.8.8.8", false},
      {"64:ff9b::a00:1", true},
      {"2002:7f00:1::", true},
      {"2001:4860:4860::8888", false},
      {"not an address", true},
  };
  for (const Case& c : cases) EXPECT_EQ(isInternalAddress(c.address), c.internal) << c.address;
}

TEST(EndpointGuard, RefusesLocalHostsWithoutAnAllowedPrefix) {
  const EndpointGuard guard;
  for (const char* url : {"https://127.0.0.1:8443/push", "https://localhost/push", "https://[::1]/push",
                          "https://10.0.0.7/push", "https://metadata.internal/push", "https://printer/push",
                          "https://169.254.169.254/latest"}) {
    // The form check alone must refuse these, before any name is looked up, and resolve() must not
    // let through what the form check refuses.
    EXPECT_FALSE(guard.checkForm(url).allowed) << url;
    EXPECT_FALSE(guard.resolve(url).allowed) << url;
  }
}

TEST(EndpointGuard, AnAllowedPrefixLetsItsUrlsThroughToTheirAddress) {
  // The prefix ends with the colon, so it fits every port of this host but no longer host name
  // that begins with the same digits. It also admits plain http, which is refused otherwise.
  const EndpointGuard guard({"http://127.0.0.1:"});
  const EndpointGuard::Verdict v = guard.resolve("http://127.0.0.1:9000/push/a");
  EXPECT_TRUE(v.allowed) << v.reason;
  EXPECT_EQ(v.address, "127.0.0.1");
  EXPECT_FALSE(guard.resolve("http://10.0.0.1:9000/push/a").allowed);
  // The prefix is matched as text: localhost may lead to the same machine, yet it is not what was
  // allowed.
  EXPECT_FALSE(guard.resolve("http://localhost:9000/push/a").allowed);
}

}  // namespace
}  // namespace nevoria::push
