// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own modules: libraries in a folder beside the program,
// loaded when a command first needs them, so that what they pull in (libcurl,
// Qt Charts) stays out of the program's start. A module stays loaded unless
// its user unloads it (UnloadModule).

#include <functional>
#include <string>

#include "platform/module/ModuleCheck.h"

namespace platform {

// `fileName` ("modules/tarvelo-http.so") in the folder of the running
// executable, wherever it was started from (a program path that a test
// names moves the data, not the modules); the bare name when the
// executable's path cannot be read.
std::string ModuleBesideProgram(const std::string& fileName);

// The object that the module at `path` exports as `symbol`, loading the
// module first when this process has not loaded it from that path yet, and
// only when it passes OpenJudgedModule by `judge`; what is loaded is the
// file that was judged, not whatever the name holds by then. Null when it is
// refused, cannot be loaded or does not export the symbol; `problem` then
// says why, in words for standard error: "the <what> cannot be loaded: <the
// refusal or the loader's reason>" or "<path> is not the <what> module". A
// refused module is reported as a missing one is. `afterJudgement`, when
// given, runs between the judgement and the load.
const void* LoadJudgedModuleEntry(const std::string& path, const ModuleJudge& judge, const char* symbol,
                                  const std::string& what, std::string& problem,
                                  const std::function<void()>& afterJudgement = {});

// Unloads the module loaded from `path` (dlclose) and gives back the memory
// of the libraries its load brought that stay mapped (GiveBackCleanPages);
// the next LoadJudgedModuleEntry judges and loads it anew. For a module none
// of whose code or objects are in use any more; nothing when none is loaded
// from that path.
void UnloadModule(const std::string& path);

// LoadJudgedModuleEntry by ProgramModuleJudge.
const void* LoadModuleEntry(const std::string& path, const char* symbol, const std::string& what, std::string& problem);

}  // namespace platform
