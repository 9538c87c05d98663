// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Clears the proxy variables that libcurl reads (http_proxy, https_proxy,
// all_proxy, no_proxy and their capitals) for the lifetime of the object, so that a
// test's loopback traffic goes where the test says; Set names one for the
// test. Everything is put back on destruction.
class ProxyEnvironment {
 public:
  ProxyEnvironment();
  ~ProxyEnvironment();
  ProxyEnvironment(const ProxyEnvironment&) = delete;
  ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

  void Set(const char* name, const std::string& value);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testing_support
