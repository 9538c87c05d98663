// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The daily reference-rate file, as the download decoded it, turned into a
// currency list by the code of tarvelo-feed, with the same names, so that it
// equals the tool's output on that file except that it has no "<version>".
// Empty when the tool would refuse the file.
std::u16string ReferenceListText(std::u16string_view rateFile);
