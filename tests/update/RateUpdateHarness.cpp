// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RateUpdateHarness.h"

#include <ostream>
#include <sstream>

#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"
#include "support/ConverterStart.h"

namespace update_testing {

namespace {

// Builds the surroundings of a rate update and records what the update does to them. The fixture's
// constructor points g_appGlobals at a temporary folder and the loopback server; a test then
// scripts the connection, calls StartWith to load a list and fill the view, and runs the updater,
// which is made at first use. ScriptedDialog turns what the update shows into UiEvents, so that
// tests can compare whole sequences.
constexpr char kStartHeader[] = "<date>1 May 2026</date>\n<version>0.7.4</version>\n";

// Cuts off as many characters as kStartHeader has, less its terminating zero, without comparing
// them, so the list must begin with that header.
std::string WithHeader(std::string list, const std::string& header) {
  return list.replace(0, sizeof kStartHeader - 1, header);
}

// `pauses` and `onPause` are captured by reference and must outlive the services. The hook is
// looked up at each pause, so a test can still set it after the updater was made.
RateUpdateServices TestServices(std::vector<DWORD>& pauses, std::function<void(DWORD)>& onPause,
                                platform::FileOperations& files, const platform::TransferLimits& limits) {
  RateUpdateServices services;
  services.pause = [&pauses, &onPause](DWORD ms) {
    pauses.push_back(ms);
    if (onPause) onPause(ms);
  };
  services.limits = limits;
  services.files = &files;
  return services;
}

}  // namespace

void PrintTo(const UiEvent& event, std::ostream* out) {
  // Indexed by Kind, so the names must stay in the order of the enumerators.
  static const char* const kNames[] = {"Message", "BeginWait", "EndWait", "LastUpdate", "EndDialog"};
  *out << kNames[event.kind];
  if (event.kind == UiEvent::Message || event.kind == UiEvent::LastUpdate) {
    *out << "(\"" << platform::ToUtf8(event.text) << "\"";
    if (event.kind == UiEvent::Message) *out << ", 0x" << std::hex << event.style << std::dec;
    if (!event.detail.empty()) *out << ", \"" << platform::ToUtf8(event.detail) << "\"";
    *out << ")";
  }
}

UiEvent MessageEvent(std::u16string text, UINT style) { return {UiEvent::Message, std::move(text), style, {}}; }

UiEvent FailureTold(const UiEvent& failure, const std::string& told, std::string_view lead) {
  const std::string start = "tarvelo: " + std::string(lead);
  std::string lines;
  std::istringstream in(told);
  for (std::string line; std::getline(in, line);) {
    // With the lead "the update could not be stored: ", the line "tarvelo: the update could not be
    // stored: No space left on device" leaves "No space left on device". If no line matches, the
    // detail ends up empty.
    if (!line.starts_with(start)) continue;
    if (!lines.empty()) lines += '\n';
    lines += line.substr(start.size());
  }
  UiEvent withDetail = failure;
  withDetail.detail = platform::FromUtf8(lines);
  return withDetail;
}

std::vector<UiEvent> ScriptedDialog::Messages() const {
  std::vector<UiEvent> messages;
  for (const UiEvent& event : events_) {
    if (event.kind == UiEvent::Message) messages.push_back(event);
  }
  return messages;
}

int ScriptedDialog::MessageBox(const std::u16string& text, UINT style) {
  events_.push_back(MessageEvent(text, style));
  return answers_.AnswerFor(text, style);
}

void ScriptedDialog::ShowFailure(const std::u16string& text, const std::u16string& detail) {
  // Takes no scripted answer, unlike MessageBox, and differs from a plain MB_OK message event only
  // in its detail.
  events_.push_back({UiEvent::Message, text, MB_OK, detail});
}

void ScriptedDialog::ShowLastUpdate() {
  const std::u16string date = ReadFileHeader();
  events_.push_back({UiEvent::LastUpdate, date.empty() ? u"" : u"Last Update: " + date, 0, {}});
}

RateUpdateTest::RateUpdateTest() {
  testing_support::DisarmEngine();
  g_appGlobals.dataFolder = dir_.devicePath();
  g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\currency.xml";
  g_appGlobals.updateHost = UpdateHost();
  manager_.AnswerMap(S_OK);
  PROXY_CONFIG none{};  // the provider clears the type: no HTTP proxy
  manager_.AnswerProxy(S_OK, none);
}

UpdaterUnderTest& RateUpdateTest::Updater() {
  if (!updater_) {
    updater_ = std::make_unique<UpdaterUnderTest>(dialog_, TestServices(pauses_, onPause_, files_, limits_));
  }
  return *updater_;
}

std::u16string RateUpdateTest::UpdateHost() const { return platform::Widen(server_.Authority()); }

void RateUpdateTest::ConnectionIsUp() {
  manager_.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
  manager_.QueueConnection({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
}

void RateUpdateTest::StartWith(const std::string& list) {
  dir_.Write("currency.xml", list);
  LoadCurrentFile();
  ReadFileHeader();
  testing_support::StartConverter(view_, {u"USD", u"EUR", u"JPY"}, u"100");
  // Disarmed again once the converter has started, so that an engine found ready after RunUpdate
  // was made so by the update.
  testing_support::DisarmEngine();
}

std::string ListText(const std::string& version, const std::vector<std::string>& codes) {
  std::vector<testing_support::ListRecord> records;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The rate follows the position: the first code gets 2.5, the second 3.5.
    records.push_back({codes[i], "Currency " + codes[i], std::to_string(i + 2) + ".5"});
  }
  return WithHeader(testing_support::CurrencyListText(records),
                    "<date>6 July 2026</date>\n<version>" + version + "</version>\n");
}

std::string PreviousList() {
  return testing_support::CurrencyListText({{"EUR", "Euro", "0.9"}, {"JPY", "Japanese Yen", "150"}});
}

}  // namespace update_testing
