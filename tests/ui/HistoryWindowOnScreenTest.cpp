// SPDX-License-Identifier: GPL-3.0-or-later
// The history window as a user first sees it, on a real X server of
// 1024 x 768 (ctest runs these on a private Xvfb, once at scale 1 and once
// under QT_SCALE_FACTOR=2; elsewhere they are skipped): opened at its
// opening size and shrunk to its minimum, every tick label of its axes is
// drawn whole, no mark label covers another or an axis's labels, and the
// plot keeps a third of the window's height.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QValueAxis>
#include <vector>

#include "HistoryChartFixture.h"
#include "ui/history/HistoryWindow.h"

namespace {

using namespace testing_support;
using history::HistoryWindow;

// The texts an axis holds at its ticks, as its own format writes them.
QStringList TickTexts(const QChart& chart, const QAbstractAxis* axis) {
  QStringList texts;
  if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
    // The window writes "%.Nf": N decimals.
    const int decimals = values->labelFormat().mid(2).chopped(1).toInt();
    const int count = values->tickCount();
    for (int i = 0; i < count; ++i) {
      const double value = values->min() + (values->max() - values->min()) * i / (count - 1);
      texts << QString::number(value, 'f', decimals);
    }
  } else if (const auto* dates = qobject_cast<const QDateTimeAxis*>(axis)) {
    const qint64 first = dates->min().toMSecsSinceEpoch();
    const qint64 last = dates->max().toMSecsSinceEpoch();
    const int count = dates->tickCount();
    for (int i = 0; i < count; ++i) {
      texts << chart.locale().toString(QDateTime::fromMSecsSinceEpoch(first + (last - first) * i / (count - 1)),
                                       dates->format());
    }
  }
  return texts;
}

// The texts the chart draws as text items (axis labels, legend entries),
// with where they lie in the chart's coordinates.
std::vector<std::pair<QString, QRectF>> DrawnTexts(const QChart& chart) {
  std::vector<std::pair<QString, QRectF>> drawn;
  for (QGraphicsItem* item : chart.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty()) continue;
    drawn.emplace_back(text->toPlainText(), text->mapRectToItem(&chart, text->boundingRect()));
  }
  return drawn;
}

void ExpectReadable(const HistoryWindow& window, const char* what) {
  SCOPED_TRACE(what);
  const QChart& chart = *window.chart();
  const std::vector<std::pair<QString, QRectF>> drawn = DrawnTexts(chart);
  std::vector<QRectF> axisLabels;
  for (const QAbstractAxis* axis : chart.axes()) {
    for (const QString& tick : TickTexts(chart, axis)) {
      const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.first == tick; });
      EXPECT_NE(found, drawn.end()) << "tick " << tick.toStdString() << " is not drawn whole";
      if (found != drawn.end()) axisLabels.push_back(found->second);
    }
  }
  for (const auto& [text, rect] : drawn) {
    EXPECT_FALSE(text.contains("...") || text.contains(QChar(0x2026))) << text.toStdString();
  }

  const QRectF area = chart.plotArea();
  std::vector<QRectF> marks;
  for (const history::PlottedLine& line : window.plot()->lines) {
    for (const history::PointMark& mark : line.marks) {
      const QRectF label = mark.label->mapRectToItem(&chart, mark.label->boundingRect());
      const std::string name = mark.label->text().toStdString();
      EXPECT_TRUE(area.contains(label)) << name;
      for (const QRectF& other : marks) EXPECT_FALSE(label.intersects(other)) << name;
      for (const QRectF& tick : axisLabels) EXPECT_FALSE(label.intersects(tick)) << name;
      marks.push_back(label);
    }
  }
  EXPECT_GE(area.height(), window.height() / 3.0) << "plot " << area.height() << " of " << window.height();
}

void WaitUntilDrawn(QWidget& window) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
}

struct ChartCase {
  const char* name;
  HistoryChart (*make)();
};

// Both lines' extremes on the very same spots: their labels compete.
HistoryChart Overlaid() {
  HistoryChart chart = RealisticChart();
  chart.lines[1].points = chart.lines[0].points;
  for (feed::PairPoint& point : chart.lines[1].points) point.value *= 152;
  return chart;
}

// A small unit: 1 VND in USD and EUR, with long labels at both extremes.
HistoryChart SmallUnit() {
  HistoryChart chart = RealisticChart();
  chart.base = u"VND";
  chart.lines[0].code = u"USD";
  chart.lines[1].code = u"EUR";
  for (feed::PairPoint& point : chart.lines[0].points) point.value = std::round(point.value / 27600 * 1e10) / 1e10;
  for (feed::PairPoint& point : chart.lines[1].points) point.value = std::round(point.value / 5e6 * 1e10) / 1e10;
  return chart;
}

class HistoryWindowOnScreen : public ::testing::TestWithParam<ChartCase> {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  }
};

TEST_P(HistoryWindowOnScreen, readsAtItsOpeningSizeAndAtItsMinimum) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  QPointer<HistoryWindow> window = history::OpenHistoryWindow(GetParam().make(), nullptr);
  WaitUntilDrawn(*window);
  EXPECT_LE(window->frameGeometry().width(), screen.width());
  EXPECT_LE(window->frameGeometry().height(), screen.height());
  ExpectReadable(*window, "opening size");
  const QString folder = QStringLiteral(TARVELO_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  const QString scale = QString::number(window->devicePixelRatioF());
  window->grab().save(folder + QStringLiteral("/history-%1-opening-x%2.png").arg(GetParam().name, scale));

  window->resize(window->minimumSize());
  QTRY_COMPARE(window->size(), window->minimumSize());
  QApplication::processEvents();
  ExpectReadable(*window, "minimum size");
  window->grab().save(folder + QStringLiteral("/history-%1-minimum-x%2.png").arg(GetParam().name, scale));
  window->close();
}

INSTANTIATE_TEST_SUITE_P(Charts, HistoryWindowOnScreen,
                         ::testing::Values(ChartCase{"realistic", RealisticChart}, ChartCase{"gapped", GappedChart},
                                           ChartCase{"overlaid", Overlaid}, ChartCase{"smallUnit", SmallUnit}),
                         [](const ::testing::TestParamInfo<ChartCase>& row) { return std::string(row.param.name); });

}  // namespace
