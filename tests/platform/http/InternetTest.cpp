// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP client against a real server on 127.0.0.1, and the module beside
// the program that brings its libcurl transfer.
#include "platform/http/Internet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/http/CurlModule.h"
#include "platform/module/ModuleLoader.h"
#include "support/ForeignModule.h"
#include "support/LoopbackHttpServer.h"
#include "support/ParamName.h"
#include "support/ProxyEnvironment.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

using namespace platform;
using testing_support::LoopbackHttpServer;
using testing_support::ScriptedReply;
using Ending = ScriptedReply::Ending;

constexpr char16_t kAgent[] = u"Tarvelo;PPC;0.7.4; Test Board";

struct DownloadOptions {
  // A value here makes Download open the root with this proxy; without one it opens it as
  // preconfigured.
  std::optional<std::u16string> proxy;  // named proxy; none: the environment's settings
  TransferLimits limits{};
  std::u16string agent = kAgent;
};

// The body as its pieces, or nothing when the request failed (and `failure`,
// when given, says why).
std::optional<std::vector<std::string>> Download(const std::string& serverName, const DownloadOptions& options = {},
                                                 std::string* failure = nullptr) {
  const std::u16string server(serverName.begin(), serverName.end());
  // Root, connection and request are each made from the one before. As locals they are closed in
  // reverse order, so a request never outlives its connection or root.
  ScopedInternetHandle root(
      options.proxy ? InternetOpenW(options.agent.c_str(), INTERNET_OPEN_TYPE_PROXY, options.proxy->c_str(), nullptr, 0)
                    : InternetOpenW(options.agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  // The limits are set on the root, before the connection and request are made from it.
  EXPECT_TRUE(SetTransferLimits(root.get(), options.limits));
  // The default port is a fallback: a port within the server name wins, which is how these tests
  // reach a loopback server on a port of its own.
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), server.c_str(), INTERNET_DEFAULT_HTTP_PORT, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle request(
      HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0));
  // The send call takes an array of handles and a count, so a single request is passed as an array
  // of one.
  const HINTERNET sent = request.get();
  if (!HttpSendRequestsW(&sent, 1)) {
    // The reason is kept with the request, so it has to be fetched before the handle closes on
    // return.
    if (failure != nullptr) *failure = InternetRequestFailure(request.get());
    return std::nullopt;
  }
  EXPECT_EQ(InternetRequestFailure(request.get()), "");
  std::vector<std::string> pieces;
  // The loop ends when the query fails or when it reports zero bytes, which marks the end of the
  // body. An empty body therefore gives an empty list of pieces, not a missing value.
  for (DWORD available = 0; InternetQueryDataAvailable(request.get(), &available, 0, 0) && available > 0;) {
    std::string piece(available, '\0');
    DWORD read = 0;
    EXPECT_TRUE(InternetReadFile(request.get(), piece.data(), available, &read));
    // The piece was made as large as the announced count; it is cut to what was really read.
    piece.resize(read);
    pieces.push_back(piece);
  }
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const auto& piece : pieces) all += piece;
  return all;
}

// Short limits for downloads that are expected to fail, so they do not hold up the run. The reply
// table looks for "500 ms" in the reason, so its text and the stall limit here must change
// together.
TransferLimits QuickLimits() {
  TransferLimits limits;
  limits.connectTimeout = std::chrono::milliseconds(1000);
  limits.stallTimeout = std::chrono::milliseconds(500);
  return limits;
}

DownloadOptions Quick() {
  DownloadOptions options;
  options.limits = QuickLimits();
  return options;
}

// The test framework builds a new fixture for each test, so the server starts with no recorded
// requests and the exact counts below hold.
class HttpClient : public ::testing::Test {
 protected:
  testing_support::ProxyEnvironment environment_;
  LoopbackHttpServer server_;
};

TEST_F(HttpClient, sendsOneGetWithTheAgentAndNoHeaderOfItsOwnBesideHost) {
  server_.Enqueue(ScriptedReply::Ok("<list>"));
  ASSERT_TRUE(Download(server_.Authority()));

  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/xml.aspx");
  EXPECT_EQ(requests[0].version, "HTTP/1.1");
  std::vector<std::string> names;
  for (const auto& header : requests[0].headers) names.push_back(header.first);
  // The whole list is compared, so an extra header fails the test, such as the Accept that libcurl
  // adds by default, and so does a different order.
  EXPECT_EQ(names, (std::vector<std::string>{"Host", "User-Agent"}));
  EXPECT_EQ(requests[0].Header("Host"), server_.Authority());
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo;PPC;0.7.4; Test Board");
}

TEST_F(HttpClient, anAgentCannotAddHeaders) {
  server_.Enqueue(ScriptedReply::Ok("x"));
  DownloadOptions options;
  // A line break passed on as it is would end the User-Agent header and begin a second one.
  options.agent = u"Tarvelo;PPC;0.7.4; Board\r\nX-Injected: 1";
  ASSERT_TRUE(Download(server_.Authority(), options));
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].Header("X-Injected"));
  // CR and LF each become one space, hence the two spaces before X-Injected. The text stays, but
  // as part of the agent's value.
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo;PPC;0.7.4; Board  X-Injected: 1");
}

// One row of the reply table. When body has no value the send must fail, and failure is then
// looked for within the reason.
struct ReplyCase {
  const char* name;
  ScriptedReply reply;
  std::optional<std::string> body;  // nothing: the send fails
  std::uint64_t maxBodyBytes = 16u << 20;
  // The empty default is found in any string, so a row without this text asks only that some
  // reason be given.
  const char* failure = "";  // what the reason of a failed send holds
};

constexpr std::uint64_t kSixteenMebibytes = 16u << 20;

// The reason phrase is the same for each status, so the outcome can depend only on the number.
ScriptedReply WithStatus(int status, std::string body) {
  ScriptedReply reply = ScriptedReply::Ok(std::move(body));
  reply.status = status;
  reply.reason = "Whatever";
  return reply;
}

ScriptedReply Ending_(Ending ending, std::string body = "0123456789") {
  ScriptedReply reply = ScriptedReply::Ok(std::move(body));
  reply.ending = ending;
  return reply;
}

// The body is given as a count of filler bytes, so a row of over 16 MiB needs no string of that
// size in the table. With announced false the client can notice the excess only while receiving.
ScriptedReply Huge(std::uint64_t bytes, bool announced) {
  ScriptedReply reply;
  reply.fillerBytes = bytes;
  reply.announceLength = announced;
  return reply;
}

// Without an announced length the client learns where the body ends from the closing of the
// connection.
ScriptedReply Unannounced(std::string body) {
  ScriptedReply reply = ScriptedReply::Ok(std::move(body));
  reply.announceLength = false;
  return reply;
}

// The cuts are offsets into the body: {6, 13} splits "first-second-third" into "first-", "second-"
// and "third". The pause of 30 ms makes it likely that the pieces arrive apart.
ScriptedReply InPieces(std::string body, std::vector<std::size_t> cuts) {
  ScriptedReply reply = ScriptedReply::Ok(std::move(body));
  reply.cutBodyAt = std::move(cuts);
  reply.pauseBetweenPieces = std::chrono::milliseconds(30);
  return reply;
}

// The caller supplies the whole head, including the blank line that ends it, so a row can hold a
// head that is not valid HTTP.
ScriptedReply Raw(std::string head) {
  ScriptedReply reply;
  reply.rawHead = std::move(head);
  reply.body = "</list>";
  return reply;
}

// The limit is inclusive: a body of 1000 bytes passes with a limit of 1000, while 1001 fails.
// Sixteen mebibytes are 16777216 bytes, so that row sends 16777217. Each size over the limit is
// tried with and without an announced length, since the refusal can come at the header or only
// during the body.
const ReplyCase kReplyCases[] = {
    {"ok", ScriptedReply::Ok("<list></list>"), "<list></list>"},
    // An error page is no body of the object, whatever it holds.
    {"notFoundFails", WithStatus(404, "missing"), std::nullopt, kSixteenMebibytes, "status 404"},
    {"serverErrorFails", WithStatus(500, "</list>"), std::nullopt, kSixteenMebibytes, "status 500"},
    {"redirectIsNotFollowed",
     [] {
       ScriptedReply r = WithStatus(302, "moved");
       // If the client followed this, the reason would tell of the second address and not of
       // status 302.
       r.headers = {{"Location", "http://127.0.0.1:9/elsewhere"}};
       return r;
     }(),
     std::nullopt, kSixteenMebibytes, "status 302"},
    {"anyTwoHundredGivesItsBody", WithStatus(203, "</list>"), "</list>"},
    {"emptyBody", ScriptedReply::Ok(""), ""},
    {"bodyEndedByClose", Unannounced("until the end"), "until the end"},
    {"zeroBytesPassThrough", ScriptedReply::Ok(std::string("a\0b", 3)), std::string("a\0b", 3)},
    {"piecesArriveInOrder", InPieces("first-second-third", {6, 13}), "first-second-third"},
    {"bodyAtTheLimit", ScriptedReply::Ok(std::string(1000, 'y')), std::string(1000, 'y'), 1000},
    {"closedMidBody", Ending_(Ending::CloseMidBody), std::nullopt},
    {"closedWithoutReply", Ending_(Ending::CloseAtOnce), std::nullopt},
    {"neverAnswers", Ending_(Ending::NeverAnswer), std::nullopt, kSixteenMebibytes, "nothing came for 500 ms"},
    {"stallsMidBody",
     [] {
       ScriptedReply r = InPieces("begun ... and never finished", {5});
       // The first five bytes, "begun", are sent and then nothing for 20 seconds, far beyond the
       // 500 ms stall limit that failing rows use. Bytes already received do not save the request.
       r.pauseBetweenPieces = std::chrono::seconds(20);
       return r;
     }(),
     std::nullopt, kSixteenMebibytes, "nothing came for 500 ms"},
    {"notHttpAtAll", Raw("SSH-2.0-OpenSSH_9.2\r\n"), std::nullopt},
    {"brokenStatusLine", Raw("HTTP/1.1 OK\r\n\r\n"), std::nullopt},
    {"oversizeHeader", Raw("HTTP/1.1 200 OK\r\nX-Filler: " + std::string(300 * 1024, 'h') + "\r\n\r\n"), std::nullopt},
    {"contentLengthNotANumber", Raw("HTTP/1.1 200 OK\r\nContent-Length: lots\r\n\r\n"), std::nullopt},
    {"announcedOverLimit", Huge(1001, true), std::nullopt, 1000, "larger than 1000 bytes"},
    {"unannouncedOverLimit", Huge(1001, false), std::nullopt, 1000, "larger than 1000 bytes"},
    {"announcedOverSixteenMebibytes", Huge(kSixteenMebibytes + 1, true), std::nullopt, kSixteenMebibytes,
     "larger than 16777216 bytes"},
    {"unannouncedOverSixteenMebibytes", Huge(kSixteenMebibytes + 1, false), std::nullopt, kSixteenMebibytes,
     "larger than 16777216 bytes"},
};

// The fixture brings the server and the environment, the second base brings the row, so each row
// runs as a test with a server of its own.
class HttpReplies : public HttpClient, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpReplies, giveTheBodyOnlyOfATwoHundredAndSayWhyNot) {
  const ReplyCase& row = GetParam();
  server_.Enqueue(row.reply);
  // A reply that should arrive gets the real limits, so that a busy machine
  // cannot turn it into a time-out; one that should fail may time out quickly.
  DownloadOptions options = row.body ? DownloadOptions{} : Quick();
  // Set after the choice above, so the row's size limit applies with either set of time limits.
  options.limits.maxBodyBytes = row.maxBodyBytes;

  std::string failure;
  const auto pieces = Download(server_.Authority(), options, &failure);
  // This must be fatal: the branch below reads through pieces wherever the row has a body.
  ASSERT_EQ(pieces.has_value(), row.body.has_value());
  if (row.body) {
    EXPECT_EQ(Joined(*pieces), *row.body);
  } else {
    EXPECT_NE(failure, "") << "a failure always has its reason";
    EXPECT_NE(failure.find(row.failure), std::string::npos) << failure;
  }
  // One request, even after a failure: the client does not retry by itself, and a redirect brings
  // no second request here.
  EXPECT_EQ(server_.Requests().size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Table, HttpReplies, ::testing::ValuesIn(kReplyCases), testing_support::ParamName());

TEST_F(HttpClient, aRefusedConnectionFailsAndSaysSo) {
  std::string failure;
  // Nobody listens on this port, so the connection is refused at once, without waiting for the
  // connect limit.
  EXPECT_FALSE(Download("127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort()), Quick(), &failure));
  EXPECT_NE(failure.find("Couldn't connect"), std::string::npos) << failure;
}

TEST_F(HttpClient, aHostThatNeverTakesTheConnectionTimesOut) {
  // Here the connection is neither refused nor completed, so the attempt can end only by a time
  // limit.
  testing_support::UnansweredListener dead;
  DownloadOptions options = Quick();
  options.limits.connectTimeout = std::chrono::milliseconds(300);
  options.limits.stallTimeout = std::chrono::minutes(10);  // only the connect limit can end it
  EXPECT_FALSE(Download(dead.Authority(), options));
}

// With 20 bytes read in steps of three there are six full reads, one of two bytes, and a last read
// of zero that ends the loop.
TEST_F(HttpClient, readsHandOverTheBodyInAnyStepSize) {
  const std::string body = "0123456789abcdefghij";
  server_.Enqueue(ScriptedReply::Ok(body));
  const std::string authority = server_.Authority();
  const std::u16string server(authority.begin(), authority.end());
  ScopedInternetHandle root(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), server.c_str(), 80, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle request(
      HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0));

  DWORD available = 0;
  EXPECT_FALSE(InternetQueryDataAvailable(request.get(), &available, 0, 0)) << "nothing to read before sending";
  const HINTERNET sent = request.get();
  ASSERT_TRUE(HttpSendRequestsW(&sent, 1));
  std::string received;
  char step[3];
  // Read starts at 1 merely to enter the loop. The end of the body is a read that succeeds with a
  // count of zero, so a failed read is caught by the assertion and not taken for the end.
  for (DWORD read = 1; read > 0;) {
    ASSERT_TRUE(InternetReadFile(request.get(), step, sizeof step, &read));
    received.append(step, read);
  }
  EXPECT_EQ(received, body);
  // After the end the query succeeds with zero, unlike before the send, where the query itself
  // failed.
  ASSERT_TRUE(InternetQueryDataAvailable(request.get(), &available, 0, 0));
  EXPECT_EQ(available, 0u);
}

TEST_F(HttpClient, aNamedProxyGetsTheAbsoluteTargetForAnyHostAndNoProxyHeader) {
  // A second loopback server plays the proxy, so the fixture's own server must stay without
  // requests.
  LoopbackHttpServer proxy;
  proxy.Enqueue(ScriptedReply::Ok("via proxy"));
  // If this were honoured, the request would go straight to the unused port and fail.
  environment_.Set("no_proxy", "*");  // a named proxy has no bypass list
  DownloadOptions options;
  const std::string proxyName = proxy.Authority();
  options.proxy = std::u16string(proxyName.begin(), proxyName.end());

  // Nothing listens at the host itself: only the proxy can answer.
  const std::string host = "127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  const auto pieces = Download(host, options);
  ASSERT_TRUE(pieces);
  EXPECT_EQ(Joined(*pieces), "via proxy");
  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  // A proxy has to be told the host, so the target is the full address, where a direct request
  // carries just "/xml.aspx".
  EXPECT_EQ(requests[0].target, "http://" + host + "/xml.aspx");
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo;PPC;0.7.4; Test Board");
  // libcurl adds Proxy-Connection on its own when it talks to an HTTP proxy, and Accept to
  // requests in general; the client has to suppress both.
  EXPECT_FALSE(requests[0].Header("Proxy-Connection"));
  EXPECT_FALSE(requests[0].Header("Accept"));
  EXPECT_TRUE(server_.Requests().empty());
}

// One row of proxy settings. A null variable leaves the proxy variables unset, which is the direct
// case.
struct EnvironmentCase {
  const char* name;
  const char* variable;
  bool bypass;  // no_proxy names the host
  bool viaProxy;
};

class PreconfiguredProxy : public HttpClient, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(PreconfiguredProxy, followsTheDesktopEnvironment) {
  const EnvironmentCase& row = GetParam();
  LoopbackHttpServer proxy;
  // Both servers have a reply waiting, with different bodies, so a wrong route shows as the wrong
  // text and not as a hang or an error.
  proxy.Enqueue(ScriptedReply::Ok("proxy"));
  server_.Enqueue(ScriptedReply::Ok("direct"));
  // The variable holds a URL with its scheme, while the named proxy in the test above is a bare
  // host and port.
  if (row.variable != nullptr) environment_.Set(row.variable, "http://" + proxy.Authority());
  // The host is listed without a port and must still match the server's address, which has one.
  if (row.bypass) environment_.Set("no_proxy", "127.0.0.1");

  // The default options name no proxy, so the root is opened as preconfigured and the variables
  // set above decide the route.
  const auto pieces = Download(server_.Authority());
  ASSERT_TRUE(pieces);
  EXPECT_EQ(Joined(*pieces), row.viaProxy ? "proxy" : "direct");
  EXPECT_EQ(proxy.Requests().size(), row.viaProxy ? 1u : 0u);
  EXPECT_EQ(server_.Requests().size(), row.viaProxy ? 0u : 1u);
}

// The last row sets the same variable as httpProxy and differs only in the bypass, so no_proxy
// alone turns the result round.
const EnvironmentCase kEnvironmentCases[] = {
    {"none", nullptr, false, false},
    {"httpProxy", "http_proxy", false, true},
    {"allProxy", "all_proxy", false, true},
    {"bypassed", "http_proxy", true, false},
};
INSTANTIATE_TEST_SUITE_P(Table, PreconfiguredProxy, ::testing::ValuesIn(kEnvironmentCases),
                         testing_support::ParamName());

struct ServerNameCase {
  const char* name;
  std::u16string_view serverName;
  bool accepted;
};

class ServerNames : public ::testing::TestWithParam<ServerNameCase> {};

// No request is sent and no server runs: a name is judged when the connection handle is made, by
// its form alone. A host that is well formed but does not exist would show up only at the send.
TEST_P(ServerNames, nameOnlyAHostAndPort) {
  ScopedInternetHandle root(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  // The row holds a view, which does not promise a terminating zero, so a string is made for the
  // call that needs one.
  const std::u16string serverName(GetParam().serverName);
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), serverName.c_str(), 80, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  EXPECT_EQ(connection != nullptr, GetParam().accepted);
}

// The name may hold a host and an optional port, nothing else. The highest port is 65535, so 65536
// is the first one refused, and a colon with no digits after it is refused too. A path, query,
// user or line break would otherwise end up inside the request that is built from the name.
const ServerNameCase kServerNameCases[] = {
    {"name", u"rates.example.net", true},
    {"nameWithPort", u"127.0.0.1:8080", true},
    {"bracketedIpv6WithPort", u"[::1]:8081", true},
    {"empty", u"", false},
    {"emptyPort", u"host:", false},
    {"portTooLarge", u"host:65536", false},
    {"credentials", u"user@host", false},
    {"path", u"host/evil", false},
    {"query", u"host?x=1", false},
    {"blank", u"ho st", false},
    {"lineBreak", u"host\r\nX: y", false},
    {"nonAscii", u"h\u00F6st", false},
};
INSTANTIATE_TEST_SUITE_P(Table, ServerNames, ::testing::ValuesIn(kServerNameCases), testing_support::ParamName());

TEST_F(HttpClient, thePortArgumentServesANameWithoutOne) {
  server_.Enqueue(ScriptedReply::Ok("on the given port"));
  ScopedInternetHandle root(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  // The name has no port here, so the third argument must supply it; the server's port is not the
  // default one.
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), u"127.0.0.1", server_.port(), u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle request(
      HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0));
  const HINTERNET sent = request.get();
  ASSERT_TRUE(HttpSendRequestsW(&sent, 1));
  EXPECT_EQ(server_.Requests().size(), 1u);
}

// The names that the connection manager takes as the loopback, whatever the
// hosts file holds or lacks: the client reaches the loopback server by each.
TEST_F(HttpClient, loopbackNamesReachTheLoopbackServer) {
  const std::string port = ":" + std::to_string(server_.port());
  // The five names cover letter case, the trailing dot of a fully qualified name, and names below
  // localhost at one and two levels, one of them with the dot as well.
  const std::vector<std::string> names = {"localhost", "LocalHost", "localhost.", "rates.localhost", "a.b.localhost."};
  for (const std::string& name : names) {
    // One reply is queued for each name just before it is used, so the count at the end shows that
    // each name reached the server exactly once.
    server_.Enqueue(ScriptedReply::Ok("here"));
    const auto pieces = Download(name + port, Quick());
    ASSERT_TRUE(pieces) << name;
    EXPECT_EQ(Joined(*pieces), "here") << name;
  }
  EXPECT_EQ(server_.Requests().size(), names.size());
}

TEST(HttpHandles, unsupportedArgumentsAndClosedHandlesFail) {
  // The three refused roots are an access type other than the two supported, a named proxy without
  // its name, and a bypass list.
  EXPECT_EQ(InternetOpenW(kAgent, 1, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PROXY, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, u"<local>", 0), nullptr);

  ScopedInternetHandle root(InternetOpenW(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  ASSERT_NE(root.get(), nullptr);
  // Each of these three calls differs from the accepted one below in a single argument: a user
  // name, another service, and a path in the server name.
  EXPECT_EQ(InternetConnectW(root.get(), u"127.0.0.1", 80, u"user", u"", INTERNET_SERVICE_HTTP, 0, 0), nullptr);
  EXPECT_EQ(InternetConnectW(root.get(), u"127.0.0.1", 80, u"", u"", 1, 0, 0), nullptr);
  EXPECT_EQ(InternetConnectW(root.get(), u"127.0.0.1/x", 80, u"", u"", INTERNET_SERVICE_HTTP, 0, 0), nullptr);
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), u"127.0.0.1", 80, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ASSERT_NE(connection.get(), nullptr);
  // The same method is used for requests: another verb, a query in the object name, and a blank in
  // it are each refused, where plain "xml.aspx" with a null verb is accepted.
  EXPECT_EQ(HttpOpenRequestW(connection.get(), u"POST", u"xml.aspx", nullptr, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx?a=1", nullptr, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(HttpOpenRequestW(connection.get(), nullptr, u"x ml", nullptr, nullptr, nullptr, 0, 0), nullptr);
  // The secure flag is combined with one further bit, and the whole call is refused; the extra bit
  // is not dropped in silence.
  EXPECT_EQ(HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr,
                             INTERNET_FLAG_SECURE | 0x1, 0),
            nullptr)
      << "only the secure flag is supported";
  EXPECT_FALSE(SetCertificateAuthorities(connection.get(), u"/etc/ssl/certs/ca-certificates.crt"))
      << "a connection is no root";
  // Both handles here are open, but of the wrong kind, so a call must check what a handle stands
  // for as well as whether it is open.
  EXPECT_EQ(HttpOpenRequestW(root.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0), nullptr)
      << "a root is no connection";

  // A plain handle is used because the test closes it by hand; a scoped one would close it a
  // second time on leaving.
  HINTERNET request = HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0);
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(InternetCloseHandle(request));
  // The variable still holds the old value. From here on each call has to recognise it as closed
  // and return FALSE.
  EXPECT_FALSE(InternetCloseHandle(request));
  EXPECT_FALSE(HttpSendRequestsW(&request, 1));
  DWORD count = 0;
  EXPECT_FALSE(InternetQueryDataAvailable(request, &count, 0, 0));
  EXPECT_FALSE(InternetReadFile(request, nullptr, 0, &count));
  // The count claims one handle but the array is null, which must fail too.
  EXPECT_FALSE(HttpSendRequestsW(nullptr, 1));
}

// The transfer is loaded on the first request; without a usable module a
// request fails and says why, and the next request tries again.
TEST_F(HttpClient, withoutAUsableModuleARequestFailsWithTheReasonAndTheNextOneLoadsIt) {
  // A default reply serves however many requests the rows make, so none has to be queued per row.
  server_.SetDefaultReply(ScriptedReply::Ok("<list/>"));
  testing_support::TempDir dir;
  const std::string missing = dir.File("tarvelo-http.so");
  // This is a real module made with the program, but not the HTTP one. It gets past loading and is
  // turned down for what it is, hence a message of a different form from the other rows.
  const std::string history = platform::ModuleBesideProgram("modules/tarvelo-history.so");
  const struct {
    const char* name;
    std::string path;
    std::string message;  // what standard error must hold
  } cases[] = {
      {"no module", missing, "tarvelo: the HTTP client cannot be loaded: " + missing},
      {"not a library", dir.Write("text.so", "not a library"), "tarvelo: the HTTP client cannot be loaded: "},
      {"a library the build did not make", "libm.so.6", "libm.so.6: No such file or directory"},
      {"another of the program's modules", history, "tarvelo: " + history + " is not the HTTP client module\n"},
  };
  // Each row after the first begins when the proper module has already served a request. It must
  // still fail, so an earlier successful load is not reused for a different path.
  for (const auto& c : cases) {
    {
      // The other path holds only within this block. When the scope ends, the path returns to the
      // module beside the program, and the second download below depends on that.
      const ServicesScope elsewhere{PlatformServices{}.With(&PlatformServices::httpModulePath, c.path)};
      testing::internal::CaptureStderr();
      EXPECT_FALSE(Download(server_.Authority())) << c.name;
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
    }
    // The failure just seen is not remembered: the next request looks for the module again.
    EXPECT_TRUE(Download(server_.Authority())) << c.name << ": the module beside the program";
  }
}

// A file at the module's name that is not the module built with the program
// is refused before the loader maps it (a short file would kill the process
// with SIGBUS) or runs its constructors, and reads as a missing module.
TEST_F(HttpClient, aForeignModuleIsRefusedUnloadedAsAMissingOneIs) {
  server_.SetDefaultReply(ScriptedReply::Ok("<list/>"));
  // The path of the genuine module, handed to the helper that places each foreign one.
  const std::string built = platform::ModuleBesideProgram(platform::kHttpModuleFileName);
  for (const testing_support::ForeignModule kind : testing_support::AllForeignModules()) {
    // A new folder for each kind, so neither a module nor a mark left by one kind can affect the
    // check of the next.
    testing_support::TempDir dir;
    const testing_support::ScopedEnvironment mark("TARVELO_PLANTED_MARK", dir.File("mark"));
    const std::string path = testing_support::PlaceForeignModule(kind, built, dir.path());
    {
      const ServicesScope elsewhere{PlatformServices{}.With(&PlatformServices::httpModulePath, path)};
      testing::internal::CaptureStderr();
      EXPECT_FALSE(Download(server_.Authority())) << testing_support::ForeignModuleName(kind);
      const std::string err = testing::internal::GetCapturedStderr();
      // The whole output is compared, not just searched, so a second line from the loader or from
      // the module itself would fail the test.
      EXPECT_EQ(err, "tarvelo: the HTTP client cannot be loaded: " + path +
                         " is not the module built with this program (its size or SHA-256 differs)\n")
          << testing_support::ForeignModuleName(kind);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("mark")))
        << testing_support::ForeignModuleName(kind) << ": its constructor ran";
    EXPECT_TRUE(Download(server_.Authority()))
        << testing_support::ForeignModuleName(kind) << ": the module beside the program";
  }
}

}  // namespace
