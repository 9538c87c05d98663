// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ExactAmounts.h"

#include <utility>

namespace {

// Holds one slot for each of fields 1 to 3, which a new note overwrites and a forget empties; with
// any other field number nothing is stored or found.
bool IsColumn(int k) { return k >= 1 && k <= 3; }

std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }

}  // namespace

void ExactAmounts::Note(int k, std::u16string text, double amount) {
  if (IsColumn(k)) m_written[Index(k)] = Written{std::move(text), amount};
}

void ExactAmounts::Forget(int k) {
  if (IsColumn(k)) m_written[Index(k)].reset();
}

std::optional<double> ExactAmounts::Behind(int k, std::u16string_view shown) const {
  if (!IsColumn(k)) return std::nullopt;
  const auto& written = m_written[Index(k)];
  // Compared character for character, so a shown "1.0" does not match a noted "1".
  if (!written || written->text != shown) return std::nullopt;
  return written->amount;
}
