// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the update benchmarks share: a data folder holding the shipped list,
// a loopback server that serves it as the update host, a connection manager
// whose connection is up, and a dialog that answers every box and draws
// nothing.

#include <string>

#include "data/ServicesScope.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/qt/QtBlockingWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"
#include "support/TestConverterView.h"
#include "update/RateUpdateUi.h"

namespace bench {

std::string FileContent(const char* path);

// A dialog that answers every box with OK or No and draws nothing.
class SilentDialog final : public RateUpdateUi {
 public:
  int MessageBox(const std::u16string&, UINT style) override;
  void ShowFailure(const std::u16string&, const std::u16string&) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void ShowLastUpdate() override;
  void EndDialogCancel() override {}
  ConverterView& CurrencyView() override { return view; }
  platform::BlockingWait& Waiting() override { return wait; }
  testing_support::TestConverterView view;
  platform::QtBlockingWait wait{nullptr, QStringLiteral("Tarvelo")};
};

class UpdateSetting {
 public:
  explicit UpdateSetting(const char* shippedList);

  ServicesScope services;  // a fresh process; the manager below installs itself over it
  const std::string body;
  testing_support::TempDir dir;
  testing_support::LoopbackHttpServer server;
  doubles::ScriptedConnectionManager manager;
  SilentDialog dialog;
};

}  // namespace bench
