// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What bounds and watches a transfer: set on the client's root handles
// (Internet.h) and kept by the libcurl transfer (CurlTransfer.h).

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

// How long a whole transfer may take, from the request going out to the
// last byte of the body, however steadily the bytes come.
inline constexpr std::chrono::milliseconds kTransferDeadline{60000};

// What keeps a download from hanging or filling memory. A transfer that hits
// one of them fails as a whole.
struct TransferLimits {
  // Name resolution and the TCP connect together.
  std::chrono::milliseconds connectTimeout{30000};
  // No new byte of the response for this long, counted from the start of the
  // transfer or the last byte that came; checked about once a second while
  // nothing arrives, so it ends up to a second late.
  std::chrono::milliseconds stallTimeout{30000};
  // A larger body is no currency list.
  std::uint64_t maxBodyBytes = 16u << 20;
  // The request and the whole response; a body that drips in byte by byte
  // ends here, within 50 ms or so.
  std::chrono::milliseconds deadline = kTransferDeadline;
};

// Told, on the thread that sends the request, how many body bytes have come
// so far: when the transfer starts, as bytes arrive, and every 50 ms or so
// while nothing does. False ends the transfer, which then fails.
using TransferWatch = std::function<bool(std::uint64_t received)>;

}  // namespace platform
