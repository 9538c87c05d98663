// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Settings chosen at build time that the environment may override:
// TARVELO_UPDATE_HOST (host or host:port of the list server) and
// TARVELO_WEBSITE (the address shown in About).
std::u16string ConfiguredUpdateHost();
std::u16string ConfiguredWebsite();
