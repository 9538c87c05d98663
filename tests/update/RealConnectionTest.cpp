// SPDX-License-Identifier: GPL-3.0-or-later
// CInternetConnection over the real connection manager, in a private network
// namespace where the test decides which routes exist and no packet can
// leave the machine.
#include <gtest/gtest.h>

#include <string_view>

#include "RecordingConnection.h"
#include "data/ServicesScope.h"
#include "doubles/GatedResolver.h"
#include "doubles/PrivateNetwork.h"
#include "doubles/RecordingShellLauncher.h"
#include "doubles/ScopedVariable.h"
#include "platform/connection/LinuxConnectionManager.h"

namespace {

using connection_tests::RecordingConnection;
using doubles::GatedResolver;
using doubles::RecordingShellLauncher;
using doubles::ScopedVariable;
using platform::LinuxConnectionManager;

// Puts a manager in place for one test.
class InstalledManager {
 public:
  explicit InstalledManager(platform::HostResolver resolver = platform::ResolveHost) : manager_(std::move(resolver)) {}
  LinuxConnectionManager& Manager() { return manager_; }

 private:
  LinuxConnectionManager manager_;
  ServicesScope installed_{
      platform::InstalledServices().With(&platform::PlatformServices::connectionManager, &manager_)};
};

class RealConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!doubles::InPrivateNetwork()) GTEST_SKIP() << "no private network namespace allowed here";
    ASSERT_TRUE(doubles::RenewPrivateNetwork());
    ASSERT_TRUE(doubles::SetLoopbackUp(true));
  }
};

TEST_F(RealConnection, probesSeeWhichAddressesHaveARoute) {
  InstalledManager installed;
  RecordingConnection connection;
  EXPECT_EQ(connection.ProbeConnection(u"http://127.0.0.1:8080", TRUE), S_OK);
  EXPECT_EQ(connection.ProbeConnection(u"http://localhost/", TRUE), S_OK);
  EXPECT_EQ(connection.ProbeConnection(doubles::kTestNetUrl, TRUE), S_FALSE);
  EXPECT_EQ(connection.ProbeConnection(u"http://no-such-host.invalid/", TRUE), S_FALSE);
  EXPECT_EQ(connection.ProbeConnection(u"no url at all", TRUE), E_FAIL);
  ASSERT_TRUE(doubles::SetTestNetRoute(true));
  EXPECT_EQ(connection.ProbeConnection(doubles::kTestNetUrl, TRUE), S_OK);
}

TEST_F(RealConnection, aSlowNameServerFailsTheProbeWithoutHangingIt) {
  GatedResolver slow({GatedResolver::Ipv4("127.0.0.1")}, false);
  InstalledManager installed(slow.Resolver());
  RecordingConnection connection;
  EXPECT_EQ(connection.ProbeConnection(u"http://rates.example.net", TRUE), E_FAIL);
  slow.Open();
  EXPECT_EQ(connection.ProbeConnection(u"http://rates.example.net", TRUE), S_OK);
}

TEST_F(RealConnection, theProbeReadsTheDesktopsProxy) {
  ScopedVariable proxy("http_proxy", "http://someone:s3cret@proxy.example:3128");
  ScopedVariable noProxy("no_proxy", nullptr);
  InstalledManager installed;
  RecordingConnection connection;
  ASSERT_EQ(connection.ProbeConnection(u"http://127.0.0.1/", TRUE), S_OK);
  const CInternetConnection::ProxySnapshot found = connection.Proxy();
  EXPECT_EQ(found.found, TRUE);
  EXPECT_EQ(std::u16string_view(found.config.szProxyServer), u"proxy.example:3128");
}

TEST_F(RealConnection, theWorkerFollowsItsRouteUntilItIsLost) {
  InstalledManager installed;
  if (!installed.Manager().WatchesRouteChanges()) GTEST_SKIP() << "netlink offers no route changes here";
  RecordingShellLauncher shell;
  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(doubles::kTestNetUrl, TRUE), S_OK);
  ASSERT_TRUE(connection.Log().WaitFor("status 65"));
  ASSERT_TRUE(doubles::SetTestNetRoute(true));
  ASSERT_TRUE(connection.Log().WaitFor("connected"));
  ASSERT_TRUE(doubles::SetTestNetRoute(false));
  ASSERT_TRUE(connection.Log().WaitFor("exit"));
  EXPECT_EQ(connection.Log().Entries(),
            (std::vector<std::string>{"status 65", "status 16", "connected", "status 32", "disconnected", "exit"}));
  EXPECT_TRUE(shell.Starts().empty());
}

TEST_F(RealConnection, aHostThatDoesNotResolveEndsTheWorkerWithTheReport) {
  InstalledManager installed;
  RecordingShellLauncher shell;
  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(u"http://no-such-host.invalid/", TRUE), S_OK);
  ASSERT_TRUE(connection.Log().WaitFor("exit"));
  EXPECT_EQ(connection.Log().Entries(), (std::vector<std::string>{"status 33", "failed", "exit"}));
  ASSERT_EQ(shell.Starts().size(), 1u);
  EXPECT_EQ(shell.Starts()[0].effect, doubles::ShellStart::Effect::ConnectionErrorReport);
  EXPECT_EQ(shell.Starts()[0].code, 0x21u);
}

}  // namespace
