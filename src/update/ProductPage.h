// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts the browser on the product page of the list host: its site (with
// the scheme the setting gives, http when it gives none) and
// "/software/mobile.asp?p=Tarvelo". Whether the browser started is not
// looked at.
void OpenProductPage();
