// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder for the "Update" command until the rate update is wired in.
#include "ui/CConverterDlg.h"

void CConverterDlg::UpdateRates() {}
