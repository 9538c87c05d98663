// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/SystemParameters.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/text/Utf.h"

namespace platform {

namespace {

// Answers the query for the machine's name from the firmware's text files. MachineName reads and
// trims vendor and product, falls back to uname when both are empty, and converts the result to
// UTF-16; SystemParametersInfoW then cuts it to the caller's buffer. A file that cannot be opened
// counts as empty text, so a missing one is not an error.
constexpr std::string_view kDmiFolder = "/sys/class/dmi/id";

// sysfs ends each value with a line break; firmware often pads with blanks.
std::string ReadTrimmed(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text = text.substr(0, std::min<std::size_t>(text.size(), 256));
  }
  const auto blank = [](unsigned char c) { return c <= 0x20 || c == 0x7F; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  // base() of the reverse search is one past the last non-blank character. In all-blank text first
  // is the end and last the beginning, so the test below gives an empty string.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::u16string MachineName(std::string_view dmiFolder) {
  const std::string folder(dmiFolder);
  const std::string vendor = ReadTrimmed(folder + "/sys_vendor");
  const std::string product = ReadTrimmed(folder + "/product_name");
  std::string name = vendor;
  if (!vendor.empty() && !product.empty()) name += ' ';
  name += product;
  if (name.empty()) {
    struct utsname system {};
    if (::uname(&system) == 0) name = system.machine;
  }
  return FromUtf8(name);
}

BOOL SystemParametersInfoW(UINT action, UINT bufferBytes, void* buffer, UINT /*flags*/) {
  // Counts whole UTF-16 units, the closing zero included: 7 bytes hold 3 units, so two units of
  // the name and the zero.
  const std::size_t capacity = bufferBytes / sizeof(char16_t);
  if (action != SPI_GETOEMINFO || buffer == nullptr || capacity == 0) return FALSE;
  const std::u16string name = MachineName(kDmiFolder);
  const std::size_t length = std::min(name.size(), capacity - 1);
  auto* out = static_cast<char16_t*>(buffer);
  std::copy_n(name.data(), length, out);
  out[length] = u'\0';
  return TRUE;
}

}  // namespace platform
