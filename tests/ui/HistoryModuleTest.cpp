// SPDX-License-Identifier: GPL-3.0-or-later
// The built history module as the program loads it: one entry, found by its
// name, that opens the window over the given parent at the kept size, and
// returns; the window tells its size as it closes.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "HistoryChartFixture.h"
#include "ui/history/HistoryModuleEntry.h"

namespace {

using namespace testing_support;

QSize g_toldSize;
void Keep(int width, int height) { g_toldSize = QSize(width, height); }

TEST(HistoryModule, itsEntryOpensTheWindowModalToTheParent) {
  void* module = dlopen(TARVELO_HISTORY_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto open = reinterpret_cast<history::OpenHistoryWindowFunction>(dlsym(module, history::kHistoryModuleSymbol));
  ASSERT_NE(open, nullptr) << dlerror();
  // Only the entry leaves the module: not the window's code, nor the feed's.
  for (const char* inside : {"_ZN7history17OpenHistoryWindowERK12HistoryChartP7QWidgetRKNS_19HistoryWindowSizingE",
                             "_ZN4feed11DateInWordsB5cxx11ERKNS_12CalendarDateE"}) {
    EXPECT_EQ(dlsym(module, inside), nullptr) << inside;
  }

  QWidget parent;
  parent.show();
  {
    // The chart may go once the call has returned.
    const HistoryChart chart = GappedChart();
    const history::HistoryWindowSizing sizing{600, 450, &Keep};
    open(&chart, &sizing, &parent);
  }
  QApplication::processEvents();
  const QList<QWidget*> windows = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(windows.size(), 1);
  QPointer<QWidget> window = windows.front();
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tarvelo \u2013 History"));
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  EXPECT_EQ(window->size(), QSize(600, 450));

  window->resize(640, 480);
  window->close();
  EXPECT_EQ(g_toldSize, QSize(640, 480));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull()) << "the window deletes itself when closed";
  // The module stays loaded, as the program keeps it.
}

}  // namespace
