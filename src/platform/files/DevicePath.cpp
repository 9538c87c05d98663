// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/DevicePath.h"

#include <algorithm>

#include "platform/text/Utf.h"

namespace platform {

std::string ToNativePath(std::u16string_view devicePath) {
  std::string native = ToUtf8(devicePath);
  // Safe after the conversion: in UTF-8 the byte of a backslash never occurs inside a longer
  // character.
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::u16string ToDevicePath(std::string_view nativePath) {
  std::u16string device = FromUtf8(nativePath);
  std::replace(device.begin(), device.end(), u'/', u'\\');
  return device;
}

std::string FolderOf(const std::string& nativePath) {
  const auto slash = nativePath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // "/a/b" gives "/a". For "/a" the text before the slash is empty, so the root is named outright.
  return slash == 0 ? "/" : nativePath.substr(0, slash);
}

}  // namespace platform
