// SPDX-License-Identifier: GPL-3.0-or-later
// The rate history window on a chart made by hand: what it draws, read back
// from the chart's series and axes, its readout under the pointer and the
// keys, its texts, and its look in the application's palette and font.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <vector>

#include "HistoryChartFixture.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/RateText.h"

namespace {

using namespace testing_support;
using history::HistoryWindow;

std::vector<QLineSeries*> Lines(QChart* chart) {
  std::vector<QLineSeries*> lines;
  for (QAbstractSeries* s : chart->series()) {
    if (auto* line = qobject_cast<QLineSeries*>(s)) lines.push_back(line);
  }
  return lines;
}

// The marks of a line, lowest first: (value, label) of each. Each is drawn
// on the line's axes, its label inside the plot and off its dot: below the
// lowest point and above the highest unless another mark's label is there.
std::vector<std::pair<double, QString>> MarksOf(const HistoryWindow& window, std::size_t line) {
  std::vector<std::pair<double, QString>> marks;
  const history::PlottedLine& plotted = window.plot()->lines.at(line);
  const QRectF area = window.chart()->plotArea();
  for (const history::PointMark& mark : plotted.marks) {
    // The dot drawn on the point of its line.
    const QPointF dot = window.chart()->mapToPosition(mark.value, plotted.line);
    EXPECT_TRUE(mark.dot->isVisible());
    EXPECT_EQ(mark.dot->mapToItem(window.chart(), mark.dot->rect().center()), dot);
    EXPECT_GT(mark.dot->rect().width(), 2);
    const QRectF label = mark.label->mapRectToItem(window.chart(), mark.label->boundingRect());
    EXPECT_TRUE(mark.label->isVisible());
    EXPECT_TRUE(area.contains(label)) << mark.label->text().toStdString();
    EXPECT_FALSE(label.contains(dot)) << mark.label->text().toStdString();
    marks.emplace_back(mark.value.y(), mark.label->text());
  }
  return marks;
}

QAbstractAxis* AxisOf(QAbstractSeries* series, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : series->attachedAxes()) {
    if (axis->orientation() == orientation) return axis;
  }
  return nullptr;
}

QLabel* Label(const QWidget& window, const char* name) { return window.findChild<QLabel*>(name); }

const QString kNewest = "Fri 18 Dec 2026: 1 EUR = 1.0412 USD, 162.03 JPY";

class HistoryWindowTest : public ::testing::Test {
 protected:
  HistoryChart chart_ = GappedChart();
  std::vector<feed::CalendarDate> days_ = WorkingDays(QDate(2026, 9, 28), kGappedDays);
};

TEST_F(HistoryWindowTest, drawsEachPairAsALineOfItsDaysOnTheDateAxisAndAValueAxisOfItsOwn) {
  HistoryWindow window(chart_, nullptr);
  ASSERT_NE(window.chart(), nullptr);
  const std::vector<QLineSeries*> lines = Lines(window.chart());
  ASSERT_EQ(lines.size(), 2U);
  const Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignRight};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const HistoryChart::Line& expected = chart_.lines[i];
    EXPECT_EQ(lines[i]->name(), i == 0 ? "1 EUR in USD" : "1 EUR in JPY");
    ASSERT_EQ(lines[i]->count(), static_cast<int>(expected.points.size()));
    for (int p = 0; p < lines[i]->count(); ++p) {
      const feed::PairPoint& point = expected.points[static_cast<std::size_t>(p)];
      EXPECT_EQ(lines[i]->at(p), QPointF(static_cast<double>(StartMSecs(point.date)), point.value)) << p;
    }
    auto* dates = qobject_cast<QDateTimeAxis*>(AxisOf(lines[i], Qt::Horizontal));
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->alignment(), Qt::AlignBottom);
    EXPECT_EQ(dates->format(), "d MMM");
    EXPECT_EQ(dates->min().toMSecsSinceEpoch(), StartMSecs(days_.front()));
    EXPECT_EQ(dates->max().toMSecsSinceEpoch(), StartMSecs(days_.back()));
    auto* values = qobject_cast<QValueAxis*>(AxisOf(lines[i], Qt::Vertical));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->alignment(), sides[i]);
    for (const feed::PairPoint& point : expected.points) {
      EXPECT_GE(point.value, values->min());
      EXPECT_LE(point.value, values->max());
    }
  }
  // The gap stays a gap, and the yen starts where its rates start.
  EXPECT_EQ(lines[0]->count(), kGappedDays - (kGapLast - kGapFirst + 1));
  EXPECT_EQ(lines[0]->at(kGapFirst).x(), static_cast<double>(StartMSecs(days_[kGapLast + 1])));
  EXPECT_EQ(lines[1]->at(0).x(), static_cast<double>(StartMSecs(days_[kYenFrom])));
  // The two scales are apart: the dollar's range lies far below the yen's.
  EXPECT_LT(qobject_cast<QValueAxis*>(AxisOf(lines[0], Qt::Vertical))->max(), 2.0);
  EXPECT_GT(qobject_cast<QValueAxis*>(AxisOf(lines[1], Qt::Vertical))->min(), 100.0);

  // The legend names the two lines and nothing else.
  Show(window);
  QStringList legend;
  for (QLegendMarker* marker : window.chart()->legend()->markers()) {
    if (marker->isVisible()) legend << marker->label();
  }
  EXPECT_EQ(legend, QStringList({"1 EUR in USD", "1 EUR in JPY"}));
}

TEST_F(HistoryWindowTest, marksTheLowestAndHighestPointOfEachLineWithItsValue) {
  HistoryWindow window(chart_, nullptr);
  Show(window);
  using Marks = std::vector<std::pair<double, QString>>;
  EXPECT_EQ(MarksOf(window, 0), (Marks{{1.0312, "1.0312"}, {1.1187, "1.1187"}}));
  EXPECT_EQ(MarksOf(window, 1), (Marks{{155.5, "155.5"}, {168.25, "168.25"}}));

  // A line that never moves has one mark.
  chart_.lines.resize(1);
  for (feed::PairPoint& point : chart_.lines[0].points) point.value = 0.5;
  HistoryWindow flat(chart_, nullptr);
  Show(flat);
  EXPECT_EQ(MarksOf(flat, 0), (Marks{{0.5, "0.5"}}));
}

TEST_F(HistoryWindowTest, marksOfTheTwoLinesThatMeetOnTheScreenKeepTheirLabelsApart) {
  // Each line on its own axis, the yen ten times the dollar's shape: both
  // lowest and both highest points fall on the very same spot.
  chart_.lines[1].points = chart_.lines[0].points;
  for (feed::PairPoint& point : chart_.lines[1].points) point.value *= 150;
  HistoryWindow window(chart_, nullptr);
  Show(window);
  std::vector<QRectF> labels;
  for (const history::PlottedLine& line : window.plot()->lines) {
    for (const history::PointMark& mark : line.marks) {
      const QRectF label = mark.label->mapRectToItem(window.chart(), mark.label->boundingRect());
      const QPointF dot = window.chart()->mapToPosition(mark.value, line.line);
      EXPECT_FALSE(label.contains(dot)) << mark.label->text().toStdString();
      for (const QRectF& other : labels) EXPECT_FALSE(label.intersects(other)) << mark.label->text().toStdString();
      labels.push_back(label);
    }
  }
  EXPECT_EQ(labels.size(), 4U);
}

TEST(HistoryRateText, showsUpToSixSignificantDigitsWithoutExponentOrTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {1.0412, "1.0412"},       {162.03, "162.03"}, {1.1, "1.1"}, {100.0, "100"}, {0.000123456789, "0.000123457"},
      {1234567.891, "1234568"}, {9.9999996, "10"},  {0.5, "0.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(history::RateText(value), text) << value;
}

TEST_F(HistoryWindowTest, theReadoutGivesTheDayUnderThePointerAndMovesByADayWithTheKeys) {
  HistoryWindow window(chart_, nullptr);
  Show(window);
  QLabel* readout = Label(window, "readout");
  ASSERT_NE(readout, nullptr);
  auto* view = window.findChild<QChartView*>();
  ASSERT_NE(view, nullptr);
  // It opens on the newest day, and the keys go to the chart.
  EXPECT_EQ(readout->text(), kNewest);
  EXPECT_EQ(QApplication::focusWidget(), view);

  // The pointer a little to the right of day 12, Wednesday 14 October 2026.
  QLineSeries* dollar = Lines(window.chart()).front();
  const QPointF onDay =
      window.chart()->mapToPosition(QPointF(static_cast<double>(StartMSecs(days_[12])) + 3 * 3600 * 1000, 1.07),
                                    dollar);
  const QPoint at = view->mapFromScene(window.chart()->mapToScene(onDay));
  QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  const QString day12 =
      "Wed 14 Oct 2026: 1 EUR = " + history::RateText(chart_.lines[0].points[12].value) + " USD, no rate in JPY";
  EXPECT_EQ(readout->text(), day12);
  // A screen reader reads the day as the label's name; Qt announces each
  // change of the name (heard on the accessibility bus, not in the process).
  QAccessibleInterface* readoutAsRead = QAccessible::queryAccessibleInterface(readout);
  ASSERT_NE(readoutAsRead, nullptr);
  EXPECT_EQ(readoutAsRead->text(QAccessible::Name), day12);
  EXPECT_FALSE(readoutAsRead->text(QAccessible::Description).isEmpty());

  const struct {
    Qt::Key key;
    QString expected;
  } steps[] = {
      {Qt::Key_Left,
       "Tue 13 Oct 2026: 1 EUR = " + history::RateText(chart_.lines[0].points[11].value) + " USD, no rate in JPY"},
      {Qt::Key_Right, day12},
      {Qt::Key_Home,
       "Mon 28 Sep 2026: 1 EUR = " + history::RateText(chart_.lines[0].points[0].value) + " USD, no rate in JPY"},
      {Qt::Key_Left,
       "Mon 28 Sep 2026: 1 EUR = " + history::RateText(chart_.lines[0].points[0].value) + " USD, no rate in JPY"},
      {Qt::Key_End, kNewest},
      {Qt::Key_Right, kNewest},
  };
  for (const auto& step : steps) {
    QTest::keyClick(view, step.key);
    EXPECT_EQ(readout->text(), step.expected) << step.key;
    EXPECT_EQ(readoutAsRead->text(QAccessible::Name), step.expected) << step.key;
  }
  // The days without any rate are stepped over: from Friday 23 October,
  // the last before the gap, to Monday 2 November.
  QTest::keyClick(view, Qt::Key_Home);
  for (int i = 0; i < kGapFirst - 1; ++i) QTest::keyClick(view, Qt::Key_Right);
  EXPECT_TRUE(readout->text().startsWith("Fri 23 Oct 2026: ")) << readout->text().toStdString();
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_TRUE(readout->text().startsWith("Mon 2 Nov 2026: ")) << readout->text().toStdString();
}

TEST_F(HistoryWindowTest, saysWhyInsteadOfAnEmptyChartWhenNothingCanBeDrawn) {
  chart_.lines.clear();
  chart_.leftOut.clear();
  chart_.nothingDrawn = u"The history has no rates for XAU.";
  HistoryWindow window(chart_, nullptr);
  Show(window);
  EXPECT_EQ(window.chart(), nullptr);
  EXPECT_EQ(window.findChild<QChartView*>(), nullptr);
  EXPECT_EQ(Label(window, "readout"), nullptr);
  EXPECT_EQ(Label(window, "leftOut"), nullptr);
  ASSERT_NE(Label(window, "message"), nullptr);
  EXPECT_EQ(Label(window, "message")->text(), "The history has no rates for XAU.");
  EXPECT_TRUE(Label(window, "message")->isVisible());
}

TEST_F(HistoryWindowTest, namesTheNewestSetAndTheCurrenciesLeftOut) {
  HistoryWindow window(chart_, nullptr);
  Show(window);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Tarvelo \u2013 History"));
  ASSERT_NE(Label(window, "newest"), nullptr);
  EXPECT_EQ(Label(window, "newest")->text(), "Rates up to 18 December 2026");
  ASSERT_NE(Label(window, "leftOut"), nullptr);
  EXPECT_EQ(Label(window, "leftOut")->text(), "The history has no rates for GBP.");
  EXPECT_EQ(Label(window, "message"), nullptr);

  chart_.leftOut.clear();
  chart_.newest.reset();
  HistoryWindow plain(chart_, nullptr);
  EXPECT_EQ(Label(plain, "leftOut"), nullptr);
  EXPECT_EQ(Label(plain, "newest"), nullptr);
}

TEST_F(HistoryWindowTest, opensModalToItsParentAndEscapeClosesAndDeletesIt) {
  QWidget parent;
  parent.show();
  QPointer<HistoryWindow> window = history::OpenHistoryWindow(chart_, &parent);
  QApplication::processEvents();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  EXPECT_EQ(window->parentWidget(), &parent);
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_GE(window->width(), window->minimumWidth());
  EXPECT_GE(window->height(), window->minimumHeight());

  QTest::keyClick(window->findChild<QChartView*>(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

struct PaletteCase {
  const char* name;
  QColor window, windowText, base, text;
  bool dark;
};

TEST_F(HistoryWindowTest, takesItsColoursFromThePalette) {
  const PaletteCase cases[] = {
      {"dark", QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1), QColor(0x1b, 0x1e, 0x20), QColor(0xfc, 0xfc, 0xfc),
       true},
      {"light", QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(Qt::white), QColor(0x10, 0x10, 0x10), false},
  };
  HistoryWindow window(chart_, nullptr);
  Show(window);
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(c.name);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, c.windowText);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::Text, c.text);
    window.setPalette(palette);
    QApplication::processEvents();

    QChart* chart = window.chart();
    EXPECT_EQ(chart->theme(), c.dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    EXPECT_EQ(chart->backgroundBrush().color(), c.window);
    EXPECT_EQ(chart->plotAreaBackgroundBrush().color(), c.base);
    EXPECT_EQ(chart->legend()->labelColor(), c.windowText);
    EXPECT_EQ(chart->titleBrush().color(), c.windowText);
    for (QAbstractAxis* axis : chart->axes()) {
      // Light text on a dark ground, dark text on a light one.
      EXPECT_EQ(axis->labelsBrush().color().lightness() > 128, c.dark) << axis->orientation();
    }
    // Drawn so: the corner of the chart has the window's colour.
    const QImage image = window.findChild<QChartView*>()->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2).lightness() < 128, c.dark);
  }
}

TEST_F(HistoryWindowTest, growsWithItsFontAndFitsItsTexts) {
  HistoryWindow window(chart_, nullptr);
  Show(window);
  const QSize normal = window.sizeHint();
  const QSize normalMinimum = window.minimumSize();

  QFont large = window.font();
  ASSERT_GT(large.pointSizeF(), 0);
  large.setPointSizeF(large.pointSizeF() * 2);
  window.setFont(large);
  QApplication::processEvents();
  EXPECT_GT(window.sizeHint().width(), normal.width() * 17 / 10);
  EXPECT_GT(window.sizeHint().height(), normal.height() * 17 / 10);
  // The minimum grows as well, as far as its screen has room.
  const QSize room = window.screen()->availableGeometry().size();
  EXPECT_GE(window.minimumSize().width(), std::min(normalMinimum.width() * 17 / 10 + 1, room.width()));
  EXPECT_LE(window.minimumSize().width(), room.width());
  EXPECT_LE(window.minimumSize().height(), room.height());
  for (QAbstractAxis* axis : window.chart()->axes()) EXPECT_EQ(axis->labelsFont().pointSizeF(), large.pointSizeF());
  EXPECT_EQ(window.chart()->legend()->font().pointSizeF(), large.pointSizeF());

  window.resize(window.sizeHint());
  QApplication::processEvents();
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // Every line of text has room for all of its lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
  }
  // The plot keeps most of the window.
  EXPECT_GT(window.chart()->plotArea().height(), window.height() / 3);
}

// Run by ctest at scale 1 and again under QT_SCALE_FACTOR=2.
TEST_F(HistoryWindowTest, drawsAtTheScreensScale) {
  HistoryWindow window(chart_, nullptr);
  Show(window);
  const qreal scale = window.devicePixelRatioF();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
    EXPECT_EQ(scale, 2.0);
  }
  const QPixmap shot = window.grab();
  EXPECT_EQ(shot.devicePixelRatio(), scale);
  EXPECT_EQ(shot.size(), window.size() * scale);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
    EXPECT_GE(label->width(), std::min(label->sizeHint().width(), window.width() / 2))
        << label->objectName().toStdString();
  }
  EXPECT_GT(window.chart()->plotArea().width(), window.width() / 2);
}

}  // namespace
