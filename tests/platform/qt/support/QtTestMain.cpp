// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every GUI test binary: one QApplication for all its tests.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // ctest gives each test QT_QPA_PLATFORM=offscreen; the listing of the tests
  // at build time runs without it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
