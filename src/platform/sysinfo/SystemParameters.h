// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/types/WinTypes.h"

namespace platform {

constexpr UINT SPI_GETOEMINFO = 258;

// SPI_GETOEMINFO writes the machine's name as wide text with its terminating
// zero into `buffer`, which holds `bufferBytes` bytes; a longer name is cut.
// Any other action, or no room for even the zero, gives FALSE.
BOOL SystemParametersInfoW(UINT action, UINT bufferBytes, void* buffer, UINT flags);

// The machine's name: the firmware's vendor and product ("sys_vendor" and
// "product_name" in `dmiFolder`) joined by a space, whichever of them are
// there, else the kernel's machine name.
std::u16string MachineName(std::string_view dmiFolder);

}  // namespace platform
