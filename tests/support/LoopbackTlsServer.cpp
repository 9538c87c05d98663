// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackTlsServer.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {

namespace {

// Every blocking read or write of a connection ends after this long, so a
// client that stops halfway through a record cannot hold the server.
constexpr int kIoTimeoutSeconds = 5;

// A send or receive that times out returns an error, which Relay takes as the end of the
// connection. The poll calls have no such limit, so an idle connection stays open.
void SetIoTimeout(int fd) {
  const timeval timeout{kIoTimeoutSeconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

struct SslFree {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// Since send may take only part of the data, the loop goes on from what is left: if 10000 of 16384
// bytes are taken, the next call offers 6384. MSG_NOSIGNAL turns a closed peer into a false result
// instead of a SIGPIPE.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

struct LoopbackTlsServer::Context {
  SSL_CTX* ctx = nullptr;
  ~Context() { SSL_CTX_free(ctx); }
};

LoopbackTlsServer::LoopbackTlsServer(const TlsIdentity& identity) : context_(std::make_unique<Context>()) {
  context_->ctx = SSL_CTX_new(TLS_server_method());
  BIO* certificate = BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
  BIO* key = BIO_new_mem_buf(identity.keyPem.data(), static_cast<int>(identity.keyPem.size()));
  X509* x509 = certificate != nullptr ? PEM_read_bio_X509(certificate, nullptr, nullptr, nullptr) : nullptr;
  EVP_PKEY* pkey = key != nullptr ? PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr) : nullptr;
  // The certificate goes in before the key, so that OpenSSL refuses a key that does not belong to
  // it.
  const bool loaded = context_->ctx != nullptr && x509 != nullptr && pkey != nullptr &&
                      SSL_CTX_use_certificate(context_->ctx, x509) == 1 &&
                      SSL_CTX_use_PrivateKey(context_->ctx, pkey) == 1;
  // The context holds its own references to the certificate and key, so these are released whether
  // or not loading succeeded; the free functions accept null.
  X509_free(x509);
  EVP_PKEY_free(pkey);
  BIO_free(certificate);
  BIO_free(key);
  if (!loaded) throw std::runtime_error("cannot load the test certificate");
  thread_ = std::thread([this] { Serve(); });
}

LoopbackTlsServer::~LoopbackTlsServer() { Stop(); }

std::string LoopbackTlsServer::Authority() const { return "127.0.0.1:" + std::to_string(port()); }

std::size_t LoopbackTlsServer::Connections() const { return connections_; }

// The order matters: relays_ has no lock, and the accepting thread appends to it, so that thread
// is joined before the relays are walked. The plain server stops last because the relays talk to
// it. A second call finds no joinable thread and an empty list.
void LoopbackTlsServer::Stop() {
  wake_.Wake();
  if (thread_.joinable()) thread_.join();
  for (std::thread& relay : relays_) relay.join();
  relays_.clear();
  listener_.Close();
  http_.Stop();
}

void LoopbackTlsServer::Serve() {
  // OpenSSL writes with plain write(): a client that has hung up must give
  // EPIPE here, not a SIGPIPE that ends the whole test process.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  // Relay threads are started from this one and inherit its signal mask, so their OpenSSL writes
  // are covered too.
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  for (;;) {
    pollfd fds[2] = {{listener_.fd(), POLLIN, 0}, {wake_.fd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    const int client = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    SetIoTimeout(client);
    SendWithoutDelay(client);
    ++connections_;
    // A finished relay's thread object stays in the list until Stop joins it.
    relays_.emplace_back([this, client] {
      Relay(client);
      ::close(client);
    });
  }
}

void LoopbackTlsServer::Relay(int client) {
  pollfd stop{wake_.fd(), POLLIN, 0};
  const auto delay = handshakeDelay_.load();
  // Polling the wake pipe serves as a sleep that Stop can cut short: 0 means the whole delay
  // passed, and any other result drops the connection before its handshake.
  if (delay.count() > 0 && ::poll(&stop, 1, static_cast<int>(delay.count())) != 0) return;
  // SSL_set_fd leaves the socket with the caller, so the session is freed when Relay returns and
  // Serve's lambda closes the client after that.
  std::unique_ptr<SSL, SslFree> ssl(SSL_new(context_->ctx));
  // A client that refuses the certificate ends the handshake here.
  if (!ssl || SSL_set_fd(ssl.get(), client) != 1 || SSL_accept(ssl.get()) != 1) {
    ERR_clear_error();
    return;
  }
  // The plain server is contacted only after the handshake succeeds, so a failed one does not
  // appear among its connections.
  const int backend = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in target = LoopbackAddress(http_.port());
  if (backend < 0 || ::connect(backend, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    if (backend >= 0) ::close(backend);
    return;
  }
  SetIoTimeout(backend);
  SendWithoutDelay(backend);
  char buffer[16 * 1024];
  for (bool open = true; open;) {
    // Bytes already decrypted wait inside the session, not on the socket.
    if (SSL_pending(ssl.get()) == 0) {
      pollfd fds[3] = {{client, POLLIN, 0}, {backend, POLLIN, 0}, {wake_.fd(), POLLIN, 0}};
      if (::poll(fds, 3, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[2].revents != 0) break;
      // A hang-up also lands here: recv hands over the bytes still queued and then returns 0,
      // which ends the loop.
      if (fds[1].revents != 0) {
        const ssize_t got = ::recv(backend, buffer, sizeof buffer, 0);
        open = got > 0 && SSL_write(ssl.get(), buffer, static_cast<int>(got)) == static_cast<int>(got);
        continue;
      }
      if (fds[0].revents == 0) continue;
    }
    // Readiness only means that some bytes have come, so this may block for the rest of a TLS
    // record, with each socket read bounded by the receive timeout. A client that closes its
    // sending side ends the relay even if a reply is still due.
    const int got = SSL_read(ssl.get(), buffer, sizeof buffer);
    open = got > 0 && WriteAll(backend, buffer, static_cast<std::size_t>(got));
  }
  // The plain server's reply has been relayed, or one side has gone.
  SSL_shutdown(ssl.get());
  ERR_clear_error();
  ::close(backend);
}

}  // namespace testing_support
