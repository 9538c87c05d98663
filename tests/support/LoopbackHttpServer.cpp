// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

// Plays scripted HTTP replies, good and broken, to a client on the loopback address. One thread
// accepts connections in Serve; ServeConnection calls HandleRequest until it returns false and
// then closes the descriptor. HandleRequest reads and records a request head, wakes waiting tests,
// takes a reply from NextReply and sends it with its pauses, cuts and endings. mutex_ guards the
// scripts and records shared with the test's threads, and wake_ ends the waits when Stop is
// called. UnansweredListener is the opposite case, a port where connections hang.
constexpr std::size_t kMaxRequestHead = 64 * 1024;
constexpr std::size_t kFillerBlock = 64 * 1024;
// After the reply, how long the client may take to read it and hang up.
constexpr int kLingerMs = 2000;

// Header names compare without regard to case. The casts matter because tolower is undefined for a
// negative char.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

RecordedRequest ParseHead(std::string_view head) {
  RecordedRequest request;
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  // The target is what lies between the first and the last space, so "GET /a b HTTP/1.1" gives "/a
  // b". With fewer than two spaces all three fields stay empty.
  const auto firstSpace = requestLine.find(' ');
  const auto lastSpace = requestLine.rfind(' ');
  if (firstSpace != std::string_view::npos && lastSpace > firstSpace) {
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    request.version = requestLine.substr(lastSpace + 1);
  }
  while (lineEnd != std::string_view::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string_view line =
        head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
    const auto colon = line.find(':');
    // A line without a colon is passed over; lineEnd has already moved on, so the loop still ends.
    if (colon == std::string_view::npos) continue;
    request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  }
  return request;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // When a header is repeated, the first one wins.
    if (SameName(key, name)) return value;
  }
  return std::nullopt;
}

// The thread may run Serve at once, so thread_ has to be declared after the members that Serve
// uses.
LoopbackHttpServer::LoopbackHttpServer(std::uint16_t preferredPort)
    : listener_(16, preferredPort), thread_([this] { Serve(); }) {}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Stop() {
  // Must come before the joins: the threads sit in poll without a time limit and would never end
  // otherwise.
  wake_.Wake();
  // The joinable test lets the destructor call Stop again after a test has done so.
  if (thread_.joinable()) thread_.join();
  // The accepting thread has ended: no connection thread is added any more.
  for (std::thread& connection : connectionThreads_) connection.join();
  connectionThreads_.clear();
  // Closed last, because the accepting thread polls this descriptor until it ends.
  listener_.Close();
}

std::string LoopbackHttpServer::Authority() const { return "127.0.0.1:" + std::to_string(port()); }

void LoopbackHttpServer::Enqueue(ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(reply));
}

void LoopbackHttpServer::SetDefaultReply(ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  defaultReply_ = std::move(reply);
}

void LoopbackHttpServer::SetReplyFor(const std::string& target, ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  byTarget_.insert_or_assign(target, std::move(reply));
}

void LoopbackHttpServer::KeepConnectionsAlive() {
  std::lock_guard lock(mutex_);
  // Serve reads this flag when it accepts a connection, so set it before the client connects. A
  // connection accepted earlier stays on the accepting thread.
  keepAlive_ = true;
}

std::size_t LoopbackHttpServer::Connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  // A copy, since the server may add requests as soon as the lock is released.
  return requests_;
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds bound) const {
  std::unique_lock lock(mutex_);
  // Returns at once if enough requests are already recorded, and false if the bound passes first.
  return requestSeen_.wait_for(lock, bound, [&] { return requests_.size() >= count; });
}

ScriptedReply LoopbackHttpServer::NextReply(const std::string& target) {
  std::lock_guard lock(mutex_);
  // A reply set for the target goes first and is not used up. Queued replies are used once each,
  // in order, then the default applies; a request nobody scripted gets status 500, so that it
  // stands out.
  if (const auto found = byTarget_.find(target); found != byTarget_.end()) return found->second;
  if (!queue_.empty()) {
    ScriptedReply reply = std::move(queue_.front());
    queue_.pop_front();
    return reply;
  }
  if (defaultReply_) return *defaultReply_;
  ScriptedReply unscripted = ScriptedReply::Ok("unscripted request");
  unscripted.status = 500;
  unscripted.reason = "Unscripted";
  return unscripted;
}

LoopbackHttpServer::Wait LoopbackHttpServer::WaitFor(int fd, short events, int timeoutMs) const {
  pollfd fds[2] = {{fd, events, 0}, {wake_.fd(), POLLIN, 0}};
  for (;;) {
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    // The wake-up is looked at before fd, so stopping wins even when data is waiting. A failed
    // poll counts as stopped too.
    if (ready < 0 || fds[1].revents != 0) return Wait::Stopped;
    // Ready can also mean an error or a hang-up, which poll reports unasked; the recv or send that
    // follows finds out.
    return ready == 0 ? Wait::TimedOut : Wait::Ready;
  }
}

bool LoopbackHttpServer::Pause(std::chrono::milliseconds pause) const {
  if (pause.count() <= 0) return true;
  pollfd wake{wake_.fd(), POLLIN, 0};
  const auto until = std::chrono::steady_clock::now() + pause;
  for (;;) {
    // The rest is worked out anew each time round, so a signal does not lengthen the pause. It is
    // cut to whole milliseconds: with 0.9 ms left the pause is over.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    const int ready = ::poll(&wake, 1, static_cast<int>(left.count()));
    if (ready > 0) return false;
  }
}

bool LoopbackHttpServer::SendAll(int fd, std::string_view bytes) const {
  while (!bytes.empty()) {
    if (WaitFor(fd, POLLOUT) != Wait::Ready) return false;
    // MSG_NOSIGNAL turns a vanished client into an error instead of a SIGPIPE that would end the
    // test program. MSG_DONTWAIT keeps the waiting in WaitFor, where Stop can interrupt it.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void LoopbackHttpServer::Serve() {
  for (;;) {
    if (WaitFor(listener_.fd(), POLLIN) != Wait::Ready) return;
    const int fd = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    SendWithoutDelay(fd);
    bool concurrent = false;
    {
      std::lock_guard lock(mutex_);
      ++connections_;
      concurrent = keepAlive_;
    }
    if (concurrent) {
      // A kept connection may sit idle between requests, and on this thread it would hold up the
      // next client. Without keep-alive, connections are served one after another.
      connectionThreads_.emplace_back([this, fd] { ServeConnection(fd); });
    } else {
      ServeConnection(fd);
    }
  }
}

void LoopbackHttpServer::ServeConnection(int fd) {
  while (HandleRequest(fd)) {
  }
  ::close(fd);
}

bool LoopbackHttpServer::HandleRequest(int fd) {
  std::string head;
  char buffer[4096];
  // A client that speaks no HTTP (a TLS handshake begins with 0x16) is
  // answered at once, as a real server answers a request it cannot read.
  const auto speaksHttp = [&head] { return head.empty() || (head[0] >= 'A' && head[0] <= 'Z'); };
  while (head.find("\r\n\r\n") == std::string::npos && speaksHttp()) {
    // The size is tested before each read, so the head can pass the limit by at most one buffer,
    // 4096 bytes.
    if (head.size() > kMaxRequestHead || WaitFor(fd, POLLIN) != Wait::Ready) return false;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return false;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  // Bytes after the blank line are dropped, so a client must wait for each reply before it sends
  // the next request. A client that speaks no HTTP has no blank line; what it sent is still
  // recorded as a request.
  const RecordedRequest asked = ParseHead(head.substr(0, head.find("\r\n\r\n")));
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(asked);
  }
  requestSeen_.notify_all();

  const ScriptedReply reply = NextReply(asked.target);
  bool keepAlive = false;
  {
    std::lock_guard lock(mutex_);
    // The connection can go on only if the client can tell where the body ends, by its length or
    // its last chunk. A raw head may say anything, so it rules this out.
    keepAlive = keepAlive_ && reply.ending == ScriptedReply::Ending::Complete && !reply.rawHead &&
                (reply.announceLength || reply.chunked);
  }
  if (!Pause(reply.delayBeforeReply)) return false;
  if (reply.ending == ScriptedReply::Ending::CloseAtOnce) return false;
  if (reply.ending == ScriptedReply::Ending::NeverAnswer) {
    // Hold the connection, reading whatever comes, until the client gives up.
    while (WaitFor(fd, POLLIN) == Wait::Ready) {
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return false;
    }
    return false;
  }

  const std::uint64_t total = reply.body.size() + reply.fillerBytes;
  std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
  for (const auto& [name, value] : reply.headers) response.append(name).append(": ").append(value).append("\r\n");
  if (reply.chunked) {
    response += "Transfer-Encoding: chunked\r\n";
  } else if (reply.announceLength) {
    // The full length is announced even when the body will be cut, which is how the client can
    // notice the loss.
    response += "Content-Length: " + std::to_string(total) + "\r\n";
  }
  response += keepAlive ? "\r\n" : "Connection: close\r\n\r\n";
  if (!SendAll(fd, reply.rawHead ? *reply.rawHead : response)) return false;

  const bool endsEarly =
      reply.ending == ScriptedReply::Ending::CloseMidBody || reply.ending == ScriptedReply::Ending::ResetMidBody;
  // Without endBodyAfter half is sent: of a 10-byte body announced as 10, 5 bytes go out.
  const std::uint64_t toSend = endsEarly ? std::min(total, reply.endBodyAfter.value_or(total / 2)) : total;
  auto sendPiece = [&](std::string_view piece) {
    if (!reply.chunked) return SendAll(fd, piece);
    char size[24];
    // The size is in hexadecimal: a filler block of 65,536 bytes is announced as 10000. A piece
    // must not be empty, because size 0 ends a chunked body; both loops below keep to that.
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    return SendAll(fd, size) && SendAll(fd, piece) && SendAll(fd, "\r\n");
  };
  std::uint64_t sent = 0;
  std::size_t pieceStart = 0;
  std::vector<std::size_t> cuts = reply.cutBodyAt;
  // The body's end serves as the last cut, so what follows the scripted cuts is sent too.
  cuts.push_back(reply.body.size());
  for (std::size_t cut : cuts) {
    // With a 10-byte body, cuts at 4 and 20 and 7 bytes to send, the pieces are 0 to 4 and 4 to 7;
    // the final cut at 10 also becomes 7 and is skipped.
    cut = std::min<std::size_t>({cut, reply.body.size(), static_cast<std::size_t>(toSend)});
    if (cut <= pieceStart) continue;
    if (pieceStart > 0 && !Pause(reply.pauseBetweenPieces)) return false;
    if (!sendPiece(std::string_view(reply.body).substr(pieceStart, cut - pieceStart))) return false;
    sent += cut - pieceStart;
    pieceStart = cut;
  }
  // One block is sent again and again, so a huge body takes little memory.
  const std::string filler(kFillerBlock, 'x');
  while (sent < toSend) {
    const auto block = static_cast<std::size_t>(std::min<std::uint64_t>(kFillerBlock, toSend - sent));
    if (!sendPiece(std::string_view(filler).substr(0, block))) return false;
    sent += block;
  }
  if (reply.ending == ScriptedReply::Ending::ResetMidBody) {
    // A zero linger time makes the close send a reset.
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    return false;
  }
  // The zero-size chunk marks the end. A body that ends early goes without it, so the client sees
  // it as unfinished.
  if (reply.chunked && !endsEarly && !SendAll(fd, "0\r\n\r\n")) return false;
  if (keepAlive) return true;

  // Let the client read everything before the connection goes away.
  ::shutdown(fd, SHUT_WR);
  // Closing with unread input would make the kernel send a reset, which can cost the client the
  // end of the reply. So input is read away until the client hangs up or stays silent for
  // kLingerMs.
  while (WaitFor(fd, POLLIN, kLingerMs) == Wait::Ready) {
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return false;
  }
  return false;
}

// The listener is a temporary that goes when this statement ends. Nothing reserves the port after
// that, so use the number soon.
std::uint16_t UnusedLoopbackPort() { return LoopbackListener(1).port(); }

// A backlog of 0 leaves room for one connection; the rest only wait.
UnansweredListener::UnansweredListener() : listener_(0) {
  const sockaddr_in target = LoopbackAddress(listener_.port());
  for (int i = 0; i < 3; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) continue;
    (void)::connect(fd, reinterpret_cast<const sockaddr*>(&target),
                    sizeof target);  // non-blocking: it waits unanswered
    // Kept open so that these connections go on filling the queue until the destructor closes
    // them.
    fillers_.push_back(fd);
  }
}

UnansweredListener::~UnansweredListener() {
  for (int fd : fillers_) ::close(fd);
}

std::string UnansweredListener::Authority() const { return "127.0.0.1:" + std::to_string(listener_.port()); }

}  // namespace testing_support
