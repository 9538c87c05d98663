// SPDX-License-Identifier: GPL-3.0-or-later
// The real connection manager on this machine's own network: loopback
// addresses, and name lookups replaced where a slow or failing name server
// is needed.
#include "platform/connection/LinuxConnectionManager.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ConnectionTestRequests.h"
#include "doubles/GatedResolver.h"
#include "doubles/ScopedVariable.h"
#include "platform/threads/Threads.h"
#include "support/ParamName.h"

namespace {

using connection_tests::RequestFor;
using doubles::GatedResolver;
using doubles::ScopedVariable;
using platform::LinuxConnectionManager;

// The tests drive a real manager through its request cycle: MapUrl turns an address into a network
// GUID, RequestFor wraps that in a request, EstablishConnection gives a handle, and the handle is
// waited on, asked for its status or proxy, and released. Map and FirstStatus bundle these steps
// for tests that need only the outcome. Each test makes its own manager and maps with it before it
// asks for a connection. A GatedResolver that replaces name lookups is declared before its
// manager, so it outlives it, and its Lookups count shows whether a name was really asked for.
// kBoundMs caps the waits, so a lost signal fails a test instead of hanging it.
constexpr DWORD kBoundMs = 20000;

// A gtest ASSERT returns without a value, so a function that returns a GUID can only use EXPECT.
// After a failed mapping the test goes on with what network holds, which is zeros unless MapUrl
// wrote to it.
GUID Map(LinuxConnectionManager& manager, const char16_t* url) {
  GUID network{};
  EXPECT_EQ(manager.MapUrl(url, &network, nullptr), S_OK) << "mapping failed";
  return network;
}

// Establishes a connection and waits for its first status.
DWORD FirstStatus(LinuxConnectionManager& manager, const char16_t* url, BOOL evaluateOnly = FALSE) {
  const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, url), evaluateOnly);
  HANDLE connection = nullptr;
  EXPECT_EQ(manager.EstablishConnection(&request, &connection), S_OK);
  // The wait has to come before the status is read: until the handle is signalled, a request whose
  // lookup is still out reports CONNMGR_STATUS_WAITINGCONNECTION.
  EXPECT_EQ(WaitForSingleObject(connection, kBoundMs), WAIT_OBJECT_0);
  // A filler that matches no status the callers expect, so a ConnectionStatus that wrote nothing
  // would fail their comparison.
  DWORD status = 0xDEAD;
  EXPECT_EQ(manager.ConnectionStatus(connection, &status), S_OK);
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
  return status;
}

// Host and port decide the GUID; the path and the case of the host do not. No connection is made
// here, so the names need not exist.
TEST(LinuxConnectionManager, eachHostAndPortIsOneDestinationNetwork) {
  LinuxConnectionManager manager;
  GUID first{}, again{}, otherPort{}, otherHost{};
  // Starts at 99 so that the 0 expected below must have been written by MapUrl.
  DWORD index = 99;
  ASSERT_EQ(manager.MapUrl(u"http://rates.example.net/xml.aspx", &first, &index), S_OK);
  EXPECT_EQ(index, 0u);
  ASSERT_EQ(manager.MapUrl(u"http://RATES.example.net", &again, nullptr), S_OK);
  ASSERT_EQ(manager.MapUrl(u"http://rates.example.net:8080", &otherPort, nullptr), S_OK);
  ASSERT_EQ(manager.MapUrl(u"http://other.example.net", &otherHost, nullptr), S_OK);
  EXPECT_EQ(first, again);
  EXPECT_FALSE(first == otherPort);
  EXPECT_FALSE(first == otherHost);

  // Text that is no address gives E_FAIL, while a missing pointer gives E_INVALIDARG. Neither may
  // touch the caller's GUID, which is compared with zeros at the end.
  GUID untouched{};
  EXPECT_EQ(manager.MapUrl(u"not a url", &untouched, nullptr), E_FAIL);
  EXPECT_EQ(manager.MapUrl(nullptr, &untouched, nullptr), E_INVALIDARG);
  EXPECT_EQ(manager.MapUrl(u"http://host", nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(untouched, GUID{});
}

// One way to break a good request. spoil changes a single field and leaves the rest valid, so the
// refusal can only come from that field.
struct BadRequest {
  const char* name;
  void (*spoil)(CONNMGR_CONNECTIONINFO&);
};

class MalformedRequests : public ::testing::TestWithParam<BadRequest> {};

TEST_P(MalformedRequests, areRefusedWithoutAHandle) {
  LinuxConnectionManager manager;
  // The address is mapped first, so the request would be accepted if it were not spoiled.
  CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://127.0.0.1"));
  GetParam().spoil(request);
  HANDLE connection = nullptr;
  EXPECT_EQ(manager.EstablishConnection(&request, &connection), E_INVALIDARG);
  EXPECT_EQ(connection, nullptr);
}

// noDestinationParameter keeps a valid guidDestNet but drops the flag that says it is filled in,
// so the GUID alone is not enough. The three network rows start from the one GUID this manager has
// mapped: a single flipped bit in Data4 makes it foreign, and a Data1 of 2 or 0 matches no
// mapping.
INSTANTIATE_TEST_SUITE_P(
    All, MalformedRequests,
    ::testing::Values(BadRequest{"wrongSize", [](CONNMGR_CONNECTIONINFO& r) { r.cbSize = 60; }},
                      BadRequest{"noDestinationParameter",
                                 [](CONNMGR_CONNECTIONINFO& r) { r.dwParams = CONNMGR_PARAM_MAXCONNLATENCY; }},
                      BadRequest{"foreignNetwork", [](CONNMGR_CONNECTIONINFO& r) { r.guidDestNet.Data4[0] ^= 1; }},
                      BadRequest{"networkNeverMapped", [](CONNMGR_CONNECTIONINFO& r) { r.guidDestNet.Data1 = 2; }},
                      BadRequest{"networkZero", [](CONNMGR_CONNECTIONINFO& r) { r.guidDestNet.Data1 = 0; }}),
    testing_support::ParamName());

TEST(LinuxConnectionManager, nullArgumentsAndUnknownHandlesAreRefused) {
  LinuxConnectionManager manager;
  const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://127.0.0.1"));
  HANDLE connection = nullptr;
  EXPECT_EQ(manager.EstablishConnection(nullptr, &connection), E_INVALIDARG);
  EXPECT_EQ(manager.EstablishConnection(&request, nullptr), E_INVALIDARG);

  // A genuine event, but not one this manager gave out. It must be refused because the manager
  // does not know it, not because it is no handle.
  HANDLE stranger = CreateEventW(FALSE, FALSE);
  DWORD status = 0;
  PROXY_CONFIG proxy{};
  // The proxy record is otherwise well formed, so the unknown handle is the only reason left for
  // the refusal.
  proxy.dwType = CONNMGR_FLAG_PROXY_HTTP;
  EXPECT_EQ(manager.ConnectionStatus(stranger, &status), E_INVALIDARG);
  EXPECT_EQ(manager.ProviderMessage(stranger, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0,
                                    reinterpret_cast<BYTE*>(&proxy), sizeof proxy),
            E_INVALIDARG);
  EXPECT_EQ(manager.ReleaseConnection(stranger, 0), E_INVALIDARG);
  EXPECT_EQ(manager.ReleaseConnection(nullptr, 1), E_INVALIDARG);
  CloseHandle(stranger);

  // Release ends the handle's life for the manager: the first call succeeds, and after it the same
  // value is as unknown as the stranger above, for a second release and for a status query alike.
  ASSERT_EQ(manager.EstablishConnection(&request, &connection), S_OK);
  EXPECT_EQ(manager.ConnectionStatus(connection, nullptr), E_INVALIDARG);
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), E_INVALIDARG);
  EXPECT_EQ(manager.ConnectionStatus(connection, &status), E_INVALIDARG);
}

// Nothing in this test listens on 8080 or 8443: the status tells that the address can be reached,
// not that a server answers there. A request that only evaluates gets the same status as a real
// one.
TEST(LinuxConnectionManager, loopbackIsConnected) {
  LinuxConnectionManager manager;
  EXPECT_EQ(FirstStatus(manager, u"http://127.0.0.1:8080/xml.aspx"), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(FirstStatus(manager, u"http://localhost/"), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(FirstStatus(manager, u"http://127.0.0.1/", TRUE), CONNMGR_STATUS_CONNECTED);
  // The reference rates are asked for by their whole https address.
  EXPECT_EQ(FirstStatus(manager, u"https://localhost/stats/eurofxref/eurofxref-daily.xml"), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(FirstStatus(manager, u"https://127.0.0.1:8443/eurofxref-daily.xml", TRUE), CONNMGR_STATUS_CONNECTED);
}

// The expected status also settles the expected number of lookups, so the table has no column for
// that.
struct LoopbackNameCase {
  const char* name;
  const char16_t* url;
  DWORD status;
};

class LoopbackNames : public ::testing::TestWithParam<LoopbackNameCase> {};

// As on a minimal system with no hosts file: the resolver knows no name.
TEST_P(LoopbackNames, needNoResolverAndNoHostsFile) {
  const LoopbackNameCase& row = GetParam();
  GatedResolver nothingKnown({});
  LinuxConnectionManager manager(nothingKnown.Resolver());
  EXPECT_EQ(FirstStatus(manager, row.url), row.status);
  // A loopback name must be settled without the resolver, hence 0 lookups. A name that only
  // resembles one has to be asked for, exactly once, and fails because this resolver has no
  // answer.
  EXPECT_EQ(nothingKnown.Lookups(), row.status == CONNMGR_STATUS_CONNECTED ? 0u : 1u);
}

// What counts is that the last label is localhost, in any case and with or without a final dot.
// "notlocalhost" ends in the same letters but is a different label, and "localhost.example.net"
// has the label in first place, so both go to the resolver.
const LoopbackNameCase kLoopbackNameCases[] = {
    {"localhost", u"http://localhost/", CONNMGR_STATUS_CONNECTED},
    {"anyCaseAnyPort", u"http://LocalHost:8080/xml.aspx", CONNMGR_STATUS_CONNECTED},
    {"finalDot", u"http://localhost./", CONNMGR_STATUS_CONNECTED},
    {"subdomain", u"http://rates.localhost/", CONNMGR_STATUS_CONNECTED},
    {"deeperSubdomain", u"http://a.b.LOCALHOST/", CONNMGR_STATUS_CONNECTED},
    {"nameEndingInLocalhost", u"http://notlocalhost/", CONNMGR_STATUS_CONNECTIONFAILED},
    {"localhostAsFirstLabel", u"http://localhost.example.net/", CONNMGR_STATUS_CONNECTIONFAILED},
};
INSTANTIATE_TEST_SUITE_P(Table, LoopbackNames, ::testing::ValuesIn(kLoopbackNameCases), testing_support::ParamName());

// A name without an address ends in a final failure, not in a status that waits for a network.
TEST(LinuxConnectionManager, aNameThatDoesNotResolveFails) {
  GatedResolver nowhere({});
  LinuxConnectionManager manager(nowhere.Resolver());
  EXPECT_EQ(FirstStatus(manager, u"http://rates.example.net"), CONNMGR_STATUS_CONNECTIONFAILED);
}

TEST(LinuxConnectionManager, aSlowLookupNeverBlocksTheRequestAndIsShared) {
  // The false starts the resolver closed: a lookup that has begun stays unanswered until Open.
  GatedResolver slow({GatedResolver::Ipv4("127.0.0.1")}, false);
  LinuxConnectionManager manager(slow.Resolver());
  const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://rates.example.net"));

  HANDLE first = nullptr, second = nullptr, dropped = nullptr;
  ASSERT_EQ(manager.EstablishConnection(&request, &first), S_OK);
  // The first lookup must be running before the next two requests are made; otherwise the test
  // would not show that they join it.
  ASSERT_TRUE(slow.WaitForLookups(1));
  ASSERT_EQ(manager.EstablishConnection(&request, &second), S_OK);
  ASSERT_EQ(manager.EstablishConnection(&request, &dropped), S_OK);

  DWORD status = 0;
  // A wait of 0 only polls. The handle must still be unsignalled, since the gate is closed, and
  // yet its status can already be read.
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_TIMEOUT);
  EXPECT_EQ(manager.ConnectionStatus(first, &status), S_OK);
  EXPECT_EQ(status, CONNMGR_STATUS_WAITINGCONNECTION);
  // One of three waiters leaves while the lookup is out. This must not cancel the lookup or take
  // the answer from the other two.
  EXPECT_EQ(manager.ReleaseConnection(dropped, 0), S_OK);

  slow.Open();
  // Both remaining handles have to be signalled by the same answer, not just the one whose request
  // began the lookup.
  for (HANDLE connection : {first, second}) {
    ASSERT_EQ(WaitForSingleObject(connection, kBoundMs), WAIT_OBJECT_0);
    EXPECT_EQ(manager.ConnectionStatus(connection, &status), S_OK);
    EXPECT_EQ(status, CONNMGR_STATUS_CONNECTED);
    EXPECT_EQ(manager.ReleaseConnection(connection, 1), S_OK);
  }
  EXPECT_EQ(slow.Lookups(), 1u);
}

TEST(LinuxConnectionManager, literalsAndFreshAnswersNeedNoLookup) {
  GatedResolver resolver({GatedResolver::Ipv4("127.0.0.1")});
  LinuxConnectionManager manager(resolver.Resolver());
  const CONNMGR_CONNECTIONINFO literal = RequestFor(Map(manager, u"http://127.0.0.1/"));
  const CONNMGR_CONNECTIONINFO named = RequestFor(Map(manager, u"http://rates.example.net/"));
  HANDLE connection = nullptr;

  ASSERT_EQ(manager.EstablishConnection(&literal, &connection), S_OK);
  // A literal address needs no waiting, so the handle must already be signalled when
  // EstablishConnection returns; a wait of 0 proves that.
  EXPECT_EQ(WaitForSingleObject(connection, 0), WAIT_OBJECT_0);
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
  EXPECT_EQ(resolver.Lookups(), 0u);

  // Mapping the same address again gives the network that named already holds, so this call spends
  // the one lookup and releases its connection. The next request must still find the answer,
  // though no connection to that host is open any more.
  EXPECT_EQ(FirstStatus(manager, u"http://rates.example.net/"), CONNMGR_STATUS_CONNECTED);
  ASSERT_EQ(manager.EstablishConnection(&named, &connection), S_OK);
  EXPECT_EQ(WaitForSingleObject(connection, 0), WAIT_OBJECT_0) << "the fresh answer was not used";
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
  EXPECT_EQ(resolver.Lookups(), 1u);
}

TEST(LinuxConnectionManager, aManagerMayGoWhileALookupStillRuns) {
  GatedResolver slow({GatedResolver::Ipv4("127.0.0.1")}, false);
  {
    // The inner block destroys the manager while its lookup is held at the gate and its connection
    // is not released. Open comes only after the block, so a destructor that waited for the lookup
    // would never return. The resolver is declared outside because the lookup still needs it.
    LinuxConnectionManager manager(slow.Resolver());
    const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://rates.example.net"));
    HANDLE connection = nullptr;
    ASSERT_EQ(manager.EstablishConnection(&request, &connection), S_OK);
    ASSERT_TRUE(slow.WaitForLookups(1));
  }
  slow.Open();  // the lookup finishes on state the manager left behind
}

// The last three fields are what the caller finds after ProviderMessage: its result, the type left
// in the record and the server name. A type of 0 with S_OK means that no proxy is to be used.
struct ProxyCase {
  const char* name;
  const char* httpProxy;  // null: unset
  const char* noProxy;
  HRESULT result;
  DWORD type;
  std::u16string_view server;
};

class ProxyProvider : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyProvider, answersFromTheDesktopsVariables) {
  const ProxyCase& row = GetParam();
  LinuxConnectionManager manager;
  const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://127.0.0.1"));
  HANDLE connection = nullptr;
  ASSERT_EQ(manager.EstablishConnection(&request, &connection), S_OK);
  // The lookup is over before the environment changes under it.
  ASSERT_EQ(WaitForSingleObject(connection, kBoundMs), WAIT_OBJECT_0);

  // Both spellings of each variable are fixed, the upper-case ones as unset, so a proxy in the
  // environment of whoever runs the tests cannot decide the outcome.
  ScopedVariable lower("http_proxy", row.httpProxy);
  ScopedVariable upper("HTTP_PROXY", nullptr);
  ScopedVariable noProxy("no_proxy", row.noProxy);
  ScopedVariable noProxyUpper("NO_PROXY", nullptr);
  PROXY_CONFIG proxy{};
  // The type goes in as the kind of proxy asked for and comes out as the answer, so it must be set
  // before the call.
  proxy.dwType = CONNMGR_FLAG_PROXY_HTTP;
  EXPECT_EQ(manager.ProviderMessage(connection, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0,
                                    reinterpret_cast<BYTE*>(&proxy), sizeof proxy),
            row.result);
  EXPECT_EQ(proxy.dwType, row.type);
  EXPECT_EQ(std::u16string_view(proxy.szProxyServer), row.server);
  // The proxyNamed row has "user:pw@" in its address. Neither part may reach the record, so both
  // fields are checked to their last character.
  for (char16_t c : proxy.szUsername) EXPECT_EQ(c, u'\0');
  for (char16_t c : proxy.szPassword) EXPECT_EQ(c, u'\0');
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
}

INSTANTIATE_TEST_SUITE_P(
    All, ProxyProvider,
    ::testing::Values(ProxyCase{"noProxySet", nullptr, nullptr, S_OK, 0, u""},
                      ProxyCase{"proxyNamed", "http://user:pw@proxy.example:3128/", nullptr, S_OK,
                                CONNMGR_FLAG_PROXY_HTTP, u"proxy.example:3128"},
                      ProxyCase{"hostExempted", "http://proxy.example:3128", "localhost,127.0.0.1", S_OK, 0, u""},
                      ProxyCase{"otherHostsExempted", "http://proxy.example:3128", "internal.example", S_OK,
                                CONNMGR_FLAG_PROXY_HTTP, u"proxy.example:3128"},
                      ProxyCase{"garbage", "http://::/\x01", nullptr, E_FAIL, CONNMGR_FLAG_PROXY_HTTP, u""}),
    testing_support::ParamName());

TEST(LinuxConnectionManager, providerMessagesOfOtherShapesAreRefused) {
  LinuxConnectionManager manager;
  const CONNMGR_CONNECTIONINFO request = RequestFor(Map(manager, u"http://127.0.0.1"));
  HANDLE connection = nullptr;
  ASSERT_EQ(manager.EstablishConnection(&request, &connection), S_OK);
  PROXY_CONFIG proxy{};
  proxy.dwType = CONNMGR_FLAG_PROXY_HTTP;
  BYTE* record = reinterpret_cast<BYTE*>(&proxy);
  GUID otherProvider = IID_ConnPrv_IProxyExtension;
  // A single changed bit is enough, so the provider's GUID has to match as a whole.
  otherProvider.Data1 ^= 1;

  EXPECT_EQ(manager.ProviderMessage(connection, &otherProvider, nullptr, 0, 0, record, sizeof proxy), E_INVALIDARG);
  EXPECT_EQ(manager.ProviderMessage(connection, nullptr, nullptr, 0, 0, record, sizeof proxy), E_INVALIDARG);
  EXPECT_EQ(manager.ProviderMessage(connection, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0, record, 1280),
            E_INVALIDARG);
  EXPECT_EQ(manager.ProviderMessage(connection, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0, nullptr, sizeof proxy),
            E_INVALIDARG);
  // record points at this same proxy, so the next call sees the new type; all its other arguments
  // are good.
  proxy.dwType = 2;
  EXPECT_EQ(manager.ProviderMessage(connection, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0, record, sizeof proxy),
            E_INVALIDARG);
  EXPECT_EQ(manager.ReleaseConnection(connection, 0), S_OK);
}

}  // namespace
