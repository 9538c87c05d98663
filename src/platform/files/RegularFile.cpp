// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/RegularFile.h"

#include "platform/files/FileAccess.h"

namespace platform {

// Checks the size against the limit before allocating, then reads once.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t largest) {
  auto file = ReadableFile::OpenNative(path);
  if (!file || file->Size() > largest) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
  // Cuts the string to the count Read gave, which may be smaller.
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace platform
