// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QStyle>

namespace testing_support {

// The application's widget style, by one of the names of
// QStyleFactory::keys(), for the object's lifetime.
class ScopedStyle {
 public:
  explicit ScopedStyle(const QString& name) : previous_(QApplication::style()->name()) { QApplication::setStyle(name); }
  ~ScopedStyle() { QApplication::setStyle(previous_); }
  ScopedStyle(const ScopedStyle&) = delete;
  ScopedStyle& operator=(const ScopedStyle&) = delete;

 private:
  QString previous_;
};

}  // namespace testing_support
