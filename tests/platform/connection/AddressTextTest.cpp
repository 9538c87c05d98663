// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the connection manager reads: destination URLs and the
// desktop's proxy variables.
#include <gtest/gtest.h>

#include "doubles/ScopedVariable.h"
#include "platform/connection/DestinationUrl.h"
#include "platform/connection/ProxyVariable.h"
#include "support/ParamName.h"

namespace {

using doubles::ScopedVariable;
using platform::ProxySetting;

struct UrlCase {
  const char* name;
  std::u16string_view url;
  bool mapped;
  const char* host;
  std::uint16_t port;
};

class DestinationUrlCases : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DestinationUrlCases, hostAndPortOrNothing) {
  const UrlCase& row = GetParam();
  const auto destination = platform::ParseDestinationUrl(row.url);
  ASSERT_EQ(destination.has_value(), row.mapped);
  if (!row.mapped) return;
  EXPECT_EQ(destination->host, row.host);
  EXPECT_EQ(destination->port, row.port);
}

INSTANTIATE_TEST_SUITE_P(
    All, DestinationUrlCases,
    ::testing::Values(
        UrlCase{"plainHost", u"http://rates.example.net", true, "rates.example.net", 80},
        UrlCase{"hostWithPortAndPath", u"http://Rates.Example.NET:8080/xml.aspx?x=1", true, "rates.example.net", 8080},
        UrlCase{"httpsDefaultPort", u"HTTPS://secure.example.net/", true, "secure.example.net", 443},
        UrlCase{"loopbackAddress", u"http://127.0.0.1:5000", true, "127.0.0.1", 5000},
        UrlCase{"ipv6Literal", u"http://[::1]:81/", true, "::1", 81},
        UrlCase{"userInformationSkipped", u"http://user:pw@host.example:99/p@th", true, "host.example", 99},
        UrlCase{"empty", u"", false, "", 0}, UrlCase{"noScheme", u"rates.example.net", false, "", 0},
        UrlCase{"noHost", u"http://", false, "", 0}, UrlCase{"onlyPort", u"http://:80/", false, "", 0},
        UrlCase{"portZero", u"http://host:0", false, "", 0},
        UrlCase{"portTooLarge", u"http://host:65536", false, "", 0},
        UrlCase{"portNotANumber", u"http://host:8o", false, "", 0}, UrlCase{"emptyPort", u"http://host:", false, "", 0},
        UrlCase{"spaceInHost", u"http://ra tes.example.net", false, "", 0},
        UrlCase{"controlCharacter", u"http://host\n.example", false, "", 0},
        UrlCase{"nonAscii", u"http://h\u00F6st.example", false, "", 0},
        UrlCase{"unclosedBracket", u"http://[::1/", false, "", 0},
        UrlCase{"bracketsWithoutIpv6", u"http://[host]/", false, "", 0},
        UrlCase{"badSchemeCharacter", u"ht_tp://host", false, "", 0}),
    testing_support::ParamName());

struct ProxyCase {
  const char* name;
  const char* value;
  ProxySetting::Kind kind;
  const char* server;
};

class ProxyVariableCases : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyVariableCases, serverTextOrNoneOrUnusable) {
  const ProxyCase& row = GetParam();
  const ProxySetting setting = platform::ParseProxyVariable(row.value);
  EXPECT_EQ(setting.kind, row.kind);
  EXPECT_EQ(setting.server, row.server);
}

INSTANTIATE_TEST_SUITE_P(
    All, ProxyVariableCases,
    ::testing::Values(
        ProxyCase{"urlWithPort", "http://proxy.example:3128/", ProxySetting::Kind::Server, "proxy.example:3128"},
        ProxyCase{"bareHostAndPort", "proxy.example:8080", ProxySetting::Kind::Server, "proxy.example:8080"},
        ProxyCase{"hostOnly", " HTTP://Proxy.Example ", ProxySetting::Kind::Server, "proxy.example"},
        ProxyCase{"credentialsNeverCopied", "http://me:secret@proxy.example:3128", ProxySetting::Kind::Server,
                  "proxy.example:3128"},
        ProxyCase{"ipv6Proxy", "http://[fd00::5]:3128", ProxySetting::Kind::Server, "[fd00::5]:3128"},
        ProxyCase{"empty", "", ProxySetting::Kind::None, ""}, ProxyCase{"blank", "   ", ProxySetting::Kind::None, ""},
        ProxyCase{"otherScheme", "socks5://proxy.example:1080", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"schemeOnly", "http://", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"colons", "::::", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"badPort", "proxy.example:99999", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"controlBytes", "proxy\x01\x7F", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"highBytes", "pr\xC3\xB6xy.example", ProxySetting::Kind::Unusable, ""},
        ProxyCase{"innerSpace", "proxy example:80", ProxySetting::Kind::Unusable, ""}),
    testing_support::ParamName());

TEST(ProxyVariable, serverTooLongForTheRecordIsUnusable) {
  const std::string label(63, 'a');
  const std::string host =
      label + "." + label + "." + label + "." + std::string(61, 'b');        // 253, the most a name may have
  EXPECT_EQ(platform::ParseProxyVariable(host + ":8").server, host + ":8");  // 255 characters and the zero fit
  EXPECT_EQ(platform::ParseProxyVariable(host + ":80").kind, ProxySetting::Kind::Unusable);
  EXPECT_EQ(platform::ParseProxyVariable(host + "c").kind, ProxySetting::Kind::Unusable);
}

struct NoProxyCase {
  const char* name;
  const char* list;
  const char* host;
  bool covered;
};

class NoProxyCases : public ::testing::TestWithParam<NoProxyCase> {};

TEST_P(NoProxyCases, coversHostsAndSubdomains) {
  const NoProxyCase& row = GetParam();
  EXPECT_EQ(platform::NoProxyCovers(row.list, row.host), row.covered);
}

INSTANTIATE_TEST_SUITE_P(
    All, NoProxyCases,
    ::testing::Values(NoProxyCase{"star", "*", "anything.example", true},
                      NoProxyCase{"exactHost", "localhost,127.0.0.1", "127.0.0.1", true},
                      NoProxyCase{"domainSuffix", "example.net", "rates.example.net", true},
                      NoProxyCase{"leadingDot", ".example.net", "rates.example.net", true},
                      NoProxyCase{"starDot", "*.example.net", "rates.example.net", true},
                      NoProxyCase{"caseIgnored", "EXAMPLE.NET", "rates.example.net", true},
                      NoProxyCase{"entryWithPort", "rates.example.net:80", "rates.example.net", true},
                      NoProxyCase{"spacesAndEmptyEntries", " , other.example  rates.example.net", "rates.example.net",
                                  true},
                      NoProxyCase{"bracketedIpv6", "[::1]:80", "::1", true},
                      NoProxyCase{"partialLabelIsNoMatch", "ample.net", "rates.example.net", false},
                      NoProxyCase{"otherHost", "other.example", "rates.example.net", false},
                      NoProxyCase{"emptyList", "", "rates.example.net", false}),
    testing_support::ParamName());

TEST(EnvironmentProxy, lowercaseFirstAndNoProxyHonoured) {
  ScopedVariable lower("http_proxy", "http://lower.example:1");
  ScopedVariable upper("HTTP_PROXY", "http://upper.example:2");
  ScopedVariable noProxy("no_proxy", "internal.example");
  ScopedVariable noProxyUpper("NO_PROXY", nullptr);

  EXPECT_EQ(platform::EnvironmentProxyFor("rates.example.net").server, "lower.example:1");
  EXPECT_EQ(platform::EnvironmentProxyFor("rates.internal.example").kind, ProxySetting::Kind::None);
  {
    ScopedVariable emptyLower("http_proxy", "");
    EXPECT_EQ(platform::EnvironmentProxyFor("rates.example.net").server, "upper.example:2");
  }
  ScopedVariable noneLower("http_proxy", nullptr);
  ScopedVariable noneUpper("HTTP_PROXY", nullptr);
  EXPECT_EQ(platform::EnvironmentProxyFor("rates.example.net").kind, ProxySetting::Kind::None);
}

}  // namespace
