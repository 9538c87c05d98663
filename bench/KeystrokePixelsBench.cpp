// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the first amount field of the real main dialog, on a real
// X server (bench/run starts a private Xvfb and names xcb as the platform),
// timed from the key event to the new pixels of the other two fields on the
// server. The dialog runs on the shipped list as the dialog's tests run it
// (tests/ui/ConverterDlgFixture.h); the keys alternate between typing a "5"
// after "12" and erasing it, so that each changes both other amounts.
//
// Its floor is the least Qt window doing the same: three line edits, an edit
// of the first writing the amount times a rate into the other two.
//
// Both are timed alike: the key sent to the field and handled, the event
// loop run until both other fields have been painted (and so flushed to the
// window on the server in the same turn), and then each of the two fields'
// pixels grabbed from the server, a round trip that the server answers only
// after the drawing it was sent before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/ConverterDlgFixture.h"

namespace {

// Counts the paint events of the fields it watches.
class Paints : public QObject {
 public:
  explicit Paints(std::initializer_list<QWidget*> watched) : watched_(watched) {
    for (QWidget* widget : watched_) widget->installEventFilter(this);
  }
  ~Paints() override {
    for (QWidget* widget : watched_) widget->removeEventFilter(this);
  }
  Paints(const Paints&) = delete;
  Paints& operator=(const Paints&) = delete;

  void Clear() { painted_.clear(); }
  bool All() const { return painted_.size() == watched_.size(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && std::find(painted_.begin(), painted_.end(), watched) == painted_.end()) {
      painted_.push_back(watched);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QWidget*> watched_;
  std::vector<QObject*> painted_;
};

// The key into `typed`, then the wait for both `others` drawn and their
// pixels on the server. False when they were not drawn within ten seconds.
bool KeyToPixels(QLineEdit* typed, QLineEdit* second, QLineEdit* third, Paints& paints, bool erase) {
  paints.Clear();
  if (erase) {
    QTest::keyClick(typed, Qt::Key_Backspace);
  } else {
    QTest::keyClick(typed, Qt::Key_5, Qt::NoModifier);
  }
  QElapsedTimer waited;
  waited.start();
  while (!paints.All() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  if (!paints.All()) return false;
  for (QLineEdit* field : {second, third}) {
    const QPoint at = field->mapTo(field->window(), QPoint(0, 0));
    const QImage pixels = field->screen()
                              ->grabWindow(field->window()->winId(), at.x(), at.y(), field->width(), field->height())
                              .toImage();
    benchmark::DoNotOptimize(pixels.constBits());
  }
  return true;
}

void TimeKeys(benchmark::State& state, QLineEdit* typed, QLineEdit* second, QLineEdit* third) {
  typed->window()->activateWindow();
  typed->setFocus();
  typed->selectAll();
  QTest::keyClicks(typed, QStringLiteral("12"));
  Paints paints{second, third};
  bool erase = false;
  for (auto _ : state) {
    if (!KeyToPixels(typed, second, third, paints, erase))
      return state.SkipWithError("the other fields were not drawn");
    erase = !erase;
  }
}

// The dialog's tests' setting, made here for the benchmark.
class DialogSetting : public testing_support::ConverterDlgTest {
 public:
  using ConverterDlgTest::RunDialog;
  using ConverterDlgTest::ShipDefaultList;
  void TestBody() override {}
};

void BM_KeystrokeToPixels(benchmark::State& state) {
  DialogSetting setting;
  setting.ShipDefaultList();
  setting.RunDialog([&state](CConverterDlg& dialog) {
    TimeKeys(state, testing_support::AmountField(dialog, 1), testing_support::AmountField(dialog, 2),
             testing_support::AmountField(dialog, 3));
  });
}

BENCHMARK(BM_KeystrokeToPixels)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ThreeFieldsFloor(benchmark::State& state) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QLineEdit* fields[3];
  for (QLineEdit*& field : fields) layout->addWidget(field = new QLineEdit);
  QObject::connect(fields[0], &QLineEdit::textEdited, &window, [&fields](const QString& text) {
    const double amount = text.toDouble();
    fields[1]->setText(QString::number(amount * 0.8802, 'f', 2));
    fields[2]->setText(QString::number(amount * 147.61, 'f', 2));
  });
  window.resize(240, 320);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return state.SkipWithError("the window was not shown");
  TimeKeys(state, fields[0], fields[1], fields[2]);
}

BENCHMARK(BM_ThreeFieldsFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
