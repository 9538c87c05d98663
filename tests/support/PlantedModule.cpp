// SPDX-License-Identifier: GPL-3.0-or-later
// A library that someone else left where the program looks for its modules,
// with the entries of both: its constructor, which the loader would run
// before the program could look at anything, writes the file that
// TARVELO_PLANTED_MARK names. The tests check that the mark never appears.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
  const char* mark = std::getenv("TARVELO_PLANTED_MARK");
  if (mark == nullptr) return;
  if (std::FILE* file = std::fopen(mark, "w")) std::fclose(file);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void tarvelo_open_history(const void*, void*) { LeaveMark(); }
extern "C" __attribute__((visibility("default"))) const int tarvelo_http_module = 0;
