// SPDX-License-Identifier: GPL-3.0-or-later
// The real connection manager in a private network namespace, where the
// test decides which routes exist: its only interface is a loopback that
// starts down, and no packet can leave it.
#include <gtest/gtest.h>

#include <optional>

#include "ConnectionTestRequests.h"
#include "doubles/PrivateNetwork.h"
#include "platform/connection/LinuxConnectionManager.h"
#include "platform/threads/Threads.h"

namespace {

using connection_tests::RequestFor;
using platform::LinuxConnectionManager;

constexpr DWORD kBoundMs = 20000;

class PrivateNetworkManager : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!doubles::InPrivateNetwork()) GTEST_SKIP() << "no private network namespace allowed here";
    ASSERT_TRUE(doubles::RenewPrivateNetwork());
    manager_.emplace();
    if (!manager_->WatchesRouteChanges()) GTEST_SKIP() << "netlink offers no route changes here";
  }

  HANDLE Connect(const char16_t* url) {
    GUID network{};
    EXPECT_EQ(manager_->MapUrl(url, &network, nullptr), S_OK);
    const CONNMGR_CONNECTIONINFO request = RequestFor(network);
    HANDLE connection = nullptr;
    EXPECT_EQ(manager_->EstablishConnection(&request, &connection), S_OK);
    return connection;
  }

  // Waits for the next change of the connection and reads its status.
  DWORD NextStatus(HANDLE connection) {
    EXPECT_EQ(WaitForSingleObject(connection, kBoundMs), WAIT_OBJECT_0) << "no status change came";
    return StatusNow(connection);
  }

  DWORD StatusNow(HANDLE connection) {
    DWORD status = 0xDEAD;
    EXPECT_EQ(manager_->ConnectionStatus(connection, &status), S_OK);
    return status;
  }

  // Made in SetUp, so that it watches the namespace the test runs in.
  std::optional<LinuxConnectionManager> manager_;
};

TEST_F(PrivateNetworkManager, loopbackComesUpWithItsInterface) {
  HANDLE connection = Connect(u"http://127.0.0.1:8080/");
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_WAITINGFORNETWORK);
  ASSERT_TRUE(doubles::SetLoopbackUp(true));
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(manager_->ReleaseConnection(connection, 0), S_OK);
}

TEST_F(PrivateNetworkManager, anAddressWithoutARouteIsNotConnected) {
  ASSERT_TRUE(doubles::SetLoopbackUp(true));
  HANDLE unroutable = Connect(doubles::kTestNetUrl);
  HANDLE loopback = Connect(u"http://127.0.0.1/");
  EXPECT_EQ(NextStatus(unroutable), CONNMGR_STATUS_WAITINGFORNETWORK);
  EXPECT_EQ(NextStatus(loopback), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(manager_->ReleaseConnection(loopback, 0), S_OK);
  EXPECT_EQ(manager_->ReleaseConnection(unroutable, 0), S_OK);
}

TEST_F(PrivateNetworkManager, routeChangesSignalTheConnection) {
  ASSERT_TRUE(doubles::SetLoopbackUp(true));
  HANDLE connection = Connect(doubles::kTestNetUrl);
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_WAITINGFORNETWORK);

  ASSERT_TRUE(doubles::SetTestNetRoute(true));
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_CONNECTED);

  ASSERT_TRUE(doubles::SetTestNetRoute(false));
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_DISCONNECTED);

  // A lost connection stays lost; it takes a new request.
  ASSERT_TRUE(doubles::SetTestNetRoute(true));
  HANDLE fresh = Connect(doubles::kTestNetUrl);
  EXPECT_EQ(NextStatus(fresh), CONNMGR_STATUS_CONNECTED);
  EXPECT_EQ(StatusNow(connection), CONNMGR_STATUS_DISCONNECTED);
  EXPECT_EQ(manager_->ReleaseConnection(fresh, 0), S_OK);
  EXPECT_EQ(manager_->ReleaseConnection(connection, 1), S_OK);
}

TEST_F(PrivateNetworkManager, theSystemResolverFailsForAnUnknownName) {
  // No name server can be reached from here, so the system's own resolver
  // answers "no such name" without a packet leaving the machine.
  ASSERT_TRUE(doubles::SetLoopbackUp(true));
  HANDLE connection = Connect(u"http://no-such-host.invalid/");
  EXPECT_EQ(NextStatus(connection), CONNMGR_STATUS_CONNECTIONFAILED);
  EXPECT_EQ(manager_->ReleaseConnection(connection, 0), S_OK);
}

}  // namespace
