// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace testing_support {

namespace {

// Builds throwaway X.509 certificates with OpenSSL. The authority's constructor makes a P-256 key
// and a CA certificate signed with that same key; Issue makes a new key on each call and has the
// authority's key sign a server certificate for it. Both go through NewCertificate, and Pem turns
// the results into text. The deleters here let unique_ptr own the OpenSSL objects, and a step that
// fails throws through Require.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Turns a failed OpenSSL step into an exception that names it, so that no half-built certificate
// is returned.
void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key NewKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  Require(key != nullptr, "no key");
  return key;
}

// Builds one extension from the text form that OpenSSL's configuration files use. The context
// supplies the two certificates from which values such as "hash" and "keyid:always" are worked
// out, so the subject's public key must already be set.
void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  Require(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "bad extension");
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}

struct Extension {
  int nid;
  std::string value;
};

// With no issuer the certificate is self-signed, and issuerKey is its own.
Certificate NewCertificate(const std::string& commonName, EVP_PKEY* subjectKey, X509* issuer, EVP_PKEY* issuerKey,
                           std::chrono::seconds notBefore, std::chrono::seconds notAfter,
                           const std::vector<Extension>& extensions) {
  // Shared by all authorities in the process, so their certificates get different serial numbers;
  // the first one gets 2.
  static long serial = 1;
  Certificate certificate(X509_new());
  X509* c = certificate.get();
  // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
  Require(c != nullptr && X509_set_version(c, 2) == 1 && ASN1_INTEGER_set(X509_get_serialNumber(c), ++serial) == 1,
          "no certificate");
  // Points into the certificate, so the entry added next changes the subject directly, and the
  // name must not be freed here.
  X509_NAME* name = X509_get_subject_name(c);
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0) == 1,
          "bad name");
  Require(X509_set_issuer_name(c, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1, "bad issuer");
  Require(X509_gmtime_adj(X509_getm_notBefore(c), static_cast<long>(notBefore.count())) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(c), static_cast<long>(notAfter.count())) != nullptr &&
              X509_set_pubkey(c, subjectKey) == 1,
          "bad validity");
  X509* signer = issuer != nullptr ? issuer : c;
  // The subject key identifier goes in before the authority's: in a self-signed certificate the
  // signer is c itself, and the second extension reads the identifier that the first one added.
  AddExtension(c, signer, NID_subject_key_identifier, "hash");
  AddExtension(c, signer, NID_authority_key_identifier, "keyid:always");
  for (const Extension& extension : extensions) AddExtension(c, signer, extension.nid, extension.value);
  // Signing comes last because the signature covers all the fields and extensions set above. On
  // success X509_sign returns the signature's size, not 1.
  Require(X509_sign(c, issuerKey, EVP_sha256()) > 0, "signing failed");
  return certificate;
}

std::string Pem(X509* certificate) {
  Bio out(BIO_new(BIO_s_mem()));
  Require(out != nullptr && PEM_write_bio_X509(out.get(), certificate) == 1, "no PEM");
  char* data = nullptr;
  // The bytes belong to the BIO and have no closing null, so they are copied by length before the
  // BIO is freed.
  const long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

std::string Pem(EVP_PKEY* key) {
  Bio out(BIO_new(BIO_s_mem()));
  Require(out != nullptr && PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "no PEM");
  char* data = nullptr;
  const long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

struct TestAuthority::Keys {
  Key key;
  Certificate certificate;
};

TestAuthority::TestAuthority(const std::string& commonName) : keys_(std::make_unique<Keys>()) {
  // The key comes first, since the certificate both carries its public half and is signed with it.
  keys_->key = NewKey();
  keys_->certificate =
      NewCertificate(commonName, keys_->key.get(), nullptr, keys_->key.get(), std::chrono::hours(-1),
                     std::chrono::hours(24),
                     {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign,cRLSign"}});
}

// Defined where Keys is complete, which unique_ptr needs in order to delete it.
TestAuthority::~TestAuthority() = default;

std::string TestAuthority::CertificatePem() const { return Pem(keys_->certificate.get()); }

TlsIdentity TestAuthority::Issue(const std::vector<std::string>& names, std::chrono::seconds notBefore,
                                 std::chrono::seconds notAfter) const {
  Key key = NewKey();
  std::string alternatives;
  for (const std::string& name : names) alternatives += (alternatives.empty() ? "" : ",") + name;
  std::vector<Extension> extensions = {{NID_basic_constraints, "critical,CA:FALSE"}, {NID_ext_key_usage, "serverAuth"}};
  if (!alternatives.empty()) extensions.push_back({NID_subject_alt_name, alternatives});
  const Certificate certificate = NewCertificate("loopback server", key.get(), keys_->certificate.get(),
                                                 keys_->key.get(), notBefore, notAfter, extensions);
  return {Pem(certificate.get()), Pem(key.get())};
}

}  // namespace testing_support
