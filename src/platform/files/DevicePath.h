// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The program builds its paths as the device did: a folder and a name joined
// by one backslash. At the boundary to Linux every backslash becomes a slash
// and the text becomes UTF-8, so a folder written with either separator works.
std::string ToNativePath(std::u16string_view devicePath);

// The reverse: a Linux path in the device's form, every '/' written as '\'.
std::u16string ToDevicePath(std::string_view nativePath);

// The folder of a Linux path: all before its last '/'; "/" for a name in the
// root, "." for a bare name.
std::string FolderOf(const std::string& nativePath);

}  // namespace platform
