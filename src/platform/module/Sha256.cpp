// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/Sha256.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <array>
#include <mutex>

#include "platform/module/SystemLibrary.h"

#if !defined(OPENSSL_VERSION_MAJOR) || OPENSSL_VERSION_MAJOR < 3
#error "the digest is taken from libcrypto 3 or later"
#endif

namespace platform {

namespace {

// The library these headers belong to, as the loader knows it.
const std::string& CryptoLibraryName() {
  // The major version comes from the headers compiled against, so version 3 gives "libcrypto.so.3"
  // and the function types below fit the library that is loaded.
  static const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
  return name;
}

// libcrypto's digest functions, found when the first digest is asked for.
struct DigestFunctions {
  // Only the types come from the headers; naming a function inside decltype does not call it or
  // link the program to libcrypto.
  decltype(&EVP_MD_CTX_new) newContext = nullptr;
  decltype(&EVP_MD_CTX_free) freeContext = nullptr;
  decltype(&EVP_sha256) sha256 = nullptr;
  decltype(&EVP_DigestInit_ex) init = nullptr;
  decltype(&EVP_DigestUpdate) update = nullptr;
  decltype(&EVP_DigestFinal_ex) finish = nullptr;
};

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& problem) {
  function = reinterpret_cast<Function>(SystemLibraryFunction(library, name, problem));
  return function != nullptr;
}

// Null, with the reason, while libcrypto cannot be had; a later digest tries
// again.
const DigestFunctions* Functions(std::string& problem) {
  static std::mutex mutex;
  static DigestFunctions functions;
  static bool found = false;
  // Guards both statics. Once `found` is true, `functions` is not written again, so callers may
  // use the returned pointer after the lock is released.
  const std::lock_guard lock(mutex);
  if (found) return &functions;
  void* library = LoadSystemLibrary(CryptoLibraryName(), problem);
  // Filled aside, so a lookup that fails halfway leaves `functions` untouched. The && chain stops
  // at the first missing function, and `problem` tells of that one.
  DigestFunctions candidate;
  found = library != nullptr && Find(library, "EVP_MD_CTX_new", candidate.newContext, problem) &&
          Find(library, "EVP_MD_CTX_free", candidate.freeContext, problem) &&
          Find(library, "EVP_sha256", candidate.sha256, problem) &&
          Find(library, "EVP_DigestInit_ex", candidate.init, problem) &&
          Find(library, "EVP_DigestUpdate", candidate.update, problem) &&
          Find(library, "EVP_DigestFinal_ex", candidate.finish, problem);
  if (!found) return nullptr;
  functions = candidate;
  return &functions;
}

}  // namespace

struct Sha256::Context {
  const DigestFunctions* functions = nullptr;
  EVP_MD_CTX* digest = nullptr;
  // `functions` has to be set before `digest`, since freeing goes through it.
  ~Context() {
    if (digest != nullptr) functions->freeContext(digest);
  }
};

Sha256::Sha256() {
  const DigestFunctions* functions = Functions(problem_);
  // Without a context the object stays usable: Update does nothing and FinishHex returns none,
  // with the reason in problem_.
  if (functions == nullptr) return;
  auto context = std::make_unique<Context>();
  context->functions = functions;
  context->digest = functions->newContext();
  // On failure the local `context` frees whatever was allocated, and context_ stays null.
  if (context->digest == nullptr || functions->init(context->digest, functions->sha256(), nullptr) != 1) {
    problem_ = "libcrypto cannot start a SHA-256";
    return;
  }
  context_ = std::move(context);
}

Sha256::~Sha256() = default;

void Sha256::Update(const void* data, std::size_t size) {
  if (context_ && context_->functions->update(context_->digest, data, size) != 1) {
    problem_ = "libcrypto's SHA-256 failed";
    // Dropping the context makes later updates do nothing and FinishHex return none, so a digest
    // that missed some data is never given out.
    context_.reset();
  }
}

std::optional<std::string> Sha256::FinishHex() {
  if (!context_) return std::nullopt;
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  unsigned int size = 0;
  const bool done = context_->functions->finish(context_->digest, sum.data(), &size) == 1;
  // Spent whether or not it succeeded; a second FinishHex returns none.
  context_.reset();
  if (!done) {
    problem_ = "libcrypto's SHA-256 failed";
    return std::nullopt;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * size);
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 175 (0xAF) gives 175 >> 4 = 10, 'a', then 175 & 15 = 15, 'f'.
    hex += kDigits[sum[i] >> 4];
    hex += kDigits[sum[i] & 0x0F];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 digest;
  digest.Update(bytes.data(), bytes.size());
  return digest.FinishHex().value_or("");
}

}  // namespace platform
