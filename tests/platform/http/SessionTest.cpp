// SPDX-License-Identifier: GPL-3.0-or-later
// The requests of one root handle as one batch: sent at once over connections
// kept alive, each with its own outcome; and the HTTP module, mapped while
// a root that sent a request is open and for a grace period after it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/http/Internet.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"

namespace {

using namespace platform;
using testing_support::LoopbackHttpServer;
using testing_support::ScriptedReply;

bool ModuleMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("tarvelo-http.so") != std::string::npos) return true;
  }
  return false;
}

std::string Body(HINTERNET request) {
  std::string body;
  for (DWORD available = 0; InternetQueryDataAvailable(request, &available, 0, 0) && available > 0;) {
    std::string piece(available, '\0');
    DWORD read = 0;
    EXPECT_TRUE(InternetReadFile(request, piece.data(), available, &read));
    body.append(piece, 0, read);
  }
  return body;
}

// A root handle with a connection to the server and requests for objects.
struct Batch {
  explicit Batch(const std::string& authority) {
    const std::u16string server(authority.begin(), authority.end());
    root.reset(InternetOpenW(u"Tarvelo test", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    connection.reset(InternetConnectW(root.get(), server.c_str(), 0, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  }
  HINTERNET Open(const std::u16string& object) {
    requests.emplace_back(HttpOpenRequestW(connection.get(), nullptr, object.c_str(), nullptr, nullptr, nullptr, 0, 0));
    return requests.back().get();
  }
  std::vector<HINTERNET> Handles() const {
    std::vector<HINTERNET> handles;
    for (const auto& request : requests) handles.push_back(request.get());
    return handles;
  }
  ScopedInternetHandle root;
  ScopedInternetHandle connection;
  std::vector<ScopedInternetHandle> requests;
};

class HttpBatch : public ::testing::Test {
 protected:
  HttpBatch() { server_.KeepConnectionsAlive(); }
  testing_support::ProxyEnvironment environment_;
  LoopbackHttpServer server_;
};

// Each request of a batch gets its own body or its own reason, whatever the
// others got, over fewer connections than requests; the requests after it
// under the same root reuse them.
TEST_F(HttpBatch, eachRequestHasItsOwnOutcomeOverKeptConnections) {
  const struct {
    std::u16string object;
    int status;
    std::string body;
  } files[] = {{u"a.json", 200, "first"},  {u"b.json", 404, "missing"}, {u"c.json", 200, "third"},
               {u"d.json", 200, "fourth"}, {u"e.json", 500, "broken"},  {u"f.json", 200, "sixth"}};
  Batch batch(server_.Authority());
  for (const auto& file : files) {
    ScriptedReply reply = ScriptedReply::Ok(file.body);
    reply.status = file.status;
    server_.SetReplyFor("/" + std::string(file.object.begin(), file.object.end()), reply);
    batch.Open(file.object);
  }
  const std::vector<HINTERNET> handles = batch.Handles();
  EXPECT_FALSE(HttpSendRequestsW(handles.data(), handles.size()));  // not all succeeded
  for (std::size_t i = 0; i < std::size(files); ++i) {
    if (files[i].status == 200) {
      EXPECT_EQ(InternetRequestFailure(handles[i]), "");
      EXPECT_EQ(Body(handles[i]), files[i].body);
    } else {
      EXPECT_EQ(InternetRequestFailure(handles[i]),
                "the server answered with status " + std::to_string(files[i].status));
      EXPECT_EQ(Body(handles[i]), "");
    }
  }
  const std::size_t connections = server_.Connections();
  EXPECT_LT(connections, std::size(files));

  // Sent one after the other, the next requests open no connection of their own.
  for (int again = 0; again < 3; ++again) {
    HINTERNET next = batch.Open(u"a.json");
    EXPECT_TRUE(HttpSendRequestsW(&next, 1));
    EXPECT_EQ(Body(next), "first");
  }
  EXPECT_EQ(server_.Connections(), connections);
}

TEST_F(HttpBatch, refusesABatchOfTwoRootsOrARequestTwiceSendingNothing) {
  server_.SetDefaultReply(ScriptedReply::Ok("body"));
  Batch one(server_.Authority());
  Batch other(server_.Authority());
  const HINTERNET first = one.Open(u"a.json");
  const HINTERNET foreign = other.Open(u"b.json");
  const HINTERNET twoRoots[] = {first, foreign};
  const HINTERNET twice[] = {first, first};
  const HINTERNET unknown[] = {first, reinterpret_cast<HINTERNET>(999999)};
  EXPECT_FALSE(HttpSendRequestsW(twoRoots, 2));
  EXPECT_FALSE(HttpSendRequestsW(twice, 2));
  EXPECT_FALSE(HttpSendRequestsW(unknown, 2));
  EXPECT_FALSE(HttpSendRequestsW(nullptr, 0));
  EXPECT_TRUE(server_.Requests().empty());
}

bool SendOnce(const std::string& authority) {
  Batch batch(authority);
  const HINTERNET request = batch.Open(u"list.xml");
  return HttpSendRequestsW(&request, 1) && Body(request) == "body";
}

// Whether the module goes within `bound`.
bool UnmappedWithin(std::chrono::milliseconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (ModuleMapped()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

ServicesScope Grace(std::chrono::milliseconds grace) {
  return ServicesScope{PlatformServices{}.With(&PlatformServices::httpModuleGrace, grace)};
}

// The module comes with the first request, stays while a root that sent one
// is open and for the grace period after the last closes, so that a root
// sending meanwhile finds it loaded, with the connections left; it goes after
// that, and the next request loads it again.
TEST_F(HttpBatch, theModuleStaysForItsGraceAfterTheLastRootAndGoesAfterIt) {
  server_.SetDefaultReply(ScriptedReply::Ok("body"));
  ASSERT_FALSE(ModuleMapped());
  for (int round = 0; round < 2; ++round) {
    {
      const ServicesScope longGrace = Grace(std::chrono::minutes(10));
      Batch batch(server_.Authority());
      const HINTERNET request = batch.Open(u"list.xml");
      EXPECT_FALSE(ModuleMapped()) << round << ": before the request";
      ASSERT_TRUE(HttpSendRequestsW(&request, 1)) << round;
      EXPECT_TRUE(ModuleMapped()) << round;
      batch.requests.clear();
      batch.connection.reset();
      EXPECT_TRUE(ModuleMapped()) << round << ": its root is open";
      batch.root.reset();
      EXPECT_TRUE(ModuleMapped()) << round << ": in its grace";
      // ... and over the connection that the closed root left.
      const std::size_t connections = server_.Connections();
      EXPECT_TRUE(SendOnce(server_.Authority())) << round << ": a root of the grace period";
      EXPECT_EQ(server_.Connections(), connections) << round;
      EXPECT_TRUE(ModuleMapped()) << round << ": a grace period again";
    }
    const ServicesScope shortGrace = Grace(std::chrono::milliseconds(20));
    EXPECT_TRUE(SendOnce(server_.Authority())) << round;
    EXPECT_TRUE(UnmappedWithin(std::chrono::seconds(10))) << round << ": after the grace";
  }
}

// Roots of several threads come and go while the module goes after each
// grace period of none: each of them finds it loaded, whole, or loads it.
TEST_F(HttpBatch, rootsOfSeveralThreadsRaceTheUnloadSafely) {
  server_.SetDefaultReply(ScriptedReply::Ok("body"));
  const ServicesScope noGrace = Grace(std::chrono::milliseconds(0));
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 15; ++round) {
        if (!SendOnce(server_.Authority())) ++failed;
        std::this_thread::sleep_for(std::chrono::microseconds(500 * (round % 3)));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(UnmappedWithin(std::chrono::seconds(10)));
}

// A process that ends in the grace period ends at once and cleanly: the
// module's unload waits for nothing and runs after nothing.
TEST_F(HttpBatch, aProcessEndsCleanlyInTheGracePeriod) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  server_.SetDefaultReply(ScriptedReply::Ok("body"));
  EXPECT_EXIT(
      {
        const ServicesScope longGrace = Grace(std::chrono::minutes(10));
        const bool sent = SendOnce(server_.Authority());
        std::exit(sent && ModuleMapped() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
