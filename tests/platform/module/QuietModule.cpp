// SPDX-License-Identifier: GPL-3.0-or-later
// A module that does nothing when loaded: what the loader tests load when
// they judge a file and then swap another in at its name.
extern "C" __attribute__((visibility("default"))) const int tarvelo_quiet_module = 7;
