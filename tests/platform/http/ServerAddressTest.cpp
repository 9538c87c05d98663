// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/ServerAddress.h"

#include <gtest/gtest.h>

#include "support/ParamName.h"

namespace {

// Runs a table of server names through platform::ParseServerName and compares the outcome with the
// authority text each row expects. A row with a null authority must give an empty result; the
// other rows must parse, and Authority() must then return host and port, with brackets around an
// IPv6 address. The table fixes the default port at 80, and a separate test covers how the default
// and an explicit port interact.
struct AddressCase {
  const char* name;
  std::u16string_view serverName;
  const char* authority;  // nullptr: refused
};

class ServerNames : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerNames, giveTheAuthorityOrAreRefused) {
  const AddressCase& row = GetParam();
  const auto parsed = platform::ParseServerName(row.serverName, 80);
  if (row.authority == nullptr) {
    // The streamed text is evaluated only when the expectation fails, that is when a result
    // exists, so an empty result is not dereferenced.
    EXPECT_FALSE(parsed) << parsed->Authority();
  } else {
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Authority(), row.authority);
  }
}

const AddressCase kAddressCases[] = {
    {"name", u"rates.example.net", "rates.example.net:80"},
    {"nameWithPort", u"127.0.0.1:8080", "127.0.0.1:8080"},
    {"highestPort", u"localhost:65535", "localhost:65535"},
    {"bracketedIpv6", u"[::1]", "[::1]:80"},
    {"bracketedIpv6WithPort", u"[::1]:8081", "[::1]:8081"},
    {"bareIpv6", u"::1", "[::1]:80"},
    {"empty", u"", nullptr},
    {"emptyPort", u"host:", nullptr},
    {"portZero", u"host:0", nullptr},
    {"portTooLarge", u"host:65536", nullptr},
    {"portNotDecimal", u"host:8o", nullptr},
    {"credentials", u"user@host", nullptr},
    {"path", u"host/evil", nullptr},
    {"query", u"host?x=1", nullptr},
    {"blank", u"ho st", nullptr},
    {"lineBreak", u"host\r\nX: y", nullptr},
    {"textAfterBracket", u"[::1]x", nullptr},
    {"unclosedBracket", u"[::1", nullptr},
    {"bracketedName", u"[host]", nullptr},
    {"ipv6Zone", u"[fe80::1%eth0]", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Table, ServerNames, ::testing::ValuesIn(kAddressCases), testing_support::ParamName());

TEST(ServerNames, theDefaultPortAppliesOnlyWithoutOne) {
  EXPECT_EQ(platform::ParseServerName(u"host", 8000)->port, 8000);
  EXPECT_EQ(platform::ParseServerName(u"host:81", 8000)->port, 81);
}

}  // namespace
