// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the body that the update host sends: one whole "Update" per
// input, through the real HTTP client against a server on 127.0.0.1, the
// download check, the store of the list and the reload, with the connection
// scripted as up and every question answered No.
//
// Input: byte 0 picks the status line (the update must not care), byte 1 how
// the body goes out (bit 0: without Content-Length, ending at the close; bit
// 1: in pieces cut before every zero byte and in the middle); the rest is the
// body B.
//
// Every input starts from the same current list, loaded into the table.
// - The update shows either "Failed to download update." alone, or "Currency
//   Rates Updated Successfully!" followed by the new-version question exactly
//   when the stored version sorts after "0.7.4". Nothing else.
// - Refused: the stored list, the table and fileVersion are as they were.
// - Accepted: the stored list holds no zero byte and its text has "</list>"
//   first after its first character; it begins with B up to B's first zero
//   byte (B itself when B has none: the code page gives back every byte); the
//   table is what the list reader makes of it from the previous table, and
//   fileVersion is its version (or the previous one), and the engine is armed.
// - A body without zero bytes is accepted exactly when its text has "</list>"
//   first after its first character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <iterator>
#include <vector>

#include "FuzzSupport.h"
#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/text/CodePage.h"
#include "support/ConverterStart.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProcessDataReset.h"
#include "support/ProxyEnvironment.h"
#include "support/SynchronousWait.h"
#include "support/TempDir.h"
#include "support/TestConverterView.h"
#include "update/CRateUpdater.h"

namespace {

using fuzz_support::Require;

constexpr std::u16string_view kFailed = u"Failed to download update.";
constexpr std::u16string_view kUpdated = u"Currency Rates Updated Successfully!";
constexpr std::u16string_view kProgramVersion = u"0.7.4";

struct Table {
  std::vector<std::u16string> codes, names, rates;
  bool operator==(const Table&) const = default;
};
Table Snapshot() { return {g_currencyTable.codes(), g_currencyTable.names(), g_currencyTable.rates()}; }

// The dialog: records the message texts, answers every question No.
class Dialog final : public RateUpdateUi {
 public:
  int MessageBox(const std::u16string& text, UINT style) override {
    messages.push_back(text);
    return (style & MB_YESNO) != 0 ? IDNO : IDOK;
  }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void ShowLastUpdate() override { ReadFileHeader(); }
  void EndDialogCancel() override { Require(false, "the dialog was ended after a No"); }
  ConverterView& CurrencyView() override { return view; }
  platform::BlockingWait& Waiting() override { return wait; }

  testing_support::TestConverterView view;
  testing_support::SynchronousWait wait;
  std::vector<std::u16string> messages;
};

// What stays for the whole run: no proxy from the environment (the traffic
// stays on 127.0.0.1), and a data folder in memory where possible.
struct Setting {
  testing_support::ProxyEnvironment noProxy;
  bool inMemory = (fuzz_support::PreferMemoryTempFolder(), true);
  testing_support::TempDir folder;
  const std::string previousList = testing_support::CurrencyListText({{"EUR", "Euro", "0.9"}, {"JPY", "Yen", "150"}});
  Table previousTable;

  Setting() {
    testing_support::ResetProcessData();
    g_appGlobals.dataFolder = folder.devicePath();
    g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\currency.xml";
  }
};

testing_support::ScriptedReply ReplyFor(const std::uint8_t* data, std::size_t size) {
  // No 204 or 304: those replies have no body by definition.
  constexpr int kStatuses[] = {200, 404, 500, 301, 999};
  testing_support::ScriptedReply reply;
  reply.status = kStatuses[data[0] % std::size(kStatuses)];
  reply.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);
  reply.announceLength = (data[1] & 1) == 0;
  if ((data[1] & 2) != 0) {
    reply.cutBodyAt.push_back(reply.body.size() / 2);
    for (std::size_t i = 1; i < reply.body.size(); ++i) {
      if (reply.body[i] == '\0') reply.cutBodyAt.push_back(i);
    }
    std::sort(reply.cutBodyAt.begin(), reply.cutBodyAt.end());
    reply.cutBodyAt.erase(std::unique(reply.cutBodyAt.begin(), reply.cutBodyAt.end()), reply.cutBodyAt.end());
  }
  return reply;
}

bool PassesDownloadCheck(std::u16string_view text) {
  const std::size_t closing = text.find(u"</list>");
  return closing != std::u16string_view::npos && closing >= 1;
}

std::vector<std::u16string> Update(testing_support::ScriptedReply reply) {
  testing_support::LoopbackHttpServer server;
  server.SetDefaultReply(std::move(reply));
  g_appGlobals.updateHost = platform::Widen(server.Authority());

  doubles::ScriptedConnectionManager manager;
  manager.AnswerMap(S_OK);
  manager.AnswerProxy(S_OK, PROXY_CONFIG{});
  manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
  manager.QueueConnection({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);

  Dialog dialog;
  testing_support::StartConverter(dialog.view, {u"USD", u"EUR", u"JPY"}, u"100");
  testing_support::DisarmEngine();
  {
    RateUpdateServices services;
    services.pause = [](DWORD) {};
    CRateUpdater updater(dialog, services);
    updater.UpdateRates();
  }
  // The doubles report a call they were not scripted for as a test failure.
  Require(!::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed(), "an unscripted call to a double");
  return dialog.messages;
}

void CheckAccepted(Setting& setting, std::string_view body, const std::vector<std::u16string>& messages) {
  const std::string stored = setting.folder.Read("currency.xml");
  Require(stored.find('\0') == std::string::npos, "the stored list holds a zero byte");
  const std::u16string storedText = platform::DecodeCodePage(stored);
  Require(PassesDownloadCheck(storedText), "a list that fails the download check was stored");
  const std::string_view beforeZero = body.substr(0, body.find('\0'));
  Require(std::string_view(stored).starts_with(beforeZero), "the stored list does not begin as the body");
  if (beforeZero.size() == body.size()) Require(stored == body, "the stored list differs from the body");

  const Table updated = Snapshot();
  const std::u16string version = g_appGlobals.fileVersion;
  ParseCurrencyList(platform::DecodeCodePage(setting.previousList));
  ParseCurrencyList(storedText);
  Require(updated == Snapshot(), "the table is not what the stored list gives");
  const auto header = ParseListHeader(storedText);
  Require(version == header.version.value_or(std::u16string(kProgramVersion)), "fileVersion is not the list's");
  Require(g_bRecalcReady, "the engine was not armed again");

  const bool offered = version.compare(kProgramVersion) > 0;
  Require(messages.size() == (offered ? 2u : 1u) && messages[0] == kUpdated, "an update's messages are wrong");
  if (offered) Require(messages[1].starts_with(u"Version " + version + u" is now available."), "a wrong offer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  if (size < 2) return 0;

  setting.folder.Write("currency.xml", setting.previousList);
  g_appGlobals.fileVersion = std::u16string(kProgramVersion);
  LoadCurrentFile();
  if (setting.previousTable.codes.empty()) setting.previousTable = Snapshot();
  Require(Snapshot() == setting.previousTable, "the previous list did not load");

  const std::vector<std::u16string> messages = Update(ReplyFor(data, size));
  const std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);
  const bool refused = !messages.empty() && messages.front() == kFailed;
  if (refused) {
    Require(messages.size() == 1, "more than the failure was shown");
    Require(setting.folder.Read("currency.xml") == setting.previousList, "a refused body changed the stored list");
    Require(Snapshot() == setting.previousTable, "a refused body changed the table");
    Require(g_appGlobals.fileVersion == kProgramVersion, "a refused body changed fileVersion");
  } else {
    CheckAccepted(setting, body, messages);
  }
  if (body.find('\0') == std::string_view::npos) {
    Require(refused != PassesDownloadCheck(platform::DecodeCodePage(body)), "the download check judged the body wrongly");
  }
  return 0;
}
