// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryPlot.h"

#include <QLegendMarker>
#include <algorithm>
#include <cmath>

#include "ui/history/RateText.h"

namespace history {

namespace {

// Each line has a value axis of its own, on the left for the first and on
// the right for the second, rather than one scale normalised for both: the
// user reads actual rates off the chart, the marks and the readout give them
// in real units, and two currencies can differ by orders of magnitude (a
// euro is about 1.1 dollars and 160 yen), which one shared scale would
// flatten into a straight line.
QValueAxis* ValueAxis(const std::vector<feed::PairPoint>& points) {
  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](const auto& a, const auto& b) { return a.value < b.value; });
  // Room above and below the line for the marks' labels.
  const double spread = high->value - low->value;
  const double margin = spread > 0 ? spread * 0.15 : std::max(std::abs(low->value) * 0.01, 1e-9);
  auto* axis = new QValueAxis;
  axis->setRange(low->value - margin, high->value + margin);
  axis->setTickCount(5);
  axis->applyNiceNumbers();
  // Enough decimals that neighbouring ticks differ, and no more.
  const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
  const int decimals = step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 8) : 2;
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  return axis;
}

QScatterSeries* Mark(const feed::PairPoint& point) {
  auto* mark = new QScatterSeries;
  mark->append(static_cast<double>(DayMSecs(point.date)), point.value);
  // The label is the value itself, with no placeholder for the series to fill.
  mark->setPointLabelsFormat(RateText(point.value));
  mark->setPointLabelsVisible(true);
  mark->setPointLabelsClipping(false);
  return mark;
}

}  // namespace

QString LineName(const HistoryChart& chart, const HistoryChart::Line& line) {
  return QStringLiteral("1 %1 in %2").arg(QString::fromStdU16String(chart.base), QString::fromStdU16String(line.code));
}

HistoryPlot BuildPlot(const HistoryChart& chart) {
  HistoryPlot plot{new QChart, new QDateTimeAxis, {}};
  // The chart shows English dates and "." decimals, as the whole program does.
  plot.chart->setLocale(QLocale::c());
  plot.chart->setLocalizeNumbers(false);
  plot.dates->setFormat(QStringLiteral("d MMM"));
  plot.chart->addAxis(plot.dates, Qt::AlignBottom);

  qint64 first = 0;
  qint64 last = 0;
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    const HistoryChart::Line& line = chart.lines[i];
    PlottedLine plotted{new QLineSeries, ValueAxis(line.points), {}};
    plotted.line->setName(LineName(chart, line));
    for (const feed::PairPoint& point : line.points) {
      plotted.line->append(static_cast<double>(DayMSecs(point.date)), point.value);
    }
    const qint64 lineFirst = DayMSecs(line.points.front().date);
    const qint64 lineLast = DayMSecs(line.points.back().date);
    first = i == 0 ? lineFirst : std::min(first, lineFirst);
    last = i == 0 ? lineLast : std::max(last, lineLast);

    const auto [low, high] = std::minmax_element(line.points.begin(), line.points.end(),
                                                 [](const auto& a, const auto& b) { return a.value < b.value; });
    plotted.marks.push_back(Mark(*low));
    if (high->value != low->value) plotted.marks.push_back(Mark(*high));

    plot.chart->addSeries(plotted.line);
    plot.chart->addAxis(plotted.axis, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    plotted.line->attachAxis(plot.dates);
    plotted.line->attachAxis(plotted.axis);
    for (QScatterSeries* mark : plotted.marks) {
      plot.chart->addSeries(mark);
      mark->attachAxis(plot.dates);
      mark->attachAxis(plotted.axis);
      // The legend names the lines; the marks explain themselves.
      for (QLegendMarker* entry : plot.chart->legend()->markers(mark)) entry->setVisible(false);
    }
    plot.lines.push_back(plotted);
  }
  // A history of one day still spans a day, so that the axis has a width.
  plot.dates->setRange(QDateTime::fromMSecsSinceEpoch(first),
                       QDateTime::fromMSecsSinceEpoch(std::max(last, first + 24 * 3600 * 1000)));
  plot.chart->legend()->setAlignment(Qt::AlignBottom);
  return plot;
}

}  // namespace history
