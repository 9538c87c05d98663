// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/qt/BackgroundTask.h"
#include "ui/AutomaticUpdateView.h"
#include "update/CRateUpdater.h"

namespace ui {

// "Update Automatically": when the window has opened, and then once a day,
// a list more than a day old is fetched in the background over a connection
// that is up already, stored and shown without a word; a failure says one
// line on standard error and is tried again an hour later. The user's picks,
// an open list and the field being typed into are left alone, and a command
// that needs the connection takes it over. A list that another program
// stores (tarvelo --update, run by the daily timer) is shown the same way
// as soon as it is in place, whether the fetching is on or off. Everything
// here runs on the user-interface thread except the fetch itself.
class AutomaticUpdate {
 public:
  // The first check waits this long after the window is idle, so that it
  // never competes with the start or with the user's first moves.
  static constexpr int kFirstCheckAfterMs = 1000;
  static constexpr int kCheckEveryMs = 24 * 60 * 60 * 1000;
  static constexpr int kRetryAfterMs = 60 * 60 * 1000;
  // How soon a fetched list is tried again while the user has a list or a
  // menu open.
  static constexpr int kApplyRetryMs = 250;
  // How long after a change of the stored list's folder it is read: the
  // events of one store come together.
  static constexpr int kPickUpAfterMs = 200;

  // `updater` is the window's; both must outlive the object.
  AutomaticUpdate(AutomaticUpdateView& dialog, CRateUpdater& updater);
  ~AutomaticUpdate();
  AutomaticUpdate(const AutomaticUpdate&) = delete;
  AutomaticUpdate& operator=(const AutomaticUpdate&) = delete;

  // The window is shown and idle: the first check is due soon, when on;
  // the stored list is watched from now on.
  void Start(bool on);
  bool Enabled() const { return m_enabled; }
  // Off ends a fetch that runs and every check to come.
  void SetEnabled(bool on);

  // A command that uses the connection begins: a fetch that runs is ended
  // and what it brought dropped; a check that falls due waits for the end.
  void BeginCommand();
  void EndCommand();
  // BeginCommand to EndCommand over a scope.
  class Command {
   public:
    explicit Command(AutomaticUpdate& update) : m_update(update) { m_update.BeginCommand(); }
    ~Command() { m_update.EndCommand(); }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

   private:
    AutomaticUpdate& m_update;
  };
  // The window closes: nothing more happens.
  void Stop();

  // The milliseconds to the next check; -1 when none is due.
  int NextCheckInMs() const;
  // How many checks were made, fetching or not.
  int ChecksMade() const { return m_checks; }

 private:
  void Check();
  void Apply();
  void TakeOver();
  // The stored list's bytes changed under the window: shown as a fetched
  // list is, once no command and no open list is in the way.
  void PickUpStoredList();
  void WatchStoredList();
  // Notes the stored list as the window has it now.
  void NoteStoredList();

  AutomaticUpdateView& m_dialog;
  CRateUpdater& m_updater;
  bool m_enabled = true;
  bool m_started = false;
  int m_commands = 0;
  int m_checks = 0;
  bool m_checkDue = false;   // a check fell due during a command
  bool m_pickUpDue = false;  // a stored list changed during a command
  QTimer m_checkTimer;
  QTimer m_applyTimer;
  QTimer m_pickUpTimer;
  QFileSystemWatcher m_listWatch;
  std::string m_listPath;  // the stored list's Linux path, as the window reads it
  QByteArray m_shownList;  // the stored list's bytes when the window last read or stored them
  std::unique_ptr<CRateUpdater::QuietUpdate> m_update;
  platform::BackgroundTask m_task;  // last: it ends the fetch before the rest goes
};

}  // namespace ui
