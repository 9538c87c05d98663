// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: lays a rendered icon onto an opaque ground and writes it as a
// 24-bit image, the form of the program's own icon resource (the window
// icon); the desktop's icons keep their transparency.
//
//   flatten-icon INPUT.png '#RRGGBB' OUTPUT.png
#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: flatten-icon INPUT.png '#RRGGBB' OUTPUT.png\n", stderr);
    return 2;
  }
  const QImage drawing(QString::fromLocal8Bit(argv[1]));
  const QColor ground(QString::fromLatin1(argv[2]));
  if (drawing.isNull() || !ground.isValid()) {
    std::fprintf(stderr, "flatten-icon: cannot read %s or colour %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage flat(drawing.size(), QImage::Format_RGB32);
  flat.fill(ground);
  QPainter(&flat).drawImage(0, 0, drawing);
  if (!flat.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "flatten-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
