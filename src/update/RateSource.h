// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Where "Update" takes its rates from, read from the update host setting.
struct RateSource {
  // The daily reference rates, turned into a list here; else a list host.
  bool reference = true;
  bool secure = false;    // https
  std::u16string server;  // "host" or "host:port"
  std::u16string object;  // "xml.aspx" of a list host, the reference file's path
  // Scheme and server: a list host's site, where its product page lies.
  std::u16string Site() const;
  // The URL the connection is made for: the reference file's whole address,
  // or a list host's site.
  std::u16string Destination() const;
  // The whole address of the object asked for, as a failure names it.
  std::u16string Address() const;
};

// `setting` empty or "reference" (in any case): the reference rates at
// `referenceUrl`. Anything else names a list host, "host", "host:port",
// "http://host[:port]" or "https://host[:port]" (a trailing "/" is allowed),
// asked for "xml.aspx" at its root. The scheme is read in any case; an
// address without one is plain http. Nothing is checked here: a host that
// is no host fails at the connection or the download as any other.
RateSource ReadRateSource(std::u16string_view setting, std::u16string_view referenceUrl);
