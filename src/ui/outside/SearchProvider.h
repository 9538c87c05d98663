// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search service on the session bus, with the adaptors through which
// GNOME Shell and KRunner ask it (SearchAdaptors.h).

#include "ui/outside/SearchService.h"

namespace ui {

// Registers the types, the adaptors, the object and the service name on the session
// bus; false when the name is taken or there is no bus.
bool PublishSearchService(SearchService& service);

// "--search-provider": the service until it has been idle for a while.
int RunSearchService(int argc, char** argv);

}  // namespace ui
