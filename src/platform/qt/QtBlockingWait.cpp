// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtBlockingWait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/qt/ThreadWake.h"
#include "platform/threads/Thread.h"

namespace platform {

// One thread for every wait of this object: a thread started for each wait
// would first have to be scheduled, which costs milliseconds on a busy
// machine, where a thread that sleeps until its next job wakes at once.
class QtBlockingWait::Worker {
 public:
  // Null when no thread can be started.
  static std::unique_ptr<Worker> Start() {
    auto worker = std::make_unique<Worker>();
    if (!worker->thread_.Start([raw = worker.get()] { raw->Serve(); })) return nullptr;
    return worker;
  }
  Worker() = default;
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    ready_.notify_one();
    thread_.Join();
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Runs `job` on the thread and returns at once.
  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      job_ = std::move(job);
    }
    ready_.notify_one();
  }

 private:
  void Serve() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return stop_ || job_; });
        if (!job_) return;
        job = std::exchange(job_, nullptr);
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::function<void()> job_;
  bool stop_ = false;
  Thread thread_;  // last: it goes first
};

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close:  // the window manager's close button is the user's too
      return true;
    default: return false;
  }
}

// While installed, the user's input and close requests go nowhere except to
// the progress window, which is how nothing re-enters the dialog while the
// loop runs; paint, expose, resize and timers go on.
class InputGuard final : public QObject {
 public:
  explicit InputGuard(QProgressDialog& progress) : progress_(progress) { qApp->installEventFilter(this); }
  ~InputGuard() override { qApp->removeEventFilter(this); }
  InputGuard(const InputGuard&) = delete;
  InputGuard& operator=(const InputGuard&) = delete;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    return IsUserInput(event->type()) && !InsideProgress(receiver);
  }

 private:
  // The progress window, its controls and the objects it owns: Escape
  // reaches it as a shortcut event for the window's own QShortcut, which
  // cancels.
  bool InsideProgress(QObject* receiver) const {
    if (!progress_.isVisible()) return false;
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window == progress_.windowHandle();
    for (const QObject* owner = receiver; owner != nullptr; owner = owner->parent()) {
      if (owner == &progress_) return true;
    }
    return false;
  }

  QProgressDialog& progress_;
};

}  // namespace

QtBlockingWait::QtBlockingWait(QWidget* window, QString title)
    : window_(window), title_(std::move(title)), wake_(std::make_unique<ThreadWake>()) {}

QtBlockingWait::~QtBlockingWait() {
  worker_.reset();
  delete progress_.data();
}

QProgressDialog& QtBlockingWait::Progress() {
  if (!progress_) {
    progress_ = new QProgressDialog(window_.data());
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setWindowTitle(title_);
    progress_->setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
    progress_->setRange(0, 0);  // no total known: a busy bar
    // Shown by Run's own timer only: its built-in timer would show it on
    // its own schedule.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->reset();
  }
  return *progress_;
}

void QtBlockingWait::BeginCommand() {
  clock_.start();
  Progress().reset();
}

void QtBlockingWait::EndCommand() {
  if (progress_) progress_->hide();
  clock_.invalidate();
}

void QtBlockingWait::ShowStage(Stage stage) {
  if (stage == Stage::Connecting) {
    progress_->setLabelText(QCoreApplication::translate("Framework", "Connecting…"));
  } else if (stage == Stage::Reading) {
    progress_->setLabelText(QCoreApplication::translate("Framework", "Reading…"));
  } else {
    progress_->setLabelText(
        QCoreApplication::translate("Framework", "Downloading…\n%1 bytes received").arg(received_.load()));
  }
}

void QtBlockingWait::Report(std::uint64_t received) {
  received_ = received;
  if (!reportPending_.exchange(true)) wake_->Signal();
}

void QtBlockingWait::Run(Stage stage, const std::function<void()>& work, const std::function<void()>& cancel) {
  if (!clock_.isValid()) clock_.start();
  QProgressDialog& progress = Progress();
  received_ = 0;
  reportPending_ = false;
  ShowStage(stage);
  wake_->Drain();

  QEventLoop loop;
  InputGuard guard(progress);
  bool cancelled = false;
  const auto cancelOnce = [&] {
    if (std::exchange(cancelled, true)) return;
    cancel();
  };
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, cancelOnce);
  QObject::connect(&progress, &QDialog::rejected, &loop, cancelOnce);  // Escape

  QTimer show;
  show.setSingleShot(true);
  QObject::connect(&show, &QTimer::timeout, &loop, [&] {
    if (!cancelled) progress.show();
  });
  show.start(static_cast<int>(std::max<qint64>(0, kShowAfterMs - clock_.elapsed())));

  std::atomic<bool> done{false};
  QSocketNotifier woken(wake_->fd(), QSocketNotifier::Read);
  QObject::connect(&woken, &QSocketNotifier::activated, &loop, [&] {
    wake_->Drain();
    reportPending_ = false;
    if (done) {
      loop.quit();
    } else if (stage == Stage::Downloading) {
      ShowStage(stage);
    }
  });

  std::exception_ptr failure;
  // Without a thread to be had, the work runs here and the window waits
  // undrawn, as it once did.
  if (!worker_) worker_ = Worker::Start();
  if (worker_) {
    worker_->Post([&] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
      done = true;
      wake_->Signal();
    });
    loop.exec();
  } else {
    work();
  }
  progress.hide();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace platform
