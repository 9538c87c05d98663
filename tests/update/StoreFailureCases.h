// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ways a downloaded file fails to be stored, which "Update" and
// "History" each meet with "Failed to store update." and the reason.

#include <cerrno>

#include "support/FailingFileOperations.h"

namespace update_testing {

struct StoreCase {
  const char* name;
  testing_support::FailingFileOperations files;
  bool missingFolder;  // the current list's path names a folder that does not exist
  const char* reason;  // what standard error's line says
};

// Running as root, as CI does, a folder's mode stops no write: the failing
// step stands for the read-only folder.
inline const StoreCase kStoreCases[] = {
    {"readOnlyFolder",
     testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Create, EACCES), false,
     "cannot create a file in"},
    {"diskFullHalfWay",
     testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Write, ENOSPC, 40), false,
     "cannot write: No space left on device"},
    {"flushFails", testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Sync, EIO),
     false, "cannot flush"},
    {"closeReportsALateError",
     testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Close, EDQUOT), false,
     "cannot close"},
    {"renameFails", testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Rename, EXDEV),
     false, "cannot replace"},
    {"folderDoesNotExist", testing_support::FailingFileOperations(), true, "No such file or directory"},
};

}  // namespace update_testing
