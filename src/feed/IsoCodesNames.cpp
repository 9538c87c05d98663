// SPDX-License-Identifier: GPL-3.0-or-later
// The names of iso-codes' currency list, read as a tree by libxml2: with the
// readers of the downloaded files, not with the names' lookups, so that
// what needs no file needs no XML parser either.
#include <utility>

#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "feed/ListText.h"
#include "feed/XmlDocument.h"
#include "platform/text/Utf.h"

namespace feed {

namespace {

// iso_4217.xml is some 30 kilobytes; anything far larger is not that file.
constexpr std::size_t kMaxIsoCodesBytes = 4 * 1024 * 1024;

void AddEntries(const xmlNode* root, const char* element, std::map<std::string, std::u16string, std::less<>>* names,
                std::set<std::string, std::less<>>* codes) {
  for (const xmlNode* entry = root->children; entry != nullptr; entry = entry->next) {
    if (!IsElement(entry, element)) continue;
    std::string code;
    std::string name;
    if (!TakeAttribute(entry, "letter_code", &code) || !TakeAttribute(entry, "currency_name", &name)) continue;
    if (codes != nullptr) codes->insert(code);
    std::u16string wide = platform::FromUtf8(name);
    // emplace keeps the first entry for a code, so current entries, added
    // first, win over historic ones.
    if (IsSafeFieldText(wide)) names->emplace(std::move(code), std::move(wide));
  }
}

}  // namespace

CurrencyNames CurrencyNames::FromIsoCodes(const std::string& path, std::string* problem) {
  CurrencyNames names;
  try {
    // That file does declare a document type; it is a system file, parsed
    // with the same safe options all the same.
    const XmlDocument doc = XmlDocument::Parse(ReadFileBytes(path, kMaxIsoCodesBytes), path);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "iso_4217_entries")) throw FeedError(path + ": not an iso-codes currency list");
    AddEntries(root, "iso_4217_entry", &names.isoNames_, &names.activeCodes_);
    AddEntries(root, "historic_iso_4217_entry", &names.isoNames_, nullptr);
    if (names.isoNames_.empty()) throw FeedError(path + ": holds no currency names");
  } catch (const FeedError& error) {
    names.isoNames_.clear();
    names.activeCodes_.clear();
    *problem = error.what();
  }
  return names;
}

}  // namespace feed
