// SPDX-License-Identifier: GPL-3.0-or-later
// "History" from the real dialog: the rates of the last 90 days downloaded
// from a server on 127.0.0.1, kept, and drawn by the history window's module
// for the three chosen currencies; the currencies the rates lack from the
// currency API's days of each week, from a server on 127.0.0.1 over TLS.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialog>
#include <QLegend>
#include <QLineSeries>
#include <QScreen>
#include <QTest>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ConverterDlgFixture.h"
#include "feed/PairHistory.h"
#include "feed/RateHistory.h"
#include "platform/module/ModuleLoader.h"
#include "platform/qt/CWinApp.h"
#include "support/ForeignModule.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackTlsServer.h"
#include "support/ProxyEnvironment.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/TestAuthority.h"
#include "ui/history/HistoryModuleEntry.h"
#include "ui/resources/ResourceIds.h"
#include "update/FeedReaders.h"

namespace {

using namespace testing_support;

std::string ServedHistory() { return testing_support::ReadFixture("feed/history-90d.xml"); }

// The history window over the dialog, once it is shown.
QDialog* HistoryWindow(CConverterDlg& dialog) {
  for (QDialog* window : dialog.widget()->findChildren<QDialog*>()) {
    if (window->isVisible() && window->windowTitle() == QString::fromUtf8("Tarvelo – History")) return window;
  }
  return nullptr;
}

// The user picks the currency whose item starts with `code` in list k.
void PickCode(CConverterDlg& dialog, int k, const QString& code) {
  QComboBox* list = CurrencyListBox(dialog, k);
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemText(i).startsWith(code + " ")) return Pick(dialog, k, i);
  }
  ADD_FAILURE() << "no " << code.toStdString() << " in list " << k;
}

// "History" chosen from the menu for the three currencies `codes`; the
// window it opened, or null.
QDialog* OpenHistoryOf(CConverterDlg& dialog, const std::array<QString, 3>& codes) {
  for (int k = 1; k <= 3; ++k) PickCode(dialog, k, codes[static_cast<std::size_t>(k - 1)]);
  ChooseMenuItem(dialog, "History");
  return HistoryWindow(dialog);
}

// The points of the line named `name`, as (date, value).
std::vector<std::pair<QDate, double>> LinePoints(QDialog& window, const QString& name) {
  std::vector<std::pair<QDate, double>> points;
  auto* view = window.findChild<QChartView*>();
  if (view == nullptr) return points;
  for (QAbstractSeries* series : view->chart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (line == nullptr || line->name() != name) continue;
    for (const QPointF& p : line->points()) {
      points.emplace_back(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x())).date(), p.y());
    }
  }
  return points;
}

std::vector<std::pair<QDate, double>> Expected(const char* from, const char* to) {
  std::vector<std::pair<QDate, double>> points;
  for (const feed::PairPoint& p : feed::PairValues(ReadRateHistoryFile(ServedHistory(), "fixture"), from, to)) {
    points.emplace_back(QDate(p.date.year, p.date.month, p.date.day), p.value);
  }
  return points;
}

class ConverterDlgHistoryTest : public ConverterDlgTest {
 protected:
  ConverterDlgHistoryTest() { ShipDefaultList(); }

  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  ScopedEnvironment historyUrl{"TARVELO_HISTORY_URL", "http://" + server.Authority() + "/eurofxref-hist-90d.xml"};
  // The currency API's days are refused where a test does not serve them.
  ScopedEnvironment snapshotUrl{"TARVELO_CURRENCY_API_HISTORY_URL",
                                "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/usd-YYYY.M.D.json"};
};

TEST_F(ConverterDlgHistoryTest, ctrlHDrawsTheChosenCurrenciesAndEscapeClosesTheWindow) {
  server.SetDefaultReply(ScriptedReply::Ok(ServedHistory()));
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    PickCode(dialog, 1, "EUR");
    PickCode(dialog, 2, "USD");
    PickCode(dialog, 3, "JPY");
    PressKey(dialog, Qt::Key_H, Qt::ControlModifier, AmountField(dialog, 1));
    QDialog* window = HistoryWindow(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(LinePoints(*window, "1 EUR in USD"), Expected("EUR", "USD"));
    EXPECT_EQ(LinePoints(*window, "1 EUR in JPY"), Expected("EUR", "JPY"));
    EXPECT_GT(Expected("EUR", "JPY").size(), 50u);

    QTest::keyClick(window, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(HistoryWindow(dialog), nullptr);
    EXPECT_TRUE(dialog.widget()->isVisible());
  });
  EXPECT_TRUE(shown.shown().empty());
  EXPECT_EQ(userData.Read("history.xml"), ServedHistory());
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/eurofxref-hist-90d.xml");
}

TEST_F(ConverterDlgHistoryTest, theMenuItemOpensTheKeptHistoryWithoutAsking) {
  userData.Write("history.xml", ServedHistory());
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    QDialog* window = OpenHistoryOf(dialog, {"USD", "EUR", "GBP"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LinePoints(*window, "1 USD in GBP"), Expected("USD", "GBP"));
    window->close();
  });
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(shown.shown().empty());
}

TEST_F(ConverterDlgHistoryTest, theWindowsSizeIsKeptAcrossARestart) {
  userData.Write("history.xml", ServedHistory());
  RunDialog([&](CConverterDlg& dialog) {
    ChooseMenuItem(dialog, "History");
    QDialog* window = HistoryWindow(dialog);
    ASSERT_NE(window, nullptr);
    // Nothing kept: a share of the screen, inside it.
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height(), 420);
    EXPECT_LE(window->width(), room.width());
    EXPECT_LE(window->height(), room.height());
    window->resize(700, 520);
    QTest::keyClick(window, Qt::Key_Escape);
  });
  EXPECT_EQ(Saved(u"History Width"), u"700");
  EXPECT_EQ(Saved(u"History Height"), u"520");

  RunDialog([&](CConverterDlg& dialog) {
    ChooseMenuItem(dialog, "History");
    QDialog* window = HistoryWindow(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(700, 520));
    window->close();
  });
}

TEST_F(ConverterDlgHistoryTest, theWindowFollowsTheDesktopsPaletteWhileTheDialogKeepsItsColours) {
  userData.Write("history.xml", ServedHistory());
  const QPalette started = QApplication::palette();
  CWinApp app;
  app.SetDialogColors(RGB(0, 0, 0), RGB(255, 255, 255));
  RunDialog([&](CConverterDlg& dialog) {
    QDialog* window = OpenHistoryOf(dialog, {"EUR", "USD", "JPY"});
    ASSERT_NE(window, nullptr);
    auto* view = window->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    // It opens in the desktop's colours, not in the dialog's.
    EXPECT_EQ(window->palette().color(QPalette::Window), started.color(QPalette::Window));
    EXPECT_EQ(view->chart()->backgroundBrush().color(), started.color(QPalette::Window));
    const struct {
      const char* name;
      QColor window, text, base;
    } desktops[] = {
        {"light", QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(Qt::white)},
        {"dark", QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1), QColor(0x1b, 0x1e, 0x20)},
        {"high contrast", QColor(Qt::black), QColor(Qt::yellow), QColor(Qt::black)},
    };
    for (const auto& desktop : desktops) {
      SCOPED_TRACE(desktop.name);
      QPalette palette = started;
      palette.setColor(QPalette::Window, desktop.window);
      palette.setColor(QPalette::WindowText, desktop.text);
      palette.setColor(QPalette::Base, desktop.base);
      palette.setColor(QPalette::Text, desktop.text);
      QApplication::setPalette(palette);
      QApplication::processEvents();
      EXPECT_EQ(window->palette().color(QPalette::Window), desktop.window);
      EXPECT_EQ(window->palette().color(QPalette::WindowText), desktop.text);
      EXPECT_EQ(view->chart()->backgroundBrush().color(), desktop.window);
      EXPECT_EQ(view->chart()->plotAreaBackgroundBrush().color(), desktop.base);
      EXPECT_EQ(view->chart()->legend()->labelColor(), desktop.text);
      // The window is drawn so, its corner in the desktop's colour.
      EXPECT_EQ(window->grab().toImage().pixelColor(1, 1), desktop.window);
      EXPECT_EQ(dialog.widget()->palette().color(QPalette::Window), QColor(Qt::black));
      EXPECT_EQ(dialog.widget()->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    window->close();
  });
  QApplication::setPalette(started);
}

// Without its module, or with a file at its name that is not the module built
// with the program (cut short, from another build, a library planted in a
// folder anyone may write), the window is missed in a message; a refused file
// is never loaded, so a planted constructor never runs.
TEST_F(ConverterDlgHistoryTest, withoutItsModuleTheWindowIsMissedInAMessage) {
  userData.Write("history.xml", ServedHistory());
  const std::string built = platform::ModuleBesideProgram(history::kHistoryModuleFileName);
  std::vector<std::optional<ForeignModule>> kinds = {std::nullopt};
  for (const ForeignModule kind : AllForeignModules()) kinds.emplace_back(kind);
  for (const auto& kind : kinds) {
    const char* name = kind ? ForeignModuleName(*kind) : "missing";
    TempDir elsewhere;
    const ScopedEnvironment mark("TARVELO_PLANTED_MARK", elsewhere.File("mark"));
    const std::string path = kind ? PlaceForeignModule(*kind, built, elsewhere.path()) : program.File("none.so");
    const ServicesScope refused{
        platform::InstalledServices().With(&platform::PlatformServices::historyModulePath, path)};
    ScriptedMessageBoxes shown;
    ::testing::internal::CaptureStderr();
    RunDialog([&](CConverterDlg& dialog) {
      PressKey(dialog, Qt::Key_H, Qt::ControlModifier, AmountField(dialog, 1));
      EXPECT_EQ(HistoryWindow(dialog), nullptr) << name;
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(shown.shown().size(), 1u) << name;
    EXPECT_EQ(shown.shown()[0].text, u"The history cannot be shown: its window is not installed.") << name;
    EXPECT_NE(err.find("tarvelo: the history window cannot be loaded: " + path), std::string::npos)
        << name << ": " << err;
    EXPECT_FALSE(std::filesystem::exists(elsewhere.File("mark"))) << name << ": its constructor ran";
  }
}

// The weeks of the served history, 25 September to 18 December 2026, over
// TLS: the day's file of the currency API, except for 16 October (only 15
// October has one) and 20 November (none of the three days tried has one).
class WeeklyHistoryTest : public ConverterDlgHistoryTest {
 protected:
  WeeklyHistoryTest() {
    // The weeks are asked for at once: each file answers for its address.
    tls.Http().SetReplyFor("/eurofxref-hist-90d.xml", ScriptedReply::Ok(ServedHistory()));
    tls.Http().SetDefaultReply(NotFound());
    for (int week = 0; week < kWeeks; ++week) {
      QDate day = kFirstWeek.addDays(7 * week);
      if (day == kMissingWeek) continue;
      if (day == QDate(2026, 10, 16)) day = day.addDays(-1);
      tls.Http().SetReplyFor(day.toString("/'npm/currency-api@'yyyy.M.d'/usd.min.json'").toStdString(),
                             ScriptedReply::Ok(Snapshot(week)));
    }
  }

  static constexpr int kWeeks = 13;
  static inline const QDate kFirstWeek{2026, 9, 25};
  static inline const QDate kMissingWeek{2026, 11, 20};

  static ScriptedReply NotFound() {
    ScriptedReply reply = ScriptedReply::Ok("Not found");
    reply.status = 404;
    return reply;
  }
  // The dirham is pegged at 3.6725; the franc tells the weeks apart.
  static double Franc(int week) { return 600.0 + 2.5 * week; }
  // Dated the day it was found for: a day before the week's where that had none.
  static std::string Snapshot(int week) {
    QDate day = kFirstWeek.addDays(7 * week);
    if (day == QDate(2026, 10, 16)) day = day.addDays(-1);
    return "{\"date\":\"" + day.toString(Qt::ISODate).toStdString() +
           "\",\"usd\":{\"aed\":3.6725,\"xaf\":" + std::to_string(Franc(week)) + "}}";
  }

  TempDir certificates;
  TestAuthority authority{"Tarvelo test authority"};
  LoopbackTlsServer tls{authority.Issue({"IP:127.0.0.1", "DNS:localhost"})};
  ScopedEnvironment caFile{"TARVELO_CA_FILE", certificates.Write("authority.pem", authority.CertificatePem())};
  ScopedEnvironment tlsHistoryUrl{"TARVELO_HISTORY_URL", "https://" + tls.Authority() + "/eurofxref-hist-90d.xml"};
  ScopedEnvironment tlsSnapshotUrl{"TARVELO_CURRENCY_API_HISTORY_URL",
                                   "https://" + tls.Authority() + "/npm/currency-api@YYYY.M.D/usd.min.json"};
};

TEST_F(WeeklyHistoryTest, currenciesTheRatesLackAreDrawnWeeklyAndTheKeptWeeksAreReused) {
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    for (int time = 0; time < 2; ++time) {
      QDialog* window = OpenHistoryOf(dialog, {"AED", "XAF", "USD"});
      ASSERT_NE(window, nullptr);
      const auto drawn = LinePoints(*window, "1 AED in XAF");
      std::vector<std::pair<QDate, double>> expected;
      for (int week = 0; week < kWeeks; ++week) {
        const QDate day = kFirstWeek.addDays(7 * week);
        if (day != kMissingWeek) expected.emplace_back(day, Franc(week) / 3.6725);
      }
      ASSERT_EQ(drawn.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drawn[i].first, expected[i].first);
        EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-9);
      }
      // The dollar is a reference currency: its line has the weeks whose day
      // the reference rates have too, every Friday of the fixture.
      const auto dollar = LinePoints(*window, "1 AED in USD");
      ASSERT_EQ(dollar.size(), expected.size());
      EXPECT_NEAR(dollar.back().second, 1 / 3.6725, 1e-9);
      window->close();
      QApplication::processEvents();
    }
  });
  EXPECT_TRUE(shown.shown().empty());
  // Once the history and each week's tries; the second time nothing.
  EXPECT_EQ(tls.Http().Requests().size(), 1u + kWeeks + 1 + 2);
  EXPECT_EQ(userData.Read("history-usd-2026-10-16.json"), Snapshot(3));
}

}  // namespace
