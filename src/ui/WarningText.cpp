// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WarningText.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Qt gives the channels as float; the sums are done in double.
    const auto linear = [](float channel) {
      const auto v = static_cast<double>(channel);
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Body text needs a contrast of 4.5 to read.
constexpr double kReadable = 4.5;

// "246,116,0" under [Colors:Window] in kdeglobals; invalid when the desktop
// has no such scheme.
QColor KdeNeutralText() {
  const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
  if (file.isEmpty()) return {};
  const QStringList parts =
      QSettings(file, QSettings::IniFormat).value(QStringLiteral("Colors:Window/ForegroundNeutral")).toStringList();
  if (parts.size() != 3) return {};
  int rgb[3] = {};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    rgb[i] = parts[i].trimmed().toInt(&ok);
    if (!ok || rgb[i] < 0 || rgb[i] > 255) return {};
  }
  return QColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

QColor DesktopWarningColour(const QColor& ground) {
  const QColor desktop = KdeNeutralText();
  if (desktop.isValid() && Contrast(desktop, ground) >= kReadable) return desktop;
  const QColor light(0xF6, 0x74, 0x00);
  const QColor dark(0x8A, 0x41, 0x00);
  return Contrast(light, ground) >= Contrast(dark, ground) ? light : dark;
}

void ShowAsWarning(QWidget& widget, bool warning) {
  // An empty palette inherits everything again; the warning sets the text's
  // colour alone. The ground is the one the window is drawn in: its class's,
  // which a window not yet shown has not taken yet.
  QPalette palette;
  if (warning) {
    const QColor ground = QApplication::palette(widget.window()).color(QPalette::Window);
    palette.setColor(QPalette::WindowText, DesktopWarningColour(ground));
  }
  widget.setPalette(palette);
}

}  // namespace ui
