// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way to choose the platform services: a ServicesScope installs a set
// (platform/types/PlatformServices.h) for its lifetime and puts the previous
// set back when it ends. Scopes nest and must end in the reverse order of
// their beginning.
//
// The outermost scope stands for the process: it also starts the process
// data (ProcessData.h) afresh when it begins and when it ends. The program's
// main opens one with the real set; every test fixture opens one with the
// doubles it needs. A double that installs itself opens an inner scope over
// the set in force (platform::InstalledServices().With), which leaves the data
// alone.

#include "platform/types/PlatformServices.h"

class ServicesScope {
 public:
  explicit ServicesScope(platform::PlatformServices services = {});
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  const platform::PlatformServices services_;
  const platform::PlatformServices* previous_;
};
