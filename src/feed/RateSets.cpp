// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/RateSets.h"

#include <map>
#include <utility>

#include "feed/FeedError.h"
#include "feed/RateNumbers.h"
#include "feed/XmlDocument.h"

namespace feed {

namespace {

bool IsCurrencyCode(std::string_view code) {
  if (code.size() != 3) return false;
  for (const char ch : code) {
    if (ch < 'A' || ch > 'Z') return false;
  }
  return true;
}

void CollectDatedCubes(xmlNode* node, std::vector<xmlNode*>* found) {
  for (xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (!IsElement(child, "Cube")) continue;
    if (xmlHasNsProp(child, reinterpret_cast<const xmlChar*>("time"), nullptr) != nullptr) {
      found->push_back(child);
    } else {
      CollectDatedCubes(child, found);
    }
  }
}

// Reads the entries of one dated set; a code seen twice in it is refused.
class EntryReader {
 public:
  explicit EntryReader(const std::string& what) : what_(what) {}

  EuroRate Read(const xmlNode* entry) {
    const long line = xmlGetLineNo(entry);
    // Made only for a message: a history has thousands of entries.
    const auto fault = [&](const std::string& text) {
      return FeedError(what_ + ": line " + std::to_string(line) + ": " + text);
    };
    std::string code;
    std::string rateText;
    if (!TakeAttribute(entry, "currency", &code)) throw fault("a rate entry has no currency");
    if (!IsCurrencyCode(code)) throw fault("the currency code " + Quoted(code) + " is not three capital letters A-Z");
    if (code == "EUR") throw fault("the euro has a rate of its own, but the rates are per euro");
    if (!TakeAttribute(entry, "rate", &rateText)) throw fault(code + " has no rate");
    const auto rate = ParseSourceRate(rateText);
    if (!rate) throw fault("the rate " + Quoted(rateText) + " of " + code + " is not a number");
    if (*rate <= 0.0) throw fault("the rate " + Quoted(rateText) + " of " + code + " is not positive");
    const auto [previous, inserted] = lines_.emplace(code, line);
    if (!inserted) throw fault(code + " is listed twice (first at line " + std::to_string(previous->second) + ")");
    return EuroRate{std::move(code), *rate};
  }

 private:
  const std::string& what_;
  std::map<std::string, long> lines_;
};

ReferenceRates ReadDatedSet(const xmlNode* set, const std::string& what) {
  std::string time;
  TakeAttribute(set, "time", &time);
  const auto date = ParseRateDate(time);
  if (!date) throw FeedError(what + ": the date " + Quoted(time) + " is not a date of the form YYYY-MM-DD");

  ReferenceRates result{*date, {}};
  EntryReader reader(what);
  for (const xmlNode* entry = set->children; entry != nullptr; entry = entry->next) {
    if (IsElement(entry, "Cube")) result.rates.push_back(reader.Read(entry));
  }
  return result;
}

}  // namespace

std::vector<ReferenceRates> ReadRateSets(std::string_view bytes, const std::string& what, const RateFileShape& shape) {
  if (bytes.empty()) throw FeedError(what + ": the input is empty");
  if (bytes.size() > kMaxRateFileBytes) {
    throw FeedError(what + ": the input is larger than " + std::to_string(kMaxRateFileBytes) + " bytes; " +
                    shape.sizeNote);
  }
  const XmlDocument doc = XmlDocument::Parse(bytes, what);
  // The rate file has no document type. libxml2 bounds the entity expansion
  // that attribute values need while parsing; refusing a document type keeps
  // declared entities (nested or external) out of every value read here.
  if (doc.HasDocumentType()) throw FeedError(what + ": the input declares a document type; a rate file has none");
  xmlNode* root = doc.Root();
  if (!IsElement(root, "Envelope")) {
    throw FeedError(what + ": the root element is not the rate file's Envelope");
  }

  std::vector<xmlNode*> dated;
  CollectDatedCubes(root, &dated);
  if (dated.empty()) throw FeedError(what + ": no date: no Cube element with a time attribute");
  // Counted before any set is read, so that a daily file of several days is
  // refused for that and not for a fault in one of them.
  if (shape.oneDay && dated.size() > 1) {
    throw FeedError(what + ": " + std::to_string(dated.size()) +
                    " dated sets of rates; a daily rate file holds exactly one");
  }

  std::vector<ReferenceRates> sets;
  sets.reserve(dated.size());
  for (const xmlNode* set : dated) sets.push_back(ReadDatedSet(set, what));
  return sets;
}

}  // namespace feed
