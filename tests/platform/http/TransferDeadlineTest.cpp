// SPDX-License-Identifier: GPL-3.0-or-later
// Where the transfer deadline starts: at the request going out, not before
// the connect and the TLS handshake, which have the connect limit.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/http/Internet.h"
#include "platform/text/Utf.h"
#include "support/LoopbackTlsServer.h"
#include "support/TempDir.h"
#include "support/TestAuthority.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The order of times is the proof: the handshake is held for 1000 ms and the deadline is 500 ms,
// so a deadline counted from the call would run out before the request could be sent.
TEST(TransferDeadline, leavesOutTheWaitBeforeTheRequestGoesOut) {
  testing_support::TempDir dir;
  testing_support::TestAuthority authority("deadline authority");
  const std::string caFile = dir.Write("authority.pem", authority.CertificatePem());
  testing_support::LoopbackTlsServer server(authority.Issue({"IP:127.0.0.1"}));
  server.Http().Enqueue(testing_support::ScriptedReply::Ok("in time"));

  // The handshake waits a second, longer than the deadline.
  server.DelayHandshakes(1000ms);

  TransferLimits limits;
  limits.deadline = 500ms;
  ScopedInternetHandle root(InternetOpenW(u"deadline test", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  ASSERT_TRUE(SetTransferLimits(root.get(), limits));
  // The server's certificate comes from an authority made for this test, which no system store
  // knows; without this setting the handshake would fail and the deadline would not be tested.
  ASSERT_TRUE(SetCertificateAuthorities(root.get(), FromUtf8(caFile).c_str()));
  const std::u16string host = FromUtf8(server.Authority());
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), host.c_str(), INTERNET_DEFAULT_HTTPS_PORT, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle request(
      HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, INTERNET_FLAG_SECURE, 0));
  const HINTERNET one = request.get();
  const auto start = Clock::now();
  const BOOL sent = HttpSendRequestsW(&one, 1);
  const auto took = Clock::now() - start;

  EXPECT_TRUE(sent) << "the body came within the deadline of the request";
  // Guards the test itself: had the handshake not been held up, a send within 500 ms would succeed
  // wherever the deadline starts. The bound lies 100 ms under the delay to leave room for timing.
  EXPECT_GE(took, 900ms) << "the handshake waited";
  EXPECT_EQ(server.Http().Requests().size(), 1u);
}

}  // namespace
