/*
 * Decides whether a push endpoint URL may be contacted, and at which address. The URL is first
 * split into parts by EndpointUrl::parse; checkForm then judges scheme and host without a lookup,
 * and resolve repeats that check before asking the resolver and testing the answers. Both IPv4 and
 * IPv6 answers come down to byte tests, with IPv6 forms that embed an IPv4 address passed on to
 * the IPv4 table. A URL matching an allowed prefix must still parse, and for resolve must still
 * have an address, but skips the scheme, name and range tests.
 */
#include "service/push/endpoint_guard.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

namespace nevoria::push {

namespace {

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;
constexpr int kMaxPort = 65535;

// An address block in host byte order. The bits of `base` below the prefix must be zero, or the
// comparison in internal4 could never match.
struct Range4 {
  std::uint32_t base;
  int bits;
};

// IPv4 blocks a push service is never in.
constexpr std::array<Range4, 14> kInternal4{{
    {0x00000000, 8},   // "this network", the unspecified address
    {0x0A000000, 8},   // private
    {0x64400000, 10},  // shared (carrier-grade NAT)
    {0x7F000000, 8},   // loopback
    {0xA9FE0000, 16},  // link-local
    {0xAC100000, 12},  // private
    {0xC0000000, 24},  // protocol assignments
    {0xC0000200, 24},  // documentation
    {0xC0A80000, 16},  // private
    {0xC6120000, 15},  // benchmarking
    {0xC6336400, 24},  // documentation
    {0xCB007100, 24},  // documentation
    {0xE0000000, 4},   // multicast
    {0xF0000000, 4},   // reserved, broadcast
}};

bool internal4(std::uint32_t a) {
  return std::any_of(kInternal4.begin(), kInternal4.end(), [a](const Range4& r) {
    const std::uint32_t mask = r.bits == 0 ? 0 : ~std::uint32_t{0} << (32 - r.bits);
    return (a & mask) == r.base;
  });
}

std::uint32_t v4At(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Expects 16 bytes in network order.
bool internal6(const unsigned char* a) {
  static constexpr std::array<unsigned char, 16> kZero{};
  static constexpr std::array<unsigned char, 12> kMapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  static constexpr std::array<unsigned char, 12> kNat64{0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0};
  if (std::memcmp(a, kZero.data(), 15) == 0 && (a[15] == 0 || a[15] == 1)) return true;  // :: and ::1
  // Addresses that carry an IPv4 address are judged by it.
  if (std::memcmp(a, kMapped.data(), 12) == 0 || std::memcmp(a, kNat64.data(), 12) == 0 ||
      std::memcmp(a, kZero.data(), 12) == 0)
    return internal4(v4At(a + 12));
  if (a[0] == 0x20 && a[1] == 0x02) return internal4(v4At(a + 2));                // 6to4
  // The mask drops the lowest bit, so both fc and fd as first byte match.
  if ((a[0] & 0xFE) == 0xFC) return true;                                         // unique-local fc00::/7
  // Only the top two bits of the second byte count, which covers fe80 to febf; the next line takes
  // fec0 to feff.
  if (a[0] == 0xFE && (a[1] & 0xC0) == 0x80) return true;                         // link-local fe80::/10
  if (a[0] == 0xFE && (a[1] & 0xC0) == 0xC0) return true;                         // site-local fec0::/10
  if (a[0] == 0xFF) return true;                                                  // multicast
  if (a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x0D && a[3] == 0xB8) return true;  // documentation
  return false;
}

bool internalSockaddr(const sockaddr* sa) {
  if (sa->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    // The socket structure holds network byte order, while the table is in host order.
    return internal4(ntohl(in->sin_addr.s_addr));
  }
  if (sa->sa_family == AF_INET6) {
    const auto* in = reinterpret_cast<const sockaddr_in6*>(sa);
    return internal6(in->sin6_addr.s6_addr);
  }
  return true;  // no other family is a push service
}

// Anything but AF_INET is read as IPv6, so callers must pass one of these two families. An empty
// result means the conversion failed.
std::string addressText(const sockaddr* sa) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* where = sa->sa_family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(sa)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr);
  if (inet_ntop(sa->sa_family, where, text.data(), text.size()) == nullptr) return {};
  return text.data();
}

// inet_pton wants all four decimal parts for IPv4, so a short form such as "127.1" counts as a
// name here; resolve still tests the address it leads to.
bool isLiteralAddress(const std::string& host) {
  std::array<unsigned char, 16> buffer{};
  return inet_pton(AF_INET, host.c_str(), buffer.data()) == 1 ||
         inet_pton(AF_INET6, host.c_str(), buffer.data()) == 1;
}

// Names that stand for this machine or its network whatever a resolver says.
bool isLocalName(std::string host) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values.
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  // "localhost." with the root dot names the same host as "localhost".
  if (!host.empty() && host.back() == '.') host.pop_back();
  auto endsWith = [&host](std::string_view tail) {
    return host.size() > tail.size() && host.compare(host.size() - tail.size(), tail.size(), tail) == 0;
  };
  // A name without a dot, or an empty one, counts as local, since a resolver may complete it with
  // the local network's domain.
  return host == "localhost" || endsWith(".localhost") || endsWith(".local") || endsWith(".internal") ||
         host.find('.') == std::string::npos;
}

bool hostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool urlCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Leaves printable ASCII without the space. This keeps CR and LF out of `target`, and the
  // backslash out because some URL readers treat it as a slash.
  return u > 0x20 && u < 0x7F && c != '#' && c != '\\';
}

bool readPort(std::string_view text, int& port) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be consumed, so "443x" fails; from_chars itself reports numbers too large
  // for int.
  return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= kMaxPort;
}

// The host and the port text of "host", "host:port", "[v6]" or "[v6]:port";
// user info is refused.
bool readAuthority(std::string_view authority, std::string& host, std::string_view& portText) {
  // With user info, the text before '@' could pass for the host while the real host follows it.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view after;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    // For "[::1]:8443" the bracket closes at 4, so the host is "::1" and `after` becomes ":8443".
    host = std::string(authority.substr(1, close - 1));
    std::array<unsigned char, 16> buffer{};
    if (inet_pton(AF_INET6, host.c_str(), buffer.data()) != 1) return false;
    after = authority.substr(close + 1);
  } else {
    // The first colon ends the host, so a bare IPv6 address such as "::1" leaves an empty host and
    // is refused.
    const std::size_t portColon = authority.find(':');
    host = std::string(authority.substr(0, portColon));
    if (host.empty() || !std::all_of(host.begin(), host.end(), hostCharacter)) return false;
    if (portColon != std::string_view::npos) after = authority.substr(portColon);
  }
  if (after.empty()) return true;
  // Rejects text between ']' and the port, and a colon with no digits after it.
  if (after.front() != ':' || after.size() == 1) return false;
  // A view into the caller's URL text, valid only as long as that is. It stays empty when no port
  // is given.
  portText = after.substr(1);
  return true;
}

struct AddrInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// `allowed` stays false by default, and a refusal carries neither URL nor address.
EndpointGuard::Verdict refuse(std::string reason) {
  EndpointGuard::Verdict v;
  v.reason = std::move(reason);
  return v;
}

}  // namespace

std::string EndpointUrl::origin() const {
  const bool ipv6 = host.find(':') != std::string::npos;
  std::string out = scheme + "://" + (ipv6 ? "[" + host + "]" : host);
  const int defaultPort = scheme == "https" ? kHttpsPort : kHttpPort;
  if (port != defaultPort) out += ":" + std::to_string(port);
  return out;
}

std::optional<EndpointUrl> EndpointUrl::parse(std::string_view url) {
  if (url.size() > kMaxLength || !std::all_of(url.begin(), url.end(), urlCharacter)) return std::nullopt;
  EndpointUrl out;
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  out.scheme = std::string(url.substr(0, colon));
  if (out.scheme != "https" && out.scheme != "http") return std::nullopt;
  const std::string_view rest = url.substr(colon + 3);
  const std::size_t slash = rest.find_first_of("/?");
  out.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (out.target.front() == '?') out.target.insert(0, "/");
  std::string_view portText;
  if (!readAuthority(rest.substr(0, slash), out.host, portText)) return std::nullopt;
  out.port = out.scheme == "https" ? kHttpsPort : kHttpPort;
  if (!portText.empty() && !readPort(portText, out.port)) return std::nullopt;
  return out;
}

bool isInternalAddress(std::string_view address) {
  const std::string text(address);
  std::array<unsigned char, 16> buffer{};
  if (inet_pton(AF_INET, text.c_str(), buffer.data()) == 1) return internal4(v4At(buffer.data()));
  if (inet_pton(AF_INET6, text.c_str(), buffer.data()) == 1) return internal6(buffer.data());
  // Text that is no address counts as internal, so unreadable input leads to refusal.
  return true;
}

bool EndpointGuard::allowedByPrefix(std::string_view url) const {
  // Compares the URL text as given, before parsing. Empty prefixes are skipped because they would
  // match every URL.
  return std::any_of(allowedPrefixes_.begin(), allowedPrefixes_.end(),
                     [url](const std::string& p) { return !p.empty() && url.substr(0, p.size()) == p; });
}

EndpointGuard::Verdict EndpointGuard::checkForm(std::string_view url) const {
  std::optional<EndpointUrl> parsed = EndpointUrl::parse(url);
  if (!parsed) return refuse("not an absolute http(s) URL");
  Verdict v;
  v.url = std::move(*parsed);
  if (!allowedByPrefix(url)) {
    if (v.url.scheme != "https") return refuse("only https endpoints are accepted");
    // A literal address is judged by its range and anything else by its name. `address` stays
    // empty, as nothing is looked up here.
    if (isLiteralAddress(v.url.host) ? isInternalAddress(v.url.host) : isLocalName(v.url.host))
      return refuse("the endpoint's host is not a public one");
  }
  v.allowed = true;
  return v;
}

EndpointGuard::Verdict EndpointGuard::resolve(std::string_view url) const {
  Verdict v = checkForm(url);
  if (!v.allowed) return v;
  const bool checkAddresses = !allowedByPrefix(url);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo may list the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(v.url.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
    return refuse("the endpoint's host does not resolve");
  const std::unique_ptr<addrinfo, AddrInfoFree> list(found);
  for (const addrinfo* a = list.get(); a != nullptr; a = a->ai_next) {
    // One internal address among the answers refuses the host: a name that
    // also points inward is not a push service.
    if (checkAddresses && internalSockaddr(a->ai_addr))
      return refuse("the endpoint's host is not a public one");
    // Keeps the first usable address, but the loop goes on so that later answers are tested too.
    if (v.address.empty() && (a->ai_family == AF_INET || a->ai_family == AF_INET6))
      v.address = addressText(a->ai_addr);
  }
  if (v.address.empty()) return refuse("the endpoint's host does not resolve");
  return v;
}

}  // namespace nevoria::push
