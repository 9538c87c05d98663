// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/RateSets.h"

#include <map>
#include <optional>
#include <utility>

#include "feed/FeedError.h"
#include "feed/RateNumbers.h"
#include "feed/XmlStream.h"

namespace feed {

namespace {

bool IsCurrencyCode(std::string_view code) {
  if (code.size() != 3) return false;
  for (const char ch : code) {
    if (ch < 'A' || ch > 'Z') return false;
  }
  return true;
}

// A rate entry as the file gives it, judged once the whole file has parsed.
struct EntryText {
  long line = 0;
  std::optional<std::string> code;
  std::optional<std::string> rate;
};

struct DatedSetText {
  std::string time;
  std::vector<EntryText> entries;
};

// Gathers, while the file is parsed, what a tree of it would be searched
// for: the root's name, and each "Cube" with a "time" attribute reached
// from the root through "Cube" elements only, with the "Cube" children it
// holds as entries. Nothing under a dated set's entries, nor under any other
// element, is looked at.
class RateFileElements : public XmlElementSink {
 public:
  bool rootIsEnvelope = false;
  std::vector<DatedSetText> dated;

  void Start(const XmlStartTag& tag) override {
    Role role = Role::ignored;
    if (!sawRoot_) {
      sawRoot_ = true;
      rootIsEnvelope = tag.Is("Envelope");
      if (rootIsEnvelope) role = Role::searching;
    } else if (!open_.empty() && open_.back() == Role::searching && tag.Is("Cube")) {
      role = Role::searching;
      if (tag.HasAttribute("time")) {
        role = Role::datedSet;
        tag.TakeAttribute("time", &dated.emplace_back().time);
      }
    } else if (!open_.empty() && open_.back() == Role::datedSet && tag.Is("Cube")) {
      EntryText& entry = dated.back().entries.emplace_back();
      entry.line = tag.line();
      std::string value;
      if (tag.TakeAttribute("currency", &value)) entry.code = std::move(value);
      if (tag.TakeAttribute("rate", &value)) entry.rate = std::move(value);
    }
    open_.push_back(role);
  }

  void End() override {
    if (!open_.empty()) open_.pop_back();
  }

 private:
  enum class Role { searching, datedSet, ignored };
  bool sawRoot_ = false;
  std::vector<Role> open_;  // one per open element, the innermost last
};

// Reads the entries of one dated set; a code seen twice in it is refused.
class EntryReader {
 public:
  explicit EntryReader(const std::string& what) : what_(what) {}

  EuroRate Read(EntryText& entry) {
    const long line = entry.line;
    // Made only for a message: a history has thousands of entries.
    const auto fault = [&](const std::string& text) {
      return FeedError(what_ + ": line " + std::to_string(line) + ": " + text);
    };
    if (!entry.code) throw fault("a rate entry has no currency");
    std::string& code = *entry.code;
    if (!IsCurrencyCode(code)) throw fault("the currency code " + Quoted(code) + " is not three capital letters A-Z");
    if (code == "EUR") throw fault("the euro has a rate of its own, but the rates are per euro");
    if (!entry.rate) throw fault(code + " has no rate");
    const std::string& rateText = *entry.rate;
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

ReferenceRates ReadDatedSet(DatedSetText& set, const std::string& what) {
  const SourceDate read = ReadSourceDate(set.time);
  if (!read.date) throw FeedError(what + ": " + read.problem);

  ReferenceRates result{*read.date, {}};
  result.rates.reserve(set.entries.size());
  EntryReader reader(what);
  for (EntryText& entry : set.entries) result.rates.push_back(reader.Read(entry));
  return result;
}

}  // namespace

std::vector<ReferenceRates> ReadRateSets(std::string_view bytes, const std::string& what, const RateFileShape& shape) {
  if (bytes.empty()) throw FeedError(what + ": the input is empty");
  if (bytes.size() > kMaxRateFileBytes) {
    throw FeedError(what + ": the input is larger than " + std::to_string(kMaxRateFileBytes) + " bytes; " +
                    shape.sizeNote);
  }
  // Streamed rather than built into a tree: a history's tree costs several
  // times what reading it does. The file is judged only once it has parsed
  // whole, so a malformed file is refused as such whatever else it holds.
  RateFileElements file;
  const bool hasDocumentType = StreamXml(bytes, what, file);
  // The rate file has no document type. libxml2 bounds the entity expansion
  // that attribute values need while parsing; refusing a document type keeps
  // declared entities (nested or external) out of every value read here.
  if (hasDocumentType) throw FeedError(what + ": the input declares a document type; a rate file has none");
  if (!file.rootIsEnvelope) {
    throw FeedError(what + ": the root element is not the rate file's Envelope");
  }

  if (file.dated.empty()) throw FeedError(what + ": no date: no Cube element with a time attribute");
  // Counted before any set is read, so that a daily file of several days is
  // refused for that and not for a fault in one of them.
  if (shape.oneDay && file.dated.size() > 1) {
    throw FeedError(what + ": " + std::to_string(file.dated.size()) +
                    " dated sets of rates; a daily rate file holds exactly one");
  }

  std::vector<ReferenceRates> sets;
  sets.reserve(file.dated.size());
  for (DatedSetText& set : file.dated) sets.push_back(ReadDatedSet(set, what));
  return sets;
}

}  // namespace feed
