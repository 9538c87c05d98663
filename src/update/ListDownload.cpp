// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ListDownload.h"

#include <vector>

#include "platform/text/CodePage.h"

using namespace platform;

FetchedText FetchListText(const ListRequest& request) {
  FetchedText fetched;
  std::u16string& text = fetched.text;
  // Declared in this order so that they close as request, connection, root.
  ScopedInternetHandle root(
      request.proxyServer != nullptr
          ? InternetOpenW(request.userAgent.c_str(), INTERNET_OPEN_TYPE_PROXY, request.proxyServer, nullptr, 0)
          : InternetOpenW(request.userAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  SetTransferLimits(root.get(), request.limits);
  SetTransferWatch(root.get(), request.watch);
  SetCertificateAuthorities(root.get(), request.caFile.c_str());
  const INTERNET_PORT port = request.secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
  ScopedInternetHandle connection(
      InternetConnectW(root.get(), request.host.c_str(), port, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
  ScopedInternetHandle get(HttpOpenRequestW(connection.get(), nullptr, request.object.c_str(), nullptr, nullptr,
                                            nullptr, request.secure ? INTERNET_FLAG_SECURE : 0, 0));
  if (get == nullptr) {
    fetched.failure = "the address cannot be asked for";
    return fetched;
  }
  if (!HttpSendRequestW(get.get(), nullptr, 0, nullptr, 0)) {
    fetched.failure = InternetRequestFailure(get.get());
    return fetched;
  }

  // The body is already in memory, capped by the limits, so this loop ends.
  for (;;) {
    DWORD available = 0;
    if (!InternetQueryDataAvailable(get.get(), &available, 0, 0) || available == 0) break;
    std::vector<char> piece(static_cast<std::size_t>(available) + 1, '\0');
    DWORD read = 0;
    if (!InternetReadFile(get.get(), piece.data(), available, &read) || read == 0) break;
    text += DecodeCodePage(std::string_view(piece.data(), read));
  }
  if (text.empty()) fetched.failure = "the body is empty";
  return fetched;
}
