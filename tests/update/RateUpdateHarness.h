// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every rate update test stands on: a data folder of its own, a real
// HTTP server on 127.0.0.1 as the update host, a scripted connection manager,
// a recording shell, a view of the dialog's columns and a scripted dialog.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ServicesScope.h"
#include "doubles/RecordingShellLauncher.h"
#include "doubles/ScriptedConnectionManager.h"
#include "support/BoundedWait.h"
#include "support/FailingFileOperations.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "support/ScriptedAnswers.h"
#include "support/SynchronousWait.h"
#include "support/TempDir.h"
#include "support/TestConverterView.h"
#include "update/CRateUpdater.h"

namespace update_testing {

// One thing the update did to the dialog.
struct UiEvent {
  enum Kind { Message, BeginWait, EndWait, LastUpdate, EndDialog };
  Kind kind;
  std::u16string text;    // Message: the text; LastUpdate: the label set
  UINT style = 0;         // Message
  std::u16string detail;  // Message: a failure's reasons
  bool operator==(const UiEvent&) const = default;
};
void PrintTo(const UiEvent& event, std::ostream* out);

UiEvent MessageEvent(std::u16string text, UINT style);
// `failure` with the reasons that standard error told, `told` as captured:
// each of its lines that begins with "tarvelo: " and `lead`, without them,
// one a line.
UiEvent FailureTold(const UiEvent& failure, const std::string& told, std::string_view lead);

// What most updates show.
inline const UiEvent kBeginWait{UiEvent::BeginWait, {}, 0, {}};
inline const UiEvent kEndWait{UiEvent::EndWait, {}, 0, {}};
inline const UiEvent kDownloadFailed = MessageEvent(u"Failed to download update.", MB_OK);
inline const UiEvent kConnectFailed = MessageEvent(u"Failed to connect to internet.", MB_OK);
inline const UiEvent kStoreFailed = MessageEvent(u"Failed to store update.", MB_OK);
inline const UiEvent kUpdated = MessageEvent(u"Currency Rates Updated Successfully!", MB_ICONINFORMATION);
// The last-update line for a list dated as ListText dates it.
inline const UiEvent kNewDate{UiEvent::LastUpdate, u"Last Update: 6 July 2026", 0, {}};

using Codes = std::vector<std::u16string>;

inline const UiEvent kConsent = MessageEvent(u"Allow connection to the internet?", MB_YESNO | MB_ICONQUESTION);
// The codes of the view after StartWith(PreviousList()).
inline const Codes kPreviousCodes = {u"USD", u"EUR", u"JPY"};

// The dialog as the update sees it. Questions take the scripted answers in
// order; a question with none left fails the test and answers No, and so
// does an answer that was never asked for.
// ShowLastUpdate does what the dialog's does: it reads the current list's
// header, which replaces fileVersion, and keeps the label text.
class ScriptedDialog final : public RateUpdateUi {
 public:
  explicit ScriptedDialog(ConverterView& view) : view_(view) {}
  ~ScriptedDialog() override = default;
  ScriptedDialog(const ScriptedDialog&) = delete;
  ScriptedDialog& operator=(const ScriptedDialog&) = delete;

  void Answer(int answer) { answers_.Add(answer); }
  const std::vector<UiEvent>& Events() const { return events_; }
  std::vector<UiEvent> Messages() const;

  int MessageBox(const std::u16string& text, UINT style) override;
  void ShowFailure(const std::u16string& text, const std::u16string& detail) override;
  void BeginWaitCursor() override { events_.push_back({UiEvent::BeginWait, {}, 0, {}}); }
  void EndWaitCursor() override { events_.push_back({UiEvent::EndWait, {}, 0, {}}); }
  void ShowLastUpdate() override;
  void EndDialogCancel() override { events_.push_back({UiEvent::EndDialog, {}, 0, {}}); }
  ConverterView& CurrencyView() override { return view_; }
  testing_support::SynchronousWait& Waiting() override { return wait_; }

 private:
  ConverterView& view_;
  testing_support::SynchronousWait wait_;
  testing_support::ScriptedAnswers answers_;
  std::vector<UiEvent> events_;
};

// The update with its flag in reach of the tests.
class UpdaterUnderTest final : public CRateUpdater {
 public:
  using CRateUpdater::CRateUpdater;
  using CRateUpdater::m_bConnecting;
};

// The update against the loopback server. Until a test scripts otherwise,
// nothing about the connection is scripted except the URL mapping and a
// provider that reports no proxy.
class RateUpdateTest : public ::testing::Test {
 protected:
  RateUpdateTest();

  // The probe and the worker both find the connection up at once.
  void ConnectionIsUp();
  // currency.xml holds `list`, loaded as at start-up, the view filled from it.
  void StartWith(const std::string& list);
  // The update, its waits recorded instead of slept.
  void RunUpdate() { Updater().UpdateRates(); }
  // Made at first use, with the limits and file operations set by then.
  UpdaterUnderTest& Updater();

  std::string StoredList() const { return dir_.Read("currency.xml"); }
  std::u16string UpdateHost() const;

  ServicesScope services_;  // a fresh process; the doubles below install themselves over it
  testing_support::ProxyEnvironment environment_;
  testing_support::TempDir dir_;
  testing_support::LoopbackHttpServer server_;
  doubles::ScriptedConnectionManager manager_;
  doubles::RecordingShellLauncher shell_;
  testing_support::TestConverterView view_;
  ScriptedDialog dialog_{view_};
  std::vector<DWORD> pauses_;
  // Runs at each pause, after it has been recorded.
  std::function<void(DWORD)> onPause_;
  // Fail nothing until a test assigns others.
  testing_support::FailingFileOperations files_;
  // The real limits: a test that waits for a time-out shortens them.
  platform::TransferLimits limits_;
  std::unique_ptr<UpdaterUnderTest> updater_;
};

// A currency list with the given version and these currencies, dated
// "6 July 2026", that ends with "</list>".
std::string ListText(const std::string& version, const std::vector<std::string>& codes);

// The list a test starts from: EUR and JPY, version 0.7.4, dated "1 May 2026".
std::string PreviousList();

}  // namespace update_testing
