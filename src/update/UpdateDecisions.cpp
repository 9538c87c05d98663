// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/UpdateDecisions.h"

// Text checks and builders for the update that keep no state: one accepts or refuses a downloaded
// body, one compares versions, and two build agent texts that stop at a zero character.
bool IsAcceptableList(std::u16string_view body) {
  const auto closing = body.find(u"</list>");
  // npos needs its own test: as the largest value it would pass closing >= 1.
  return !body.empty() && closing != std::u16string_view::npos && closing >= 1;
}

bool IsNewerVersion(std::u16string_view fileVersion, std::u16string_view programVersion) {
  // Equal versions compare as 0, so the running version is not newer than itself.
  return fileVersion.compare(programVersion) > 0;
}

namespace {

// What "%s" prints of a text: everything before its first zero character.
std::u16string_view AsCString(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

}  // namespace

std::u16string FormatUserAgent(std::u16string_view programVersion, std::u16string_view machineName) {
  std::u16string agent = u"Tarvelo;PPC;";
  agent.append(AsCString(programVersion)).append(u"; ").append(AsCString(machineName));
  return agent;
}

std::u16string ReferenceUserAgent(std::u16string_view programVersion) {
  return u"Tarvelo/" + std::u16string(AsCString(programVersion));
}
