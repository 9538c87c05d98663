// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ListDownload.h"

#include <string_view>

using namespace platform;

namespace {

// The body of a request that was sent. Decoding a piece stops at its first
// zero byte, and every other byte decodes and encodes back to itself, so the
// bytes up to there are what the text would be stored as.
FetchedBody ReadBody(HINTERNET get) {
  FetchedBody fetched;
  std::string& bytes = fetched.bytes;
  std::string piece;
  // The body is already in memory, capped by the limits, so this loop ends.
  for (;;) {
    DWORD available = 0;
    if (!InternetQueryDataAvailable(get, &available, 0, 0) || available == 0) break;
    piece.resize(available);
    DWORD read = 0;
    if (!InternetReadFile(get, piece.data(), available, &read) || read == 0) break;
    const std::string_view came(piece.data(), read);
    bytes.append(came.substr(0, came.find('\0')));
  }
  if (bytes.empty()) fetched.failure = "the body is empty";
  return fetched;
}

}  // namespace

ListDownloads::ListDownloads(const ListRequest& how)
    : root_(how.proxyServer != nullptr
                ? InternetOpenW(how.userAgent.c_str(), INTERNET_OPEN_TYPE_PROXY, how.proxyServer, nullptr, 0)
                : InternetOpenW(how.userAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0)) {
  SetTransferLimits(root_.get(), how.limits);
  SetTransferWatch(root_.get(), how.watch);
  SetCertificateAuthorities(root_.get(), how.caFile.c_str());
}

std::vector<FetchedBody> ListDownloads::FetchAll(const std::vector<ListRequest>& addresses) {
  std::vector<FetchedBody> fetched(addresses.size());
  // Each request closes before its connection.
  std::vector<ScopedInternetHandle> connections;
  std::vector<ScopedInternetHandle> gets;
  std::vector<HINTERNET> sent;
  std::vector<std::size_t> sentIndex;
  connections.reserve(addresses.size());
  gets.reserve(addresses.size());
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    const ListRequest& address = addresses[i];
    const INTERNET_PORT port = address.secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    connections.emplace_back(
        InternetConnectW(root_.get(), address.host.c_str(), port, u"", u"", INTERNET_SERVICE_HTTP, 0, 0));
    gets.emplace_back(HttpOpenRequestW(connections.back().get(), nullptr, address.object.c_str(), nullptr, nullptr,
                                       nullptr, address.secure ? INTERNET_FLAG_SECURE : 0, 0));
    if (gets.back() == nullptr) {
      fetched[i].failure = "the address cannot be asked for";
      continue;
    }
    sent.push_back(gets.back().get());
    sentIndex.push_back(i);
  }
  if (sent.empty()) return fetched;
  HttpSendRequestsW(sent.data(), sent.size());
  for (std::size_t k = 0; k < sent.size(); ++k) {
    FetchedBody& one = fetched[sentIndex[k]];
    one.failure = InternetRequestFailure(sent[k]);
    if (one.failure.empty()) one = ReadBody(sent[k]);
  }
  return fetched;
}
