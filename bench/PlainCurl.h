// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floors' downloads: plain libcurl, no proxy, the least a program does
// to fetch a file.

#include <string>
#include <vector>

namespace bench {

// The bodies of `urls`, one after the other with one new handle, which keeps
// its connection from one to the next; an empty one for a failed GET. A
// `caFile` names the authorities trusted instead of the system's.
std::vector<std::string> PlainGets(const std::vector<std::string>& urls, const std::string& caFile = {});

}  // namespace bench
