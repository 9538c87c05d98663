// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <new>
#include <optional>
#include <string>
#include <type_traits>

#include "feed/FeedError.h"
#include "platform/diagnostics/StandardError.h"

// What `read` gives; none when the reader refuses the bytes named `what` or
// the heap runs out, and standard error is told why when `sayWhy` (a kept
// file's refusal is nobody else's to tell; a download's is the caller's).
template <class Read>
std::optional<std::invoke_result_t<Read>> ReadTellingWhy(const std::string& what, bool sayWhy, Read&& read) {
  try {
    return read();
  } catch (const feed::FeedError& error) {
    if (sayWhy) platform::TellStandardError({error.what()});
  } catch (const std::bad_alloc&) {
    if (sayWhy) platform::TellStandardError({what, ": out of memory"});
  }
  return std::nullopt;
}
