// SPDX-License-Identifier: GPL-3.0-or-later
// The "History" command: the rates of the last 90 days for the three chosen
// currencies, drawn by the history window's module, which is loaded the
// first time the command needs it (Qt Charts stays out of the start).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/CurrencyTable.h"
#include "data/HistoryWindowSize.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/module/ModuleLoader.h"
#include "platform/types/PlatformServices.h"
#include "ui/CConverterDlg.h"
#include "ui/history/HistoryModuleEntry.h"
#include "update/HistoryChart.h"
#include "update/HistoryFetch.h"

namespace {

using history::OpenHistoryWindowFunction;

std::string HistoryModulePath() {
  if (const auto& named = platform::InstalledServices().historyModulePath) return *named;
  return platform::ModuleBesideProgram(history::kHistoryModuleFileName);
}

// The module's entry; null after standard error has said why it cannot be
// had, and tried again at the next command. The loader opens a module once:
// asking again finds the one already loaded.
OpenHistoryWindowFunction HistoryWindowEntry() {
  const std::string path = HistoryModulePath();
  std::string problem;
  const void* entry = platform::LoadModuleEntry(path, history::kHistoryModuleSymbol, "history window", problem);
  if (entry == nullptr) {
    platform::TellStandardError({problem});
    return nullptr;
  }
  // The symbol is the function itself; POSIX lets its address pass as a void*.
  return reinterpret_cast<OpenHistoryWindowFunction>(const_cast<void*>(entry));
}

// The window's size as the user leaves it, for its next opening.
void KeepHistorySize(int width, int height) { SaveHistoryWindowSize({width, height}); }

}  // namespace

void CConverterDlg::OnHistoryCommand() {
  // Without its window there is nothing to download the history for.
  const OpenHistoryWindowFunction open = HistoryWindowEntry();
  if (open == nullptr) {
    MessageBox(tr("The history cannot be shown: its window is not installed.").toStdU16String(), MB_OK);
    return;
  }
  const ui::AutomaticUpdate::Command command(m_autoUpdate);
  const std::optional<RateHistories> history = ObtainHistory(m_updater, std::chrono::system_clock::now());
  if (!history) return;
  // The user's own rates have no history, whatever their code.
  std::vector<std::u16string> own;
  for (int k = 1; k <= 3; ++k) {
    if (g_currencyTable.IsOwnCode(CodeLabel(k).GetWindowText())) own.push_back(CodeLabel(k).GetWindowText());
  }
  const HistoryChart chart = BuildHistoryChart(history->reference, history->weekly, CodeLabel(1).GetWindowText(),
                                               CodeLabel(2).GetWindowText(), CodeLabel(3).GetWindowText(), own);
  const std::optional<WindowSize> kept = LoadHistoryWindowSize();
  const history::HistoryWindowSizing sizing{kept ? kept->width : 0, kept ? kept->height : 0, &KeepHistorySize};
  open(&chart, &sizing, widget());
}
