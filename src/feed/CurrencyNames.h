// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace feed {

// Debian's iso-codes list of ISO 4217 currencies.
inline constexpr const char* kIsoCodesCurrencyFile = "/usr/share/xml/iso-codes/iso_4217.xml";

// The English name of a current ISO 4217 currency, for machines without
// iso-codes. The names are those
// of iso-codes, so the list comes out the same with or without it.
std::optional<std::u16string> BuiltInCurrencyName(std::string_view code);

// Currency names by ISO 4217 code: those of the iso-codes file where it has a
// usable one, else the built-in ones.
class CurrencyNames {
 public:
  // Names from the built-in table only.
  CurrencyNames() = default;

  // Reads the iso-codes XML file: its current entries, and its historic
  // entries for codes that have no current one. When the file is missing or
  // unusable, the built-in names stand alone and `problem` tells why.
  static CurrencyNames FromIsoCodes(const std::string& path, std::string* problem);

  // The name for a code; nothing when neither source knows it. A name that
  // could not stand in a list record (IsSafeFieldText) is passed over.
  std::optional<std::u16string> Find(std::string_view code) const;

  // True for a currency in circulation: a current entry of the iso-codes
  // file, or of the built-in table when that file was not read, less the
  // codes for testing and for no currency, the bond-market units and the
  // fund codes (XTS, XXX, XBA-XBD, XSU, XUA, USN, CHE, CHW, BOV, CLF, COU,
  // MXV, UYI, UYW). Withdrawn codes and anything that is no ISO 4217 code
  // (crypto-assets) are not either.
  bool IsActive(std::string_view code) const;

 private:
  std::map<std::string, std::u16string, std::less<>> isoNames_;
  std::set<std::string, std::less<>> activeCodes_;
};

}  // namespace feed
