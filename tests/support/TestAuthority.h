// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A server's certificate and its private key, both PEM.
struct TlsIdentity {
  std::string certificatePem;
  std::string keyPem;
};

// A certificate authority made for one test: a fresh key and a self-signed
// CA certificate, which issues server certificates for loopback names.
class TestAuthority {
 public:
  explicit TestAuthority(const std::string& commonName);
  ~TestAuthority();
  TestAuthority(const TestAuthority&) = delete;
  TestAuthority& operator=(const TestAuthority&) = delete;

  // What a client trusts to accept this authority's certificates.
  std::string CertificatePem() const;

  // A server certificate for the subject alternative names given in
  // OpenSSL's form ("IP:127.0.0.1", "DNS:localhost"), valid from `notBefore`
  // to `notAfter`, both counted from now (negative: in the past).
  TlsIdentity Issue(const std::vector<std::string>& names, std::chrono::seconds notBefore = std::chrono::hours(-1),
                    std::chrono::seconds notAfter = std::chrono::hours(24)) const;

 private:
  struct Keys;
  std::unique_ptr<Keys> keys_;
};

}  // namespace testing_support
