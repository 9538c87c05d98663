// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "feed/RateDate.h"

// The pure decisions of the rate update.

// The downloads are judged as their bytes (FetchedBody): one byte is one
// character of the text they decode to.

// A download is a currency list when it is not empty and its first "</list>"
// starts after its first character, whatever else it holds.
bool IsAcceptableList(std::string_view body);

// Why a list host's download is not kept; empty when it is. It must be a
// list (IsAcceptableList) whose "<date>", when in the list's words, is not
// after tomorrow (`today` in UTC): kept, such a list would read as undated
// for good.
std::string ListHostRefusal(std::string_view body, const feed::CalendarDate& today);

// True when the list's version sorts after the running one as text, character
// by character from the left: "0.8" is newer than "0.7.4", "0.10" is not.
bool IsNewerVersion(std::u16string_view fileVersion, std::u16string_view programVersion);

// "Tarvelo;PPC;" + version + "; " + machine name, each taken up to its first
// zero character as "%s" takes a C string.
std::u16string FormatUserAgent(std::u16string_view programVersion, std::u16string_view machineName);

// "Tarvelo/" + version: the agent for the public reference rates, which
// names nothing about the machine.
std::u16string ReferenceUserAgent(std::u16string_view programVersion);
