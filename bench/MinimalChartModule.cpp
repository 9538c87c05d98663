// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of opening the history: the least a Qt Charts window of the same
// lines can do, built into a module of its own and entered the way the
// history module is. A dialog holding a chart view with the first two lines
// of the chart (65 points each in the kept 90-day file) on a date axis and a
// value axis each, at the size given, opened and deleted when closed. No
// theme, palette, marks, readout or texts.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialog>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/history/HistoryModuleEntry.h"
#include "update/HistoryChart.h"

namespace {

void OpenMinimalChart(const HistoryChart& chart, const history::HistoryWindowSizing& sizing, QWidget* parent) {
  auto* window = new QDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* plot = new QChart;
  auto* dates = new QDateTimeAxis;
  plot->addAxis(dates, Qt::AlignBottom);
  for (std::size_t i = 0; i < std::min<std::size_t>(2, chart.lines.size()); ++i) {
    auto* line = new QLineSeries;
    double low = 0;
    double high = 0;
    for (const feed::PairPoint& point : chart.lines[i].points) {
      const QDate day(point.date.year, point.date.month, point.date.day);
      line->append(static_cast<double>(day.startOfDay().toMSecsSinceEpoch()), point.value);
      low = line->count() == 1 ? point.value : std::min(low, point.value);
      high = line->count() == 1 ? point.value : std::max(high, point.value);
    }
    auto* values = new QValueAxis;
    values->setRange(low, high);
    plot->addSeries(line);
    plot->addAxis(values, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    line->attachAxis(dates);
    line->attachAxis(values);
  }
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QChartView(plot, window));
  window->resize(sizing.keptWidth, sizing.keptHeight);
  window->open();
}

}  // namespace

extern "C" {
__attribute__((visibility("default"))) void tarvelo_open_minimal_chart(const HistoryChart* chart,
                                                                       const history::HistoryWindowSizing* sizing,
                                                                       QWidget* parent);
void tarvelo_open_minimal_chart(const HistoryChart* chart, const history::HistoryWindowSizing* sizing,
                                QWidget* parent) {
  OpenMinimalChart(*chart, *sizing, parent);
}
}
