// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DesktopShell.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "platform/diagnostics/StandardError.h"
#include "platform/shell/SpawnDetached.h"
#include "platform/sysinfo/Environment.h"
#include "platform/text/Utf.h"

namespace platform {
namespace {

// Turns each desktop effect into the start of one program. An error code becomes a sentence handed
// to notify-send, or written to standard error when no session bus is found or the start fails. An
// address reaches xdg-open only after IsWebAddress accepts it. No state is kept between calls.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// A notification needs the desktop's session bus.
bool SessionBusAvailable() {
  if (EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")) return true;
  const std::optional<std::string> runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
  // Without the variable, the bus counts as there when its usual socket exists, such as
  // /run/user/1000/bus; nothing connects to it.
  return runtime && access((*runtime + "/bus").c_str(), F_OK) == 0;
}

// TRUE on both paths, since the line on standard error counts as the report too.
BOOL NotifyConnectionError(DWORD code) {
  const std::string text = ConnectionErrorText(code);
  if (SessionBusAvailable() && SpawnDetached({"notify-send", "Tarvelo", text})) return TRUE;
  TellStandardError({text});
  return TRUE;
}

BOOL StartBrowser(std::u16string_view address) {
  if (!IsWebAddress(address)) return FALSE;
  return SpawnDetached({"xdg-open", ToUtf8(address)}) ? TRUE : FALSE;
}

}  // namespace

BOOL DesktopShell::ReportConnectionError(DWORD code) { return NotifyConnectionError(code); }

BOOL DesktopShell::OpenInBrowser(const std::u16string& address) { return StartBrowser(address); }

std::string ConnectionErrorText(DWORD code) {
  char text[96];
  // Code 42 reads "0x2a". Eight hex digits, the longest case, make 64 characters plus the zero,
  // within the 96.
  std::snprintf(text, sizeof text, "Could not connect to the internet (connection error 0x%x).",
                static_cast<unsigned>(code));
  return text;
}

bool IsWebAddress(std::u16string_view text) {
  if (!StartsWithIgnoringCase(text, u"http://") && !StartsWithIgnoringCase(text, u"https://")) return false;
  for (char16_t c : text) {
    // The first test covers the space and the controls below it; characters beyond ASCII pass and
    // leave as UTF-8.
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace platform
