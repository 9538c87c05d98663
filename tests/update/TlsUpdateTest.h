// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"
#include "support/LoopbackTlsServer.h"
#include "support/TempDir.h"
#include "support/TestAuthority.h"
#include "update/RateUpdateHarness.h"

namespace update_testing {

// The names a certificate for the loopback server carries.
inline const std::vector<std::string> kLoopbackNames = {"IP:127.0.0.1", "DNS:localhost"};

// The update against a TLS server that trusts the test authority through the
// CA file setting; the source is the reference rates until a test says else.
class TlsUpdateTest : public RateUpdateTest {
 protected:
  TlsUpdateTest() {
    g_appGlobals.caFile = platform::Widen(certificates_.Write("authority.pem", authority_.CertificatePem()));
    g_appGlobals.updateHost = u"reference";
    // The currency API answers only where a test serves it: port 1 refuses.
    g_appGlobals.currencyApiUrl = u"https://127.0.0.1:1/v1/currencies/usd.min.json";
    g_appGlobals.currencyApiFallbackUrl = g_appGlobals.currencyApiUrl;
    g_appGlobals.currencyApiHistoryUrl = u"https://127.0.0.1:1/npm/currency-api@YYYY.M.D/usd.min.json";
  }

  // A TLS server with this certificate, answering every request with `reply`,
  // and the reference address on it.
  testing_support::LoopbackTlsServer& ServeOverTls(const testing_support::TlsIdentity& identity,
                                                   const testing_support::ScriptedReply& reply) {
    tls_.emplace(identity);
    tls_->Http().SetDefaultReply(reply);
    PointReferenceAt(tls_->Authority());
    return *tls_;
  }
  void PointReferenceAt(const std::string& authority) {
    g_appGlobals.referenceUrl = platform::Widen("https://" + authority + "/stats/eurofxref-daily.xml");
    g_appGlobals.historyUrl = platform::Widen("https://" + authority + "/stats/eurofxref-hist-90d.xml");
  }

  // `told`: standard error as captured; the failure's detail gives its
  // reasons, those of every address tried.
  void ExpectFailedAndKept(const std::string& told) {
    const UiEvent failure = FailureTold(kDownloadFailed, told, "the download failed: ");
    EXPECT_FALSE(failure.detail.empty()) << told;
    EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
    EXPECT_EQ(StoredList(), PreviousList());
    EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"EUR", u"JPY"}));
  }

  testing_support::TempDir certificates_;
  testing_support::TestAuthority authority_{"Tarvelo test authority"};
  std::optional<testing_support::LoopbackTlsServer> tls_;
};

}  // namespace update_testing
