// SPDX-License-Identifier: GPL-3.0-or-later
// Probing for a connection and reading its proxy, against the scripted
// connection manager.
#include <gtest/gtest.h>

#include <string_view>

#include "RecordingConnection.h"
#include "ScriptedConnectionTest.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/threads/Threads.h"
#include "support/ParamName.h"

namespace {

using connection_tests::RecordingConnection;
using doubles::CallKind;
using doubles::FailedRead;
using doubles::ScriptedConnection;
using doubles::ScriptedConnectionManager;
using doubles::Status;

using connection_tests::kAccessDenied;

PROXY_CONFIG ProviderRecord(DWORD type, const char16_t* server, const char16_t* user, const char16_t* password) {
  // The braces zero the whole record, and that is what ends the texts below: only their characters
  // are copied, without a closing zero. Each text therefore has to be shorter than its field.
  PROXY_CONFIG proxy{};
  proxy.dwType = type;
  proxy.dwEnable = 1;
  std::char_traits<char16_t>::copy(proxy.szProxyServer, server, std::char_traits<char16_t>::length(server));
  std::char_traits<char16_t>::copy(proxy.szUsername, user, std::char_traits<char16_t>::length(user));
  std::char_traits<char16_t>::copy(proxy.szPassword, password, std::char_traits<char16_t>::length(password));
  return proxy;
}

bool AllZero(const char16_t* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != u'\0') return false;
  }
  return true;
}

struct ProbeCase {
  const char* name;
  ScriptedConnection answer;
  BOOL httpProxy;
  HRESULT result;
  bool proxyRead;
};

class Probe : public ::testing::TestWithParam<ProbeCase> {
 protected:
  void SetUp() override {
    // Mapping succeeds and an HTTP proxy is on offer in every row, so the row's answer alone
    // decides whether the proxy is read.
    manager_.AnswerMap(S_OK);
    manager_.AnswerProxy(S_OK, ProviderRecord(CONNMGR_FLAG_PROXY_HTTP, u"proxy.example:3128", u"", u""));
  }
  ScriptedConnectionManager manager_;
};

TEST_P(Probe, resultRequestAndRelease) {
  const ProbeCase& row = GetParam();
  manager_.QueueProbe(row.answer);
  RecordingConnection connection;
  EXPECT_EQ(connection.ProbeConnection(u"http://rates.example.net", row.httpProxy), row.result);

  const auto requests = manager_.CallsOf(CallKind::Establish);
  ASSERT_EQ(requests.size(), 1u);
  const CONNMGR_CONNECTIONINFO& request = requests[0].request;
  EXPECT_EQ(request.cbSize, 64u);
  EXPECT_EQ(request.dwParams, 9u);
  // The flags follow the argument: with httpProxy FALSE they are 0, and yet the connectionDisabled
  // row still expects the proxy to be read.
  EXPECT_EQ(request.dwFlags, row.httpProxy ? CONNMGR_FLAG_PROXY_HTTP : 0u);
  EXPECT_EQ(request.dwPriority, 32768u);
  EXPECT_EQ(request.bExclusive, FALSE);
  // TRUE makes the request a mere test of availability; the request that really brings a
  // connection up carries FALSE.
  EXPECT_EQ(request.bDisabled, TRUE);
  EXPECT_EQ(request.guidDestNet, ScriptedConnectionManager::kNetwork);
  EXPECT_EQ(request.hWnd, 0u);
  EXPECT_EQ(request.uMsg, 0u);
  EXPECT_EQ(request.lParam, 0);
  EXPECT_EQ(request.ulMaxCost, 0u);
  EXPECT_EQ(request.ulMinRcvBw, 0u);
  EXPECT_EQ(request.ulMaxConnLatency, 4000u);

  const auto releases = manager_.CallsOf(CallKind::Release);
  // The branch goes by the request's own result, not the probe's. In the silentHandle row the
  // probe returns E_FAIL, but the request was accepted with S_OK, so its handle must still be
  // released; a refused request leaves nothing to release.
  if (FAILED(row.answer.result)) {
    EXPECT_TRUE(releases.empty());
  } else {
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].connection, requests[0].connection);
    EXPECT_EQ(releases[0].cache, 0);
  }
  EXPECT_EQ(manager_.CallsOf(CallKind::ProviderMessage).size(), row.proxyRead ? 1u : 0u);
  EXPECT_EQ(connection.Proxy().found, row.proxyRead ? TRUE : FALSE);
  EXPECT_TRUE(connection.Log().Entries().empty()) << "a probe calls no hook";
}

// Of the statuses listed, 16 and 35 alone count as available, giving S_OK and a look at the proxy.
// The others give S_FALSE, as does a status that cannot be read. An accepted request that yields
// no status at all is E_FAIL, and a refusal comes back with the manager's own code.
INSTANTIATE_TEST_SUITE_P(
    All, Probe,
    ::testing::Values(ProbeCase{"connected", {S_OK, {Status(16)}}, TRUE, S_OK, true},
                      ProbeCase{"connectionDisabled", {S_OK, {Status(35)}}, FALSE, S_OK, true},
                      ProbeCase{"unknown", {S_OK, {Status(0)}}, TRUE, S_FALSE, false},
                      ProbeCase{"suspended", {S_OK, {Status(17)}}, TRUE, S_FALSE, false},
                      ProbeCase{"disconnected", {S_OK, {Status(32)}}, TRUE, S_FALSE, false},
                      ProbeCase{"failed", {S_OK, {Status(33)}}, FALSE, S_FALSE, false},
                      ProbeCase{"waiting", {S_OK, {Status(0x40)}}, TRUE, S_FALSE, false},
                      ProbeCase{"waitingForDisconnection", {S_OK, {Status(128)}}, TRUE, S_FALSE, false},
                      ProbeCase{"statusUnreadable", {S_OK, {FailedRead(kAccessDenied)}}, TRUE, S_FALSE, false},
                      ProbeCase{"silentHandle", {S_OK, {}}, TRUE, E_FAIL, false},
                      ProbeCase{"refused", {kAccessDenied, {}}, TRUE, kAccessDenied, false}),
    testing_support::ParamName());

TEST(ProbeAndStart, anUnmappableUrlStartsNothing) {
  ScriptedConnectionManager manager;
  manager.AnswerMap(kAccessDenied);
  RecordingConnection connection;
  EXPECT_EQ(connection.ProbeConnection(u"http://rates.example.net", TRUE), kAccessDenied);
  EXPECT_EQ(connection.StartConnecting(u"http://rates.example.net", TRUE), kAccessDenied);
  EXPECT_EQ(connection.Worker(), nullptr);
  EXPECT_TRUE(manager.CallsOf(CallKind::Establish).empty());
  // Two mappings for two calls: the failure is not remembered, and StartConnecting maps the
  // address again for itself.
  EXPECT_EQ(manager.CallsOf(CallKind::MapUrl).size(), 2u);
}

TEST(MapDestination, aNullUrlMapsTheCopyKeptFromBefore) {
  ScriptedConnectionManager manager;
  manager.AnswerMap(S_OK);
  // With true this one answer serves all three probes below.
  manager.QueueProbe({S_OK, {Status(0)}}, true);
  RecordingConnection connection;
  std::u16string url = u"http://rates.example.net/";

  EXPECT_EQ(connection.ProbeConnection(nullptr, TRUE), S_FALSE);  // nothing kept yet
  EXPECT_EQ(connection.ProbeConnection(url.c_str(), TRUE), S_FALSE);
  url.assign(u"http://changed.example/");  // the caller's text is copied, not kept
  EXPECT_EQ(connection.ProbeConnection(nullptr, TRUE), S_FALSE);

  const auto maps = manager.CallsOf(CallKind::MapUrl);
  ASSERT_EQ(maps.size(), 3u);
  // The null is handed on as no text at all, which is not the same as an empty address. The third
  // entry equals the second although the caller's string had changed by then, so the copy dates
  // from the second call.
  EXPECT_FALSE(maps[0].url.has_value());
  EXPECT_EQ(maps[1].url, u"http://rates.example.net/");
  EXPECT_EQ(maps[2].url, u"http://rates.example.net/");
  for (const auto& map : maps) EXPECT_FALSE(map.indexGiven);
}

struct ProxyCase {
  const char* name;
  HRESULT providerResult;
  DWORD typeWritten;
  BOOL found;
};

class ProxyQuery : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyQuery, keepsTheServerAndNeverTheCredentials) {
  const ProxyCase& row = GetParam();
  ScriptedConnectionManager manager;
  manager.AnswerMap(S_OK);
  manager.QueueProbe({S_OK, {Status(CONNMGR_STATUS_CONNECTED)}});
  manager.AnswerProxy(row.providerResult,
                      ProviderRecord(row.typeWritten, u"proxy.example:3128", u"someone", u"s3cret"));
  RecordingConnection connection;
  // The provider's failure does not reach the probe's result: the connection is up, so even the
  // providerFailed row gives S_OK.
  ASSERT_EQ(connection.ProbeConnection(u"http://rates.example.net", TRUE), S_OK);

  const auto messages = manager.CallsOf(CallKind::ProviderMessage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].provider, IID_ConnPrv_IProxyExtension);
  EXPECT_EQ(messages[0].connection, manager.CallsOf(CallKind::Establish).at(0).connection);
  EXPECT_FALSE(messages[0].indexGiven);
  EXPECT_EQ(messages[0].message1, 0u);
  EXPECT_EQ(messages[0].message2, 0u);
  EXPECT_EQ(messages[0].size, 1288u);
  // The record goes in with the HTTP type already set and the provider may overwrite it, so found
  // has to rest on the type that comes back. In the otherKindOfProxy row HTTP goes in, 2 comes
  // out, and found is FALSE.
  EXPECT_EQ(messages[0].proxyTypeIn, CONNMGR_FLAG_PROXY_HTTP);

  const CInternetConnection::ProxySnapshot proxy = connection.Proxy();
  EXPECT_EQ(proxy.found, row.found);
  // The server text is kept in all three rows, including those where found is FALSE, so a reader
  // must check found before using it.
  EXPECT_EQ(std::u16string_view(proxy.config.szProxyServer), u"proxy.example:3128");
  // The provider filled in both fields. Clearing just the first character would make them read as
  // empty but leave the rest in memory, hence the check of all 32 elements.
  EXPECT_TRUE(AllZero(proxy.config.szUsername, 32));
  EXPECT_TRUE(AllZero(proxy.config.szPassword, 32));
}

INSTANTIATE_TEST_SUITE_P(All, ProxyQuery,
                         ::testing::Values(ProxyCase{"httpProxy", S_OK, CONNMGR_FLAG_PROXY_HTTP, TRUE},
                                           ProxyCase{"otherKindOfProxy", S_OK, 2, FALSE},
                                           ProxyCase{"providerFailed", E_FAIL, CONNMGR_FLAG_PROXY_HTTP, FALSE}),
                         testing_support::ParamName());

}  // namespace
