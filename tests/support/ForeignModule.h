// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that stand where the program looks for a module but are not the
// module built with it. Each must be refused before the loader sees it.

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

enum class ForeignModule {
  Truncated,   // the built module cut to a third: mapped, it dies of SIGBUS
  OtherBuild,  // the same size, one byte changed: another build's module
  Planted,     // a library whose constructor leaves TARVELO_PLANTED_MARK, in a
               // folder anyone may write (and, for root, owned by nobody)
};

const std::vector<ForeignModule>& AllForeignModules();
const char* ForeignModuleName(ForeignModule kind);
inline void PrintTo(ForeignModule kind, std::ostream* os) { *os << ForeignModuleName(kind); }

// Writes `kind` of the built module `builtModule` to <folder>/modules/ under
// the built module's file name and returns its path.
std::string PlaceForeignModule(ForeignModule kind, const std::string& builtModule, const std::string& folder);

}  // namespace testing_support
