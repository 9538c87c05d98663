// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz_support {

// Ends the run as a crash, naming the invariant that broke, when the
// condition does not hold; `detail` (when given) is shown below it.
void Require(bool condition, const char* what, std::u16string_view detail = {});

// Points TMPDIR at /dev/shm when that is a writable folder, so that the
// temporary folders of a target live in memory: a target that writes files
// on every input then spends its time in the code, not waiting for the disk.
void PreferMemoryTempFolder();

// True for about one input in `n`, chosen by a hash of the input's bytes, so
// that an input takes the same path whenever it runs again and the fuzzer
// cannot crowd its corpus with inputs that take the slow one.
bool OneInputIn(const std::uint8_t* data, std::size_t size, unsigned n);

}  // namespace fuzz_support
