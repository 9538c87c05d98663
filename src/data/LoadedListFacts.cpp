// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LoadedListFacts.h"

#include <array>
#include <utility>

namespace {

// The newest first.
std::array<ListFacts, 2>& Kept() {
  static std::array<ListFacts, 2> kept;
  return kept;
}

}  // namespace

void KeepListFacts(ListFacts facts) {
  auto& kept = Kept();
  // The slot of the same path, else the older one, moves to the front and
  // is replaced.
  if (kept[0].path != facts.path) std::swap(kept[0], kept[1]);
  kept[0] = std::move(facts);
}

const ListFacts* KeptListFacts(std::u16string_view path) {
  for (const ListFacts& facts : Kept()) {
    if (!facts.path.empty() && facts.path == path) return &facts;
  }
  return nullptr;
}
