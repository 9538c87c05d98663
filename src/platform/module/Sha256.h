// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SHA-256 by the system's libcrypto, with which the program checks its
// modules before loading them. libcrypto is loaded by the first digest, not
// at start: the program's start maps no crypto library.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Update(const void* data, std::size_t size);
  // The digest as 64 lower-case hexadecimal digits; none when libcrypto
  // cannot be had, with Problem() saying why. The object is spent.
  std::optional<std::string> FinishHex();
  const std::string& Problem() const { return problem_; }

 private:
  struct Context;
  std::unique_ptr<Context> context_;
  std::string problem_;
};

// The digest of `bytes`, in hexadecimal; empty when libcrypto cannot be had.
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform
