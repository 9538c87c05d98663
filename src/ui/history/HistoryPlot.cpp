// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryPlot.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/history/RateText.h"
#include "ui/language/LocaleDates.h"

namespace history {

namespace {

// Each line has a value axis of its own, on the left for the first and on
// the right for the second, rather than one scale normalised for both: the
// user reads actual rates off the chart, the marks and the readout give them
// in real units, and two currencies can differ by orders of magnitude (a
// euro is about 1.1 dollars and 160 yen), which one shared scale would
// flatten into a straight line.
QValueAxis* ValueAxis(double low, double high) {
  // Room above and below the line for the marks' labels.
  const double spread = high - low;
  const double margin = spread > 0 ? spread * 0.2 : std::max(std::abs(low) * 0.01, 1e-9);
  auto* axis = new QValueAxis;
  axis->setRange(low - margin, high + margin);
  axis->setTickCount(5);
  axis->applyNiceNumbers();
  // Enough decimals that neighbouring ticks differ, and no more.
  const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
  const int decimals = step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 8) : 2;
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  return axis;
}

PointMark Mark(QChart* chart, const feed::PairPoint& point, qint64 dayStart, bool highest) {
  // Above the lines and the readout's day line.
  auto* dot = new QGraphicsEllipseItem(chart);
  dot->setZValue(chart->zValue() + 9);
  auto* label = new QGraphicsSimpleTextItem(RateText(point.value), chart);
  label->setZValue(chart->zValue() + 10);
  return {QPointF(static_cast<double>(dayStart), point.value), dot, label, highest};
}

}  // namespace

QString LineName(const HistoryChart& chart, const HistoryChart::Line& line) {
  return QCoreApplication::translate("history::HistoryWindow", "1 %1 in %2")
      .arg(QString::fromStdU16String(chart.base), QString::fromStdU16String(line.code));
}

HistoryPlot BuildPlot(const HistoryChart& chart, const RateReadout& days) {
  HistoryPlot plot{new QChart, new QDateTimeAxis, {}};
  // Dates and numbers in the user's forms, as the dialog shows them.
  plot.chart->setLocale(QLocale());
  plot.chart->setLocalizeNumbers(true);
  plot.dates->setFormat(ui::AxisDayFormat());
  plot.chart->addAxis(plot.dates, Qt::AlignBottom);

  qint64 first = 0;
  qint64 last = 0;
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    const HistoryChart::Line& line = chart.lines[i];
    const auto [low, high] = std::minmax_element(line.points.begin(), line.points.end(),
                                                 [](const auto& a, const auto& b) { return a.value < b.value; });
    PlottedLine plotted{new QLineSeries, ValueAxis(low->value, high->value), {}};
    plotted.line->setName(LineName(chart, line));
    for (const feed::PairPoint& point : line.points) {
      plotted.line->append(static_cast<double>(days.DayStart(point.date)), point.value);
    }
    const qint64 lineFirst = days.DayStart(line.points.front().date);
    const qint64 lineLast = days.DayStart(line.points.back().date);
    first = i == 0 ? lineFirst : std::min(first, lineFirst);
    last = i == 0 ? lineLast : std::max(last, lineLast);

    plotted.marks.push_back(Mark(plot.chart, *low, days.DayStart(low->date), false));
    if (high->value != low->value) plotted.marks.push_back(Mark(plot.chart, *high, days.DayStart(high->date), true));

    plot.chart->addSeries(plotted.line);
    plot.chart->addAxis(plotted.axis, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    plotted.line->attachAxis(plot.dates);
    plotted.line->attachAxis(plotted.axis);
    plot.lines.push_back(plotted);
  }
  // A history of one day still spans a day, so that the axis has a width.
  plot.dates->setRange(QDateTime::fromMSecsSinceEpoch(first),
                       QDateTime::fromMSecsSinceEpoch(std::max(last, first + 24 * 3600 * 1000)));
  plot.chart->legend()->setAlignment(Qt::AlignBottom);
  return plot;
}

void PlaceMarkLabels(const HistoryPlot& plot) {
  const QRectF area = plot.chart->plotArea();
  // Inside the plot area, as far as the label fits in it.
  const auto inside = [&area](QPointF at, const QSizeF& size) {
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    return QRectF(at, size);
  };
  // The two lines' extremes can fall on nearly the same day: a label that
  // would cover one placed before it tries the other side of its dot, then
  // beside it, then a label's height or two further out on either side, and
  // keeps its own place only when all of those are taken.
  std::vector<QRectF> placed;
  for (const PlottedLine& line : plot.lines) {
    for (const PointMark& mark : line.marks) {
      const QPointF dot = plot.chart->mapToPosition(mark.value, line.line);
      mark.dot->setPos(dot);
      const QSizeF size = mark.label->boundingRect().size();
      const double gap = mark.dot->rect().width() / 2;
      const QPointF above(dot.x() - size.width() / 2, dot.y() - gap - size.height());
      const QPointF below(dot.x() - size.width() / 2, dot.y() + gap);
      const double middle = dot.y() - size.height() / 2;
      const QPointF first = mark.highest ? above : below;
      const QPointF second = mark.highest ? below : above;
      const QPointF outwards(0, mark.highest ? -size.height() : size.height());
      const QPointF sides[] = {first,
                               second,
                               QPointF(dot.x() + gap, middle),
                               QPointF(dot.x() - gap - size.width(), middle),
                               first + outwards,
                               second - outwards,
                               first + 2 * outwards,
                               second - 2 * outwards};
      QRectF chosen = inside(sides[0], size);
      for (const QPointF& side : sides) {
        const QRectF candidate = inside(side, size);
        const bool free = std::none_of(placed.begin(), placed.end(),
                                       [&candidate](const QRectF& other) { return other.intersects(candidate); });
        if (free) {
          chosen = candidate;
          break;
        }
      }
      mark.label->setPos(chosen.topLeft());
      placed.push_back(chosen);
    }
  }
}

}  // namespace history
