// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AutomaticUpdate.h"

#include <QApplication>
#include <utility>

#include "platform/diagnostics/StandardError.h"
#include "platform/sysinfo/LocalDate.h"
#include "ui/CConverterDlg.h"
#include "update/RateAge.h"

namespace ui {

namespace {

// Refreshes old rates without a command from the user. The check timer leads to Check, which may
// start a background fetch into m_update; the task's end leads to Apply, which keeps the result
// and shows it. A non-null m_update marks a fetch as running or waiting to be applied, and Check
// starts nothing while it is set. Commands, switching off and closing all go through TakeOver,
// which drops it.
const char* Why(CRateUpdater::QuietOutcome outcome) {
  using Outcome = CRateUpdater::QuietOutcome;
  switch (outcome) {
    case Outcome::NoConnection: return "no connection is up";
    case Outcome::DownloadFailed: return "no currency list came";
    case Outcome::StoreFailed: return "the list could not be stored";
    default: return "it could not start";
  }
}

}  // namespace

AutomaticUpdate::AutomaticUpdate(CConverterDlg& dialog, CRateUpdater& updater) : m_dialog(dialog), m_updater(updater) {
  m_checkTimer.setSingleShot(true);
  m_applyTimer.setSingleShot(true);
  QObject::connect(&m_checkTimer, &QTimer::timeout, [this] { Check(); });
  QObject::connect(&m_applyTimer, &QTimer::timeout, [this] { Apply(); });
}

AutomaticUpdate::~AutomaticUpdate() { Stop(); }

void AutomaticUpdate::Start(bool on) {
  m_started = true;
  m_enabled = on;
  if (on) m_checkTimer.start(kFirstCheckAfterMs);
}

void AutomaticUpdate::SetEnabled(bool on) {
  m_enabled = on;
  if (!on) {
    // m_enabled is already false here, so TakeOver does not start the retry timer again.
    TakeOver();
    m_checkTimer.stop();
    m_checkDue = false;
  } else if (m_started && !m_task.Running() && !m_update) {
    Check();
  }
}

void AutomaticUpdate::BeginCommand() {
  ++m_commands;
  TakeOver();
}

void AutomaticUpdate::EndCommand() {
  // With two commands nested, the first end leaves the count at 1 and returns before the exchange,
  // so the due check is kept for the outermost end.
  if (--m_commands > 0 || !std::exchange(m_checkDue, false)) return;
  if (m_enabled) Check();
}

void AutomaticUpdate::Stop() {
  m_started = false;
  m_enabled = false;
  TakeOver();
  m_checkTimer.stop();
}

int AutomaticUpdate::NextCheckInMs() const { return m_checkTimer.isActive() ? m_checkTimer.remainingTime() : -1; }

void AutomaticUpdate::TakeOver() {
  m_applyTimer.stop();
  if (m_task.Running()) {
    m_updater.CancelQuietUpdate();
    // The worker writes through a plain pointer to *m_update, so it must have finished before the
    // reset below.
    m_task.Wait();
    // What was not fetched is fetched by the command, or by the next check.
    if (m_enabled) m_checkTimer.start(kRetryAfterMs);
  }
  m_update.reset();
}

void AutomaticUpdate::Check() {
  if (!m_enabled || m_task.Running() || m_update) return;
  if (m_commands > 0) {
    // The check timer fires once, so without this flag a check that falls due during a command
    // would be lost.
    m_checkDue = true;
    return;
  }
  ++m_checks;
  // A day on, the line's age is a day more.
  m_dialog.ShowLastUpdate();
  // Set before the decision to fetch, so a day without a fetch still leads to another check; a
  // failure restarts it with the shorter wait.
  m_checkTimer.start(kCheckEveryMs);
  if (!m_dialog.ShowsRates() || !ListWantsRefresh(m_dialog.ListDate(), platform::LocalToday())) return;

  m_update = m_updater.PrepareQuietUpdate();
  CRateUpdater::QuietUpdate* update = m_update.get();
  if (!m_task.Start([this, update] { m_updater.RunQuietUpdate(*update); }, [this] { Apply(); })) {
    m_update.reset();
    platform::TellStandardError({"the automatic update failed: ", Why(CRateUpdater::QuietOutcome::Cancelled)});
    m_checkTimer.start(kRetryAfterMs);
  }
}

void AutomaticUpdate::Apply() {
  if (!m_update) return;
  // An open list or menu is the user's pick in progress: refilling the
  // lists under it would close it.
  if (QApplication::activePopupWidget() != nullptr) {
    m_applyTimer.start(kApplyRetryMs);
    return;
  }
  // Taking the update out clears m_update, so later checks can run, while the object lives until
  // this method returns.
  const std::unique_ptr<CRateUpdater::QuietUpdate> update = std::move(m_update);
  m_updater.KeepQuietUpdate(*update);
  if (update->outcome == CRateUpdater::QuietOutcome::Updated) {
    m_dialog.ShowQuietUpdate();
    return;
  }
  platform::TellStandardError({"the automatic update failed: ", Why(update->outcome), "; trying again in an hour"});
  m_checkTimer.start(kRetryAfterMs);
}

}  // namespace ui
