// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the reply of the update host: one whole "Update" per input,
// through the real HTTP client against a server on 127.0.0.1, the download
// check, the store of the list and the reload, with the connection scripted
// as up and every question answered No.
//
// Input, all from the same bytes (ReplyFor):
//   byte 0: the status line (only a 2xx reply is kept);
//   byte 1: how the body goes out: bit 0 without Content-Length (ending at
//     the close), bit 1 in pieces, bits 2-3 the ending (1: the server closes
//     after a part of the body, 2: it resets the connection there), bit 4 in
//     chunked transfer coding, one chunk a piece, bit 5 extra headers;
//   byte 2: where an early ending falls, as a share of the body;
//   byte 3: the size of the pieces (beside a cut before every zero byte);
//   with bit 5: a count byte, then per header a name byte (from a list, the
//     last two of which frame the body the input's own way), a length byte
//     and the value's bytes;
//   the rest: the body B.
//
// Every input starts from the same current list, loaded into the table.
// - The update shows either "Failed to download update." alone, or "Currency
//   Rates Updated Successfully!" followed by the new-version question exactly
//   when the stored version sorts after "0.7.4". Nothing else.
// - Refused: the stored list, the table and fileVersion are as they were.
// - Accepted: the stored list holds no zero byte and its text has "</list>"
//   first after its first character; the table is what the list reader makes
//   of it from the previous table, fileVersion is its version (or the
//   previous one), and the engine is armed.
// - When the reply is well framed (no reset, no line break or zero byte in a
//   header, no framing header of the input's own) the delivered body D is B, or B up to the early close when no
//   length or chunk says more was due; a close before a due end must be
//   refused. An accepted list then begins with D up to D's first zero byte (D
//   itself when D has none: the code page gives back every byte), and a D
//   without zero bytes is accepted exactly when the status is 2xx, its text
//   has "</list>" first after its first character and its "<date>", when in
//   the list's words, is not after tomorrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "doubles/ScriptedConnectionManager.h"
#include "feed/RateDate.h"
#include "platform/text/CodePage.h"
#include "support/ConverterStart.h"
#include "support/LoopbackHttpServer.h"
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
  void ShowFailure(const std::u16string& text, const std::u16string&) override { messages.push_back(text); }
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
  ServicesScope services;  // a fresh process
  testing_support::ProxyEnvironment noProxy;
  bool inMemory = (fuzz_support::PreferMemoryTempFolder(), true);
  testing_support::TempDir folder;
  const std::string previousList = testing_support::CurrencyListText({{"EUR", "Euro", "0.9"}, {"JPY", "Yen", "150"}});
  Table previousTable;

  Setting() {
    g_appGlobals.dataFolder = folder.devicePath();
    g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\currency.xml";
  }
};

// Header names of the extra headers. The first ten change nothing about the
// framing, which the flags then settle. The last two are framing of the
// input's own, on top of what the flags give: a Content-Length of any value,
// and "Transfer-Encoding: chunked", under which the client reads the body's
// own bytes (or the server's chunks) as chunk sizes and chunks.
constexpr const char* kHeaderNames[] = {"Content-Type",  "Content-Encoding", "Location",       "Set-Cookie",
                                        "Last-Modified", "Content-Range",    "Retry-After",    "Trailer",
                                        "Vary",          "X-Filler",         "Content-Length", "Transfer-Encoding"};
constexpr std::size_t kFirstFramingHeader = 10;

// The reply an input describes, and what the client must receive of it.
struct FuzzedReply {
  testing_support::ScriptedReply reply;
  std::string_view body;
  bool wellFramed = true;      // the delivered body is known
  bool mustFail = false;       // the connection ended before a due end
  std::string_view delivered;  // when well framed
};

// Consumes `count` bytes from the front of `rest`; fewer when fewer are left.
std::string_view Take(std::string_view& rest, std::size_t count) {
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(taken.size());
  return taken;
}

FuzzedReply ReplyFor(const std::uint8_t* data, std::size_t size) {
  // No 204 or 304: those replies have no body by definition.
  constexpr int kStatuses[] = {200, 404, 500, 301, 999, 206, 203, 410};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto status = static_cast<std::uint8_t>(Take(rest, 1)[0]);
  const auto flags = static_cast<std::uint8_t>(Take(rest, 1)[0]);
  const std::string_view endAt = Take(rest, 1);
  const std::string_view pieceByte = Take(rest, 1);

  FuzzedReply fuzzed;
  testing_support::ScriptedReply& reply = fuzzed.reply;
  reply.status = kStatuses[status % std::size(kStatuses)];
  reply.announceLength = (flags & 1) == 0;
  reply.chunked = (flags & 16) != 0;
  if ((flags & 32) != 0 && !rest.empty()) {
    const std::size_t count = static_cast<std::uint8_t>(Take(rest, 1)[0]) % 4 + 1;
    for (std::size_t i = 0; i < count && rest.size() >= 2; ++i) {
      const auto name = static_cast<std::uint8_t>(Take(rest, 1)[0]) % std::size(kHeaderNames);
      const std::string_view value = Take(rest, static_cast<std::uint8_t>(Take(rest, 1)[0]));
      if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) fuzzed.wellFramed = false;
      if (name >= kFirstFramingHeader) fuzzed.wellFramed = false;
      const bool chunkedByInput = std::string_view(kHeaderNames[name]) == "Transfer-Encoding";
      reply.headers.emplace_back(kHeaderNames[name], chunkedByInput ? std::string("chunked") : std::string(value));
    }
  }
  reply.body.assign(rest);
  fuzzed.body = rest;

  const std::size_t endPoint = endAt.empty() ? 0 : rest.size() * static_cast<std::uint8_t>(endAt[0]) / 255;
  const int ending = (flags >> 2) & 3;
  const bool early = (ending == 1 || ending == 2) && endPoint < rest.size();
  if (early) {
    reply.ending = ending == 1 ? testing_support::ScriptedReply::Ending::CloseMidBody
                               : testing_support::ScriptedReply::Ending::ResetMidBody;
    reply.endBodyAfter = endPoint;
  }
  fuzzed.delivered = early ? rest.substr(0, endPoint) : rest;
  if (early && ending == 2) fuzzed.wellFramed = false;
  fuzzed.mustFail = early && (reply.chunked || reply.announceLength);

  if ((flags & 2) != 0) {
    // At most some hundred pieces, so that a long body stays quick to send.
    const std::size_t piece =
        std::max<std::size_t>(pieceByte.empty() ? 1 : static_cast<std::uint8_t>(pieceByte[0]) + 1, rest.size() / 256);
    for (std::size_t at = piece; at < rest.size(); at += piece) reply.cutBodyAt.push_back(at);
    for (std::size_t i = 1; i < rest.size(); ++i) {
      if (rest[i] == '\0') reply.cutBodyAt.push_back(i);
    }
    std::sort(reply.cutBodyAt.begin(), reply.cutBodyAt.end());
    reply.cutBodyAt.erase(std::unique(reply.cutBodyAt.begin(), reply.cutBodyAt.end()), reply.cutBodyAt.end());
  }
  return fuzzed;
}

bool PassesDownloadCheck(std::u16string_view text) {
  const std::size_t closing = text.find(u"</list>");
  return closing != std::u16string_view::npos && closing >= 1;
}

bool DatedAfterTomorrow(std::u16string_view text) {
  const auto day = feed::ParseDateInWords(platform::EncodeCodePage(ParseListHeader(text).date));
  return day && feed::IsAfterTomorrow(*day);
}

// What the update keeps of a reply that came whole.
bool Keepable(int status, std::u16string_view text) {
  return status >= 200 && status <= 299 && PassesDownloadCheck(text) && !DatedAfterTomorrow(text);
}

std::vector<std::u16string> Update(testing_support::ScriptedReply reply) {
  // Every input's server on the port of the one before (see LoopbackListener).
  static std::uint16_t lastPort = 0;
  testing_support::LoopbackHttpServer server(lastPort);
  lastPort = server.port();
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

void CheckAccepted(Setting& setting, const FuzzedReply& reply, const std::vector<std::u16string>& messages) {
  const std::string stored = setting.folder.Read("currency.xml");
  Require(stored.find('\0') == std::string::npos, "the stored list holds a zero byte");
  const std::u16string storedText = platform::DecodeCodePage(stored);
  Require(PassesDownloadCheck(storedText), "a list that fails the download check was stored");
  Require(!DatedAfterTomorrow(storedText), "a list dated after tomorrow was stored");
  const int status = reply.reply.status;
  Require(status >= 200 && status <= 299, "a reply of a status other than 2xx was stored");
  if (reply.wellFramed) {
    Require(!reply.mustFail, "a body cut short before its announced end was accepted");
    const std::string_view delivered = reply.delivered;
    const std::string_view beforeZero = delivered.substr(0, delivered.find('\0'));
    Require(std::string_view(stored).starts_with(beforeZero), "the stored list does not begin as the body");
    if (beforeZero.size() == delivered.size()) Require(stored == delivered, "the stored list differs from the body");
  }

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

  const FuzzedReply reply = ReplyFor(data, size);
  const std::vector<std::u16string> messages = Update(reply.reply);
  const bool refused = !messages.empty() && messages.front() == kFailed;
  if (refused) {
    Require(messages.size() == 1, "more than the failure was shown");
    Require(setting.folder.Read("currency.xml") == setting.previousList, "a refused body changed the stored list");
    Require(Snapshot() == setting.previousTable, "a refused body changed the table");
    Require(g_appGlobals.fileVersion == kProgramVersion, "a refused body changed fileVersion");
  } else {
    CheckAccepted(setting, reply, messages);
  }
  if (reply.wellFramed && !reply.mustFail && reply.delivered.find('\0') == std::string_view::npos) {
    Require(refused != Keepable(reply.reply.status, platform::DecodeCodePage(reply.delivered)),
            "the download check judged the body wrongly");
  }
  return 0;
}
