// SPDX-License-Identifier: GPL-3.0-or-later
// The client's libcurl transfer comes from the module beside the program,
// loaded on the first request; without a usable module a request fails and
// says why, and the next request tries again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/ServicesScope.h"
#include "platform/http/Internet.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

// Whether a GET of "xml.aspx" from the server got a response.
bool RequestSent(const std::string& authority) {
  const std::u16string server(authority.begin(), authority.end());
  ScopedInternetHandle root(InternetOpenW(u"Tarvelo test", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), server.c_str(), INTERNET_DEFAULT_HTTP_PORT, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle request(HttpOpenRequestW(connection.get(), nullptr, u"xml.aspx", nullptr, nullptr, nullptr, 0, 0));
  return HttpSendRequestW(request.get(), nullptr, 0, nullptr, 0) != FALSE;
}

TEST(HttpModule, withoutAUsableModuleARequestFailsWithTheReasonAndTheNextOneLoadsIt) {
  testing_support::ProxyEnvironment environment;
  testing_support::LoopbackHttpServer server;
  server.SetDefaultReply(testing_support::ScriptedReply::Ok("<list/>"));
  testing_support::TempDir dir;
  const std::string missing = dir.File("tarvelo-http.so");
  const struct {
    const char* name;
    std::string path;
    std::string message;  // what standard error must hold
  } cases[] = {
      {"no module", missing, "tarvelo: the HTTP client cannot be loaded: " + missing},
      {"not a library", dir.Write("text.so", "not a library"), "tarvelo: the HTTP client cannot be loaded: "},
      {"another library", "libm.so.6", "tarvelo: libm.so.6 is not the HTTP client module\n"},
  };
  for (const auto& c : cases) {
    {
      const ServicesScope elsewhere{PlatformServices{}.With(&PlatformServices::httpModulePath, c.path)};
      testing::internal::CaptureStderr();
      EXPECT_FALSE(RequestSent(server.Authority())) << c.name;
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
    }
    EXPECT_TRUE(RequestSent(server.Authority())) << c.name << ": the module beside the program";
  }
}

}  // namespace
