// SPDX-License-Identifier: GPL-3.0-or-later
// The exported entry of the history module; everything else in the module
// is hidden, so its calls stay inside it.
#include "ui/history/HistoryModuleEntry.h"

#include <type_traits>

#include "ui/history/HistoryWindow.h"

extern "C" {
__attribute__((visibility("default"))) void tarvelo_open_history(const HistoryChart* chart,
                                                                 const history::HistoryWindowSizing* sizing,
                                                                 QWidget* parent);
void tarvelo_open_history(const HistoryChart* chart, const history::HistoryWindowSizing* sizing, QWidget* parent) {
  if (chart != nullptr)
    history::OpenHistoryWindow(*chart, parent, sizing != nullptr ? *sizing : history::HistoryWindowSizing{});
}
}

// The entry keeps the type the loader casts it to.
static_assert(std::is_same_v<decltype(&tarvelo_open_history), history::OpenHistoryWindowFunction>);
