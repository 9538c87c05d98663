// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/files/FileOperations.h"

namespace platform {

enum class StoreResult {
  Stored,
  NotCreated,  // the new file could not be made beside the old one: nothing was written
  Failed,      // writing, flushing or renaming the new file failed
};

// Replaces the whole content of a file so that it holds either its previous
// bytes or all of the new ones, whatever fails and whenever the process dies:
// the bytes go to a new file beside it (mode 0644 before the umask, an
// unpredictable name, TemporaryFiles.h), are flushed to the disk and the new
// file is renamed over the old one. On failure the old file is untouched and
// the new one is removed. The file is created when it did not exist. Stale
// temporary files of earlier writers that were killed are removed first.
StoreResult ReplaceFileContents(std::u16string_view devicePath, std::string_view bytes,
                                FileOperations& operations = SystemFileOperations());

}  // namespace platform
