// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/UpdateCommand.h"

#include <cstdio>
#include <string>

#include "conversion/DetachedView.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/text/Utf.h"
#include "update/CRateUpdater.h"

namespace ui {

namespace {

// The work runs on the caller's thread: nobody is there to cancel it.
class InlineWait final : public platform::BlockingWait {
 public:
  void BeginCommand() override {}
  void EndCommand() override {}
  void Run(Stage, const std::function<void()>& work, const std::function<void()>&) override { work(); }
  void Report(std::uint64_t) override {}
};

// The update's side of a window that is not there: a question is answered
// as a user who asked for the update would (yes to the connection, no to
// the product page), a failure is told on standard error, and the success
// notice is left to the command's own line.
class DetachedUpdateUi final : public RateUpdateUi {
 public:
  int MessageBox(const std::u16string& text, UINT style) override {
    // The only question after the success notice is the product page's.
    if ((style & MB_YESNO) != 0) return updated_ ? IDNO : IDYES;
    if ((style & MB_ICONINFORMATION) != 0) {
      updated_ = true;
    } else {
      platform::TellStandardError({platform::ToUtf8(text)});
    }
    return IDOK;
  }
  // The reasons of the detail went to standard error as they came, a line each.
  void ShowFailure(const std::u16string& text, const std::u16string&) override {
    platform::TellStandardError({platform::ToUtf8(text)});
  }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void ShowLastUpdate() override {}
  void EndDialogCancel() override {}
  ConverterView& CurrencyView() override { return view_; }
  platform::BlockingWait& Waiting() override { return wait_; }

 private:
  bool updated_ = false;
  DetachedView view_;
  InlineWait wait_;
};

}  // namespace

int RunUpdateCommand() {
  InitDataPaths();
  DetachedUpdateUi ui;
  CRateUpdater updater(ui);
  if (!updater.UpdateRates()) {
    std::fputs("No currency list was stored.\n", stdout);
    return 1;
  }
  LoadCurrentFile();
  std::string line = "Stored the rates of " + platform::ToUtf8(ReadFileHeader()) + " for " +
                     std::to_string(g_currencyTable.codes().size()) + " currencies";
  const auto& unusable = updater.UnusableSources();
  for (std::size_t i = 0; i < unusable.size(); ++i) {
    line += (i == 0 ? "; kept from the list before in place of " : " and ") + unusable[i];
  }
  std::fputs((line + ".\n").c_str(), stdout);
  return 0;
}

}  // namespace ui
