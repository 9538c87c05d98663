// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/http/Internet.h"

// One fetch of the currency list: where from, how, and within which limits.
struct ListRequest {
  std::u16string host;  // "name" or "name:port"
  std::u16string object = u"xml.aspx";
  bool secure = false;    // https, on port 443 unless the host names one
  std::u16string caFile;  // the certificates https trusts; empty: the system's
  std::u16string userAgent;
  // The proxy to name, or null for the desktop's own proxy settings.
  const char16_t* proxyServer = nullptr;
  platform::TransferLimits limits;
  platform::TransferWatch watch;  // empty: the fetch is not watched
};

// What one fetch brought: the body, or why none came.
struct FetchedBody {
  // Each piece of the body as it arrived, up to its first zero byte: the
  // bytes of the text that the default code page decodes them to, which it
  // encodes back to the same bytes. Checked, read and stored as they are.
  std::string bytes;
  std::string failure;  // in words for standard error; empty when the body came
};

// The fetches of one command, over one root handle: they share its
// connections and TLS sessions, and the HTTP module stays loaded until the
// object goes. Its agent, proxy, limits, watch and certificates are those of
// `how`; its addresses come with each fetch.
class ListDownloads {
 public:
  explicit ListDownloads(const ListRequest& how);

  // GETs each address's object (its host, object and secure) from the host's
  // root on port 80, or 443 for https (or the host's own port), all at once;
  // one outcome per address, in their order. No bytes, and the reason, when
  // the request could not be sent, no response or one of a status other than
  // 2xx came, a limit was hit or the body was empty; the headers are not
  // looked at.
  std::vector<FetchedBody> FetchAll(const std::vector<ListRequest>& addresses);

 private:
  platform::ScopedInternetHandle root_;
};
