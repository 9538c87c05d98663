// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Update Automatically": whether the program fetches newer rates by itself.
// Kept beside the other settings as the value "AutoUpdate", "1" or "0", in
// the form the store writes every value; a value that is missing or cannot
// be read leaves the default, on.

bool LoadAutoUpdateSetting();

// Written at once, so that the user's choice outlasts a run that ends badly.
void SaveAutoUpdateSetting(bool on);
