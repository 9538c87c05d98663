// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DeviceShellForm.h"

namespace platform {
namespace {

// Writes and reads the parameter text of the connection-error report, using the same prefix and
// suffix in both directions so that a code written by one function is read back unchanged by the
// other.
constexpr std::u16string_view kCodePrefix = u"-CMERROR 0x";
constexpr std::u16string_view kCodeSuffix = u" -report";
constexpr std::size_t kMaxDigits = 8;

}  // namespace

std::u16string ErrorReportParameters(DWORD code) {
  constexpr std::u16string_view digits = u"0123456789abcdef";
  std::u16string hex;
  // The lowest digit comes first, so each goes in front: 42 gives "a", then "2a". Testing after
  // the body lets code 0 give "0".
  do {
    hex.insert(hex.begin(), digits[code % 16]);
    code /= 16;
  } while (code != 0);
  return std::u16string(kCodePrefix) + hex + std::u16string(kCodeSuffix);
}

std::optional<DWORD> ConnectionErrorCode(std::u16string_view parameters) {
  if (!parameters.starts_with(kCodePrefix) || !parameters.ends_with(kCodeSuffix)) return std::nullopt;
  // The prefix and suffix cannot overlap in a matching text, so this length does not drop below
  // zero.
  const std::u16string_view digits =
      parameters.substr(kCodePrefix.size(), parameters.size() - kCodePrefix.size() - kCodeSuffix.size());
  // Eight hex digits fill 32 bits exactly; a ninth would overflow code.
  if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
  DWORD code = 0;
  for (char16_t c : digits) {
    DWORD digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else {
      return std::nullopt;
    }
    code = code * 16 + digit;
  }
  return code;
}

}  // namespace platform
