// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/files/FileOperations.h"

namespace platform {

// Replaces the whole content of a file so that it holds either its previous
// bytes or all of the new ones, whatever fails and whenever the process dies:
// the bytes go to a new file beside it (mode 0644 before the umask), are
// flushed to the disk and the new file is renamed over the old one. On
// failure the old file is untouched, the new one is removed and the result is
// false. The file is created when it did not exist.
bool ReplaceFileContents(std::u16string_view devicePath, std::string_view bytes,
                         FileOperations& operations = SystemFileOperations());

}  // namespace platform
