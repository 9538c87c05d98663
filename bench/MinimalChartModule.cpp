// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of opening the history: the least a Qt Charts window drawing the
// same things can do, built into a module of its own and entered the way the
// history module is. A dialog holding a chart view with the chart's lines
// (65 points each in the kept 90-day file) on a date axis and a value axis
// each, with room above and below and nice numbers, a dot and a label at each
// line's lowest and highest point placed once the plot area is known, and
// the legend; at the size given, opened and deleted when closed. No theme,
// palette, readout or texts beyond those.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/history/HistoryModuleEntry.h"
#include "update/HistoryChart.h"

namespace {

struct Mark {
  QPointF value;
  QLineSeries* line;
  QGraphicsEllipseItem* dot;
  QGraphicsSimpleTextItem* label;
};

Mark AddMark(QChart* plot, QLineSeries* line, QPointF value) {
  auto* dot = new QGraphicsEllipseItem(-3, -3, 6, 6, plot);
  auto* label = new QGraphicsSimpleTextItem(QString::number(value.y()), plot);
  return {value, line, dot, label};
}

void OpenMinimalChart(const HistoryChart& chart, const history::HistoryWindowSizing& sizing, QWidget* parent) {
  auto* window = new QDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* plot = new QChart;
  auto* dates = new QDateTimeAxis;
  plot->addAxis(dates, Qt::AlignBottom);
  std::vector<Mark> marks;
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    auto* line = new QLineSeries;
    line->setName(QString::fromStdU16String(chart.lines[i].code));
    QPointF low;
    QPointF high;
    for (const feed::PairPoint& point : chart.lines[i].points) {
      const QDate day(point.date.year, point.date.month, point.date.day);
      const QPointF at(static_cast<double>(day.startOfDay().toMSecsSinceEpoch()), point.value);
      line->append(at);
      if (line->count() == 1 || at.y() < low.y()) low = at;
      if (line->count() == 1 || at.y() > high.y()) high = at;
    }
    auto* values = new QValueAxis;
    // A level line still needs a range with a height.
    const double spread = high.y() - low.y();
    const double margin = spread > 0 ? spread * 0.2 : std::max(std::abs(low.y()) * 0.01, 1e-9);
    values->setRange(low.y() - margin, high.y() + margin);
    values->applyNiceNumbers();
    plot->addSeries(line);
    plot->addAxis(values, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    line->attachAxis(dates);
    line->attachAxis(values);
    marks.push_back(AddMark(plot, line, low));
    if (high.y() != low.y()) marks.push_back(AddMark(plot, line, high));
  }
  plot->legend()->setAlignment(Qt::AlignBottom);
  QObject::connect(plot, &QChart::plotAreaChanged, plot, [plot, marks] {
    for (const Mark& mark : marks) {
      const QPointF dot = plot->mapToPosition(mark.value, mark.line);
      mark.dot->setPos(dot);
      mark.label->setPos(dot.x() - mark.label->boundingRect().width() / 2, dot.y() + 3);
    }
  });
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
