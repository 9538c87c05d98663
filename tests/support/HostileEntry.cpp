// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HostileEntry.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace testing_support {

namespace {

// Creates filesystem entries that a reader of plain files must cope with. MakeHostileEntry picks a
// helper by kind; a helper returns an empty string when the entry stands, or else a reason that
// goes back to the test. Failed builds that reason from errno, so it has to run right after the
// call that failed. For a link to a FIFO, folder or socket the target is made first, and the link
// only if that worked.
std::string Failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0 ? "" : Failed("mkfifo"); }

std::string MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0 ? "" : Failed("mkdir"); }

// The socket file stays when its descriptor closes.
std::string MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a short fixed array that must hold the final zero too, hence >= here and size() +
  // 1 in the copy. With Linux's 108 bytes, a path of 107 fits and one of 108 is refused.
  if (path.size() >= sizeof address.sun_path) return "socket path too long: " + path;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Failed("socket");
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  // The reason is taken before the close, which could change errno.
  std::string why = bound == 0 ? "" : Failed("bind");
  ::close(fd);
  return why;
}

std::string MakeDevice(const std::string& path) {
  if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0) return "";
  return Failed("mknod (making a device node needs CAP_MKNOD)");
}

std::string MakeLink(const std::string& target, const std::string& path) {
  // symlink does not look at its target, so a link to nothing would count as done.
  return ::symlink(target.c_str(), path.c_str()) == 0 ? "" : Failed("symlink");
}

std::string MakeSparse(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Failed("open");
  // Extending the file this way leaves a hole: it reports 1,073,741,824 bytes but takes up almost
  // no disk space.
  const int cut = ::ftruncate(fd, off_t{1} << 30);
  std::string why = cut == 0 ? "" : Failed("ftruncate");
  ::close(fd);
  return why;
}

std::string MakeUnreadable(const std::string& path, const std::string& content) {
  // Checked before anything is written, so a skipped test leaves no file behind.
  if (::geteuid() == 0) return "root reads a file of mode 000";
  // The content is written first, while the mode still allows it. It is sound, so that only the
  // mode can make a read fail.
  std::ofstream(path, std::ios::binary) << content;
  return ::chmod(path.c_str(), 0) == 0 ? "" : Failed("chmod");
}

}  // namespace

const std::vector<Hostile>& AllHostileEntries() {
  // A new kind has to be added to this list by hand; a kind left out is simply not tested by a
  // loop over the list.
  static const std::vector<Hostile> all = {Hostile::Fifo,         Hostile::Folder,       Hostile::Socket,
                                           Hostile::Device,       Hostile::LinkToFifo,   Hostile::LinkToFolder,
                                           Hostile::LinkToSocket, Hostile::LinkToDevice, Hostile::SparseOversize,
                                           Hostile::Unreadable};
  return all;
}

const char* HostileName(Hostile kind) {
  switch (kind) {
    case Hostile::Fifo: return "fifo";
    case Hostile::Folder: return "folder";
    case Hostile::Socket: return "socket";
    case Hostile::Device: return "device";
    case Hostile::LinkToFifo: return "linkToFifo";
    case Hostile::LinkToFolder: return "linkToFolder";
    case Hostile::LinkToSocket: return "linkToSocket";
    case Hostile::LinkToDevice: return "linkToDevice";
    case Hostile::SparseOversize: return "sparseOversize";
    case Hostile::Unreadable: return "unreadable";
  }
  return "unknown";
}

std::string MakeHostileEntry(Hostile kind, const std::string& path, const std::string& spareFolder,
                             const std::string& soundContent) {
  // The link kinds that make a target share this one name. A second one in the same spare folder
  // fails because the name exists, so each needs a fresh folder.
  const std::string target = spareFolder + "/target";
  switch (kind) {
    case Hostile::Fifo: return MakeFifo(path);
    case Hostile::Folder: return MakeFolder(path);
    case Hostile::Socket: return MakeSocket(path);
    case Hostile::Device: return MakeDevice(path);
    case Hostile::LinkToFifo: {
      const std::string why = MakeFifo(target);
      return why.empty() ? MakeLink(target, path) : why;
    }
    case Hostile::LinkToFolder: {
      const std::string why = MakeFolder(target);
      return why.empty() ? MakeLink(target, path) : why;
    }
    case Hostile::LinkToSocket: {
      const std::string why = MakeSocket(target);
      return why.empty() ? MakeLink(target, path) : why;
    }
    // Uses the system's own node, so unlike Hostile::Device it needs no right to make one.
    case Hostile::LinkToDevice: return MakeLink("/dev/zero", path);
    case Hostile::SparseOversize: return MakeSparse(path);
    case Hostile::Unreadable: return MakeUnreadable(path, soundContent);
  }
  // Reached only by a value outside the enumeration.
  return "unknown kind";
}

}  // namespace testing_support
