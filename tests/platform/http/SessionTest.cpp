// SPDX-License-Identifier: GPL-3.0-or-later
// The requests of one root handle as one batch: sent at once over connections
// kept alive, each with its own outcome; and the HTTP module, mapped only
// while a root that sent a request is open.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
    EXPECT_TRUE(HttpSendRequestW(next, nullptr, 0, nullptr, 0));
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

// The module comes with the first request and goes when the last handle that
// needs it closes; the next request loads it again.
TEST_F(HttpBatch, theModuleIsMappedOnlyWhileARootThatSentIsOpen) {
  server_.SetDefaultReply(ScriptedReply::Ok("body"));
  ASSERT_FALSE(ModuleMapped());
  for (int round = 0; round < 2; ++round) {
    {
      Batch batch(server_.Authority());
      const HINTERNET request = batch.Open(u"list.xml");
      EXPECT_FALSE(ModuleMapped()) << round << ": before the request";
      ASSERT_TRUE(HttpSendRequestW(request, nullptr, 0, nullptr, 0)) << round;
      EXPECT_TRUE(ModuleMapped()) << round;
      batch.requests.clear();
      batch.connection.reset();
      EXPECT_TRUE(ModuleMapped()) << round << ": its root is open";
    }
    EXPECT_FALSE(ModuleMapped()) << round << ": every handle closed";
  }
}

}  // namespace
