// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/ChartLook.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPen>
#include <algorithm>

namespace history {

namespace {

// The colour `share` of the way from a to b.
QColor Blend(const QColor& a, const QColor& b, float share) {
  const auto mix = [share](float x, float y) { return x * (1 - share) + y * share; };
  return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

}  // namespace

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

void ApplyChartLook(const HistoryPlot& plot, const QPalette& palette, const QFont& font) {
  QChart& chart = *plot.chart;
  // The theme first: it sets every colour and font anew.
  chart.setTheme(IsDarkPalette(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);

  const QColor ground = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  const QColor plotGround = palette.color(QPalette::Base);
  const QColor plotText = palette.color(QPalette::Text);
  chart.setBackgroundBrush(ground);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setBackgroundRoundness(0);
  chart.setPlotAreaBackgroundBrush(plotGround);
  chart.setPlotAreaBackgroundPen(QPen(Blend(plotGround, plotText, 0.4F), 0));
  chart.setPlotAreaBackgroundVisible(true);
  chart.setTitleBrush(text);
  chart.setTitleFont(font);
  chart.legend()->setLabelColor(text);
  chart.legend()->setBrush(Qt::NoBrush);
  chart.legend()->setPen(Qt::NoPen);
  chart.legend()->setFont(font);

  const QColor grid = Blend(plotGround, plotText, 0.2F);
  plot.dates->setLabelsBrush(text);
  plot.dates->setLabelsFont(font);
  plot.dates->setTitleBrush(text);
  plot.dates->setGridLineColor(grid);
  plot.dates->setLinePenColor(Blend(ground, text, 0.5F));

  // Sizes in the font's measure, so that a larger font or scale keeps them
  // in proportion.
  const QFontMetricsF metrics(font);
  const int margin = static_cast<int>(metrics.height() / 2);
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.setMargins(QMargins(margin, margin, margin, 0));
  for (const PlottedLine& line : plot.lines) {
    QPen pen = line.line->pen();
    pen.setWidthF(std::max(1.0, metrics.height() / 8));
    line.line->setPen(pen);
    // Each value axis in the colour of its line, so that it is clear which
    // scale a line is read on; its labels a little nearer the text colour,
    // so that they read as well as the rest.
    const QColor colour = line.line->color();
    line.axis->setLabelsBrush(Blend(colour, text, 0.3F));
    line.axis->setLabelsFont(font);
    line.axis->setTitleBrush(colour);
    line.axis->setLinePenColor(colour);
    line.axis->setGridLineColor(grid);
    for (const PointMark& mark : line.marks) {
      const double diameter = metrics.height() * 0.6;
      mark.dot->setRect(-diameter / 2, -diameter / 2, diameter, diameter);
      mark.dot->setBrush(colour);
      mark.dot->setPen(QPen(plotGround, 1));
      mark.label->setBrush(plotText);
      mark.label->setFont(font);
    }
  }
  PlaceMarkLabels(plot);
}

}  // namespace history
