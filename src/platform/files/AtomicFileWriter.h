// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way this code base replaces a file: the program's currency list,
// its rate history and the list the feed tool publishes. The content is either all old or all new,
// whatever fails and whenever the process dies: the bytes go to a new file
// beside the target (the usual mode of a new file, 0666 less the umask; an
// unpredictable name, TemporaryFiles.h), are flushed to the disk and the new
// file is renamed over the target. On failure the target is untouched and the
// new file is removed. The target is created when it did not exist. Stale
// temporary files of earlier writers that were killed are removed first.
//
// Only a regular file is replaced: a folder, a pipe, a socket or a device at
// the name is refused before anything is written (as root, replacing
// /dev/full would swap the device for a plain file).

#include <chrono>
#include <string>
#include <string_view>

#include "platform/files/FileOperations.h"

namespace platform {

// What a symbolic link at the target's name stands for.
enum class LinkRule {
  // The link is a name in the folder like any other and is replaced by the
  // new file; nothing outside the folder is written. A link whose file is not
  // regular, or that leads nowhere, is replaced just the same.
  ReplaceTheLink,
  // The link stays and the regular file it leads to is replaced, in that
  // file's own folder; a link that leads nowhere is replaced.
  FollowTheLink,
};

// Where a replacement stopped.
enum class ReplaceStep {
  None,        // it did not: the new content is in place
  Inspect,     // what has the name could not be looked at
  NotRegular,  // the name is taken by something other than a regular file
  Create,      // the new file could not be made beside the target
  Write,
  Sync,
  Close,
  Rename,
  Busy,  // another program stored into the folder past the wait: nothing was written
};

struct ReplaceOutcome {
  ReplaceStep failed = ReplaceStep::None;
  int error = 0;       // errno of the failed step
  std::string target;  // the file replaced, or to be: a followed link's file
};

// Replaces the file at the Linux path `path` with `bytes`.
ReplaceOutcome ReplaceNativeFile(const std::string& path, std::string_view bytes, LinkRule links,
                                 FileOperations& operations = SystemFileOperations());

// Why a replacement of `path` failed, in words ("<target>: cannot write: No
// space left on device"); "" when it did not.
std::string ReplaceFailure(const std::string& path, const ReplaceOutcome& outcome);

// ---- the program's store

// How long a store waits for another program's store into the same folder.
inline constexpr std::chrono::milliseconds kStoreLockWait{2000};

// Replaces the program's file at `devicePath` (through the program folder,
// ProgramFolder.h), holding the folder written locked (flock on the folder
// itself, so that nothing is left in it) against other programs' stores. A symbolic link there is replaced, not
// followed: whoever may put a link into a data folder (one on a shared card, say) cannot steer the download onto
// another file of the user's, and the readers, which open the name, read the new list all the same.
ReplaceOutcome ReplaceProgramFile(std::u16string_view devicePath, std::string_view bytes,
                                  FileOperations& operations = SystemFileOperations());

}  // namespace platform
