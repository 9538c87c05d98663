// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CurrencyListFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/CustomCurrencies.h"
#include "data/ListTag.h"
#include "data/LoadedListFacts.h"
#include "data/NumberText.h"
#include "data/RateRange.h"
#include "platform/files/FileAccess.h"
#include "platform/text/CodePage.h"

namespace {

using Pos = std::ptrdiff_t;
constexpr Pos kAbsent = -1;

// The opening and closing tag of one element.
template <class Char>
struct Element {
  ListTag<Char> open;
  ListTag<Char> close;
};

// The elements, for a text of Char: the decoded text or the file's bytes. The
// code and name elements open with their CDATA marker and close with its end.
template <class Char>
struct Tags {
  static constexpr Element<Char> currency{ListTag<Char>("<currency>"), ListTag<Char>("</currency>")};
  static constexpr Element<Char> code{ListTag<Char>("<code><![CDATA["), ListTag<Char>("]]></code>")};
  static constexpr Element<Char> name{ListTag<Char>("<name><![CDATA["), ListTag<Char>("]]></name>")};
  static constexpr Element<Char> rate{ListTag<Char>("<rate>"), ListTag<Char>("</rate>")};
  static constexpr Element<Char> date{ListTag<Char>("<date>"), ListTag<Char>("</date>")};
  static constexpr Element<Char> version{ListTag<Char>("<version>"), ListTag<Char>("</version>")};
  static constexpr Element<Char> asOf{ListTag<Char>("<asof>"), ListTag<Char>("</asof>")};
};

// Positions compare as the device's signed indexes: an absent tag is -1, so it
// is never "greater" than a tag that was found.
template <class Char>
Pos Find(std::basic_string_view<Char> text, const ListTag<Char>& tag, Pos from = 0) {
  const auto at = tag.FindIn(text, static_cast<std::size_t>(from));
  return at == std::basic_string_view<Char>::npos ? kAbsent : static_cast<Pos>(at);
}

template <class Char>
std::basic_string_view<Char> Slice(std::basic_string_view<Char> text, Pos from, Pos to) {
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// A piece of the text as the table holds it: the bytes of a file, up to its
// first zero byte, decode one by one to the text the file reads as.
std::u16string Decoded(std::u16string_view text) { return std::u16string(text); }
std::u16string Decoded(std::string_view bytes) { return platform::DecodeCodePage(bytes); }

template <class Char>
std::u16string RemoveAll(std::basic_string_view<Char> text, const ListTag<Char>& marker) {
  std::basic_string<Char> out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (;;) {
    const auto next = marker.FindIn(text, at);
    if (next == std::basic_string_view<Char>::npos) break;
    out.append(text.substr(at, next - at));
    at = next + marker.size();
  }
  out.append(text.substr(at));
  return Decoded(std::basic_string_view<Char>(out));
}

// One CDATA field of a record, or nothing when its markers are missing, out of
// order or stand at the very start of the record.
template <class Char>
bool TakeMarkedField(std::basic_string_view<Char> record, const Element<Char>& field, std::u16string* value) {
  const Pos m = Find(record, field.open);
  const Pos o = Find(record, field.close);
  if (!(m > 0 && o > m)) return false;
  *value = RemoveAll(Slice(record, m, o), field.open);
  return true;
}

// The three fields of a record, when the record is one the table takes.
template <class Char>
std::optional<ListEntry> TakeRecord(std::basic_string_view<Char> record) {
  using T = Tags<Char>;
  ListEntry entry;
  if (!TakeMarkedField(record, T::code, &entry.code)) return std::nullopt;
  if (!TakeMarkedField(record, T::name, &entry.name)) return std::nullopt;
  const Pos v = Find(record, T::rate.open);
  const Pos w = Find(record, T::rate.close);
  if (!(v > 0 && w > v)) return std::nullopt;
  entry.rate = Decoded(Slice(record, v + static_cast<Pos>(T::rate.open.size()), w));
  // A zero rate, and any other outside the plausible band (negative ones
  // among them), would show infinities or nonsense: the record is skipped.
  if (entry.code.empty() || entry.name.empty() || entry.rate.empty() || !IsPlausibleRate(StringToDouble(entry.rate))) {
    return std::nullopt;
  }
  return entry;
}

// Whether the text has a record structure at all: a "<currency>" with a
// "</currency>" after it. Only the first of each is searched for.
template <class Char>
bool HoldsRecords(std::basic_string_view<Char> text) {
  using T = Tags<Char>;
  const Pos c = Find(text, T::currency.open);
  const Pos d = Find(text, T::currency.close);
  return c != kAbsent && d != kAbsent && d > c;
}

// Calls `take` with the text of each record, as the reader finds them.
template <class Char, class Take>
void ForEachRecord(std::basic_string_view<Char> text, Take take) {
  using T = Tags<Char>;
  if (!HoldsRecords(text)) return;
  Pos c = Find(text, T::currency.open);
  Pos d = Find(text, T::currency.close);
  for (;;) {
    if (d <= 0 || c <= 0) break;
    // Each record is read on its own: its fields are searched within it.
    take(Slice(text, c + static_cast<Pos>(T::currency.open.size()), d));
    // The next search starts at the second character after "</currency>".
    const Pos start = d + static_cast<Pos>(T::currency.close.size()) + 1;
    c = Find(text, T::currency.open, start);
    d = Find(text, T::currency.close, start);
    if (!(d > c)) break;
  }
}

// The number of records the text can hold at most: one per "</currency>".
template <class Char>
std::size_t RecordBound(std::basic_string_view<Char> text) {
  const auto& close = Tags<Char>::currency.close;
  std::size_t count = 0;
  for (auto at = close.FindIn(text); at != std::basic_string_view<Char>::npos; at = close.FindIn(text, at + 1)) {
    ++count;
  }
  return count;
}

// The "<asof>" text of a record, empty when it has none.
template <class Char>
std::u16string RecordAsOf(std::basic_string_view<Char> record) {
  using T = Tags<Char>;
  const Pos s = Find(record, T::asOf.open);
  const Pos e = Find(record, T::asOf.close);
  if (s == kAbsent || !(e > s)) return {};
  return Decoded(Slice(record, s + static_cast<Pos>(T::asOf.open.size()), e));
}

// Counts the table's builds, so that facts kept of a load know whether the
// table is still the one that load built.
std::uint64_t g_tableBuilds = 0;

// Rebuilds the table from the text; `facts`, when given, gets the "<asof>" of
// the first taken record of each code that has one and of every row, and the
// build.
template <class Char>
void ParseList(std::basic_string_view<Char> text, ListFacts* facts) {
  // A text without records leaves the table exactly as it was.
  if (!HoldsRecords(text)) return;
  ++g_tableBuilds;
  if (facts != nullptr) facts->tableBuild = g_tableBuilds;
  g_currencyTable.Clear();
  g_currencyTable.Reserve(RecordBound(text) + 1);
  g_currencyTable.AppendRow(platform::Widen("USD"), platform::Widen("United States Dollar"), platform::Widen("1"));
  bool dollarRecordSeen = false;  // the base row holds the dollar's first row
  ForEachRecord(text, [&](std::basic_string_view<Char> record) {
    auto entry = TakeRecord(record);
    if (!entry) return;
    if (facts != nullptr) {
      // The dollar's base row is the table's own: its first record is told
      // by a flag, every other code's by the index (asked only of a record
      // with a date, so that a list without dates looks up nothing).
      const bool firstDollar = entry->code == u"USD" && !std::exchange(dollarRecordSeen, true);
      if (std::u16string date = RecordAsOf(record); !date.empty()) {
        const bool first = entry->code == u"USD" ? firstDollar : !g_currencyTable.FindCode(entry->code);
        if (first) facts->asOf.emplace(entry->code, date);
        facts->rowAsOf.emplace_back(g_currencyTable.codes().size(), std::move(date));
      }
    }
    g_currencyTable.AppendRow(std::move(entry->code), std::move(entry->name), std::move(entry->rate));
  });
  AppendCustomRows();
}

// The text between the first `open` tag and the first `close` tag, when the
// open tag exists and the close tag comes after it.
template <class Char>
bool TakeHeaderElement(std::basic_string_view<Char> text, const Element<Char>& element, std::u16string* value) {
  const Pos found = Find(text, element.open);
  const Pos s = found + static_cast<Pos>(element.open.size());
  const Pos e = Find(text, element.close);
  if (found == kAbsent || !(e > s)) return false;
  *value = Decoded(Slice(text, s, e));
  return true;
}

template <class Char>
ListHeader ParseHeader(std::basic_string_view<Char> text) {
  using T = Tags<Char>;
  ListHeader header;
  TakeHeaderElement(text, T::date, &header.date);
  std::u16string version;
  if (TakeHeaderElement(text, T::version, &version)) header.version = std::move(version);
  return header;
}

std::u16string ListPath(std::string_view fileName) { return g_appGlobals.dataFolder + platform::Widen(fileName); }

// The list whose header the dialog shows: the current one, else the default
// one; empty when neither exists.
std::u16string ShownListPath() {
  for (const char* name : {"\\currency.xml", "\\default.xml"}) {
    std::u16string path = ListPath(name);
    if (FileExists(path)) return path;
  }
  return {};
}

// The bytes of a file up to its first zero byte (the part that its text
// decodes from), empty when it cannot be read; `opened` tells whether the file
// could be opened at all. Only a regular file opens (platform::ReadableFile),
// so a FIFO or a device at the list's name reads as an unreadable file.
std::string ReadListFileBytes(std::u16string_view path, bool* opened) {
  if (opened != nullptr) *opened = false;
  auto file = platform::ReadableFile::Open(path);
  if (!file) return {};
  if (opened != nullptr) *opened = true;
  // The size from the open file itself, so that a file swapped in after a
  // separate look at its size cannot slip past the limit. A larger file
  // (a sparse one claims any size) reads as an empty one.
  const std::uint64_t size = file->Size();
  if (size > kMaxListFileBytes) return {};
  try {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file->Read(bytes.data(), bytes.size()));
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return bytes;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void TakeHeader(ListHeader header, ListFacts& facts) {
  facts.date = std::move(header.date);
  facts.version = std::move(header.version);
}

// The facts of the list whose header the dialog shows: those kept from its
// load, or, for a file that was not loaded (a data folder named after the
// lists were read), those read from it now into `read`.
const ListFacts& ShownListFacts(ListFacts& read) {
  const std::u16string path = ShownListPath();
  if (path.empty()) return read;
  if (const ListFacts* kept = KeptListFacts(path)) return *kept;
  const std::string bytes = ReadListFileBytes(path, &read.opened);
  const std::u16string text = platform::DecodeCodePage(bytes);
  TakeHeader(ParseHeader(std::u16string_view(text)), read);
  std::unordered_map<std::u16string, std::u16string> firstOfCode;
  for (ListEntry& entry : ParseListEntries(text)) firstOfCode.try_emplace(std::move(entry.code), std::move(entry.asOf));
  for (auto& [code, asOf] : firstOfCode) {
    if (!asOf.empty()) read.asOf.emplace(code, std::move(asOf));
  }
  return read;
}

}  // namespace

void ParseCurrencyList(std::u16string_view text) { ParseList(text, nullptr); }

void ParseCurrencyListBytes(std::string_view bytes) { ParseList(bytes.substr(0, bytes.find('\0')), nullptr); }

// The bytes are parsed as they are, each field decoded as it is taken: the
// same table as the decoded text gives, without decoding all of it. What the
// last-update line needs of the file is kept on the way.
void LoadCurrencyFile(std::u16string_view path) {
  ListFacts facts;
  facts.path = path;
  const std::string bytes = ReadListFileBytes(path, &facts.opened);
  const std::string_view text(bytes);
  ParseList(text, &facts);
  TakeHeader(ParseHeader(text), facts);
  KeepListFacts(std::move(facts));
}

void LoadDefaultFile() {
  const std::u16string path = ListPath("\\default.xml");
  if (FileExists(path)) LoadCurrencyFile(path);
}

void LoadCurrentFile() {
  const std::u16string path = ListPath("\\currency.xml");
  if (FileExists(path)) LoadCurrencyFile(path);
}

std::u16string ReadFileHeader() {
  ListFacts read;
  const ListFacts& facts = ShownListFacts(read);
  if (!facts.opened) return {};
  if (facts.version) g_appGlobals.fileVersion = *facts.version;
  return facts.date;
}

std::u16string ShownRecordDate(std::u16string_view code) {
  ListFacts read;
  const ListFacts& facts = ShownListFacts(read);
  const auto found = facts.asOf.find(std::u16string(code));
  return found != facts.asOf.end() ? found->second : std::u16string();
}

ListHeader ParseListHeader(std::u16string_view text) { return ParseHeader(text); }

ListHeader ParseListHeader(std::string_view bytes) { return ParseHeader(bytes); }

std::vector<ListEntry> ParseListEntries(std::u16string_view text) {
  std::vector<ListEntry> entries;
  ForEachRecord(text, [&](std::u16string_view record) {
    auto entry = TakeRecord(record);
    if (!entry) return;
    entry->asOf = RecordAsOf(record);
    entries.push_back(std::move(*entry));
  });
  return entries;
}

ShownList ReadShownList() {
  const ListFacts* kept = KeptListFacts(ShownListPath());
  if (kept == nullptr || kept->tableBuild != g_tableBuilds || g_currencyTable.codes().empty()) {
    const std::u16string text = ReadListText();
    return {ParseListHeader(text).date, ParseListEntries(text)};
  }
  ShownList shown{kept->date, {}};
  const auto& codes = g_currencyTable.codes();
  shown.entries.reserve(codes.size() - 1);
  auto dated = kept->rowAsOf.begin();
  for (std::size_t row = 1; row < codes.size(); ++row) {
    ListEntry& entry = shown.entries.emplace_back(
        ListEntry{codes[row], g_currencyTable.names()[row], g_currencyTable.rates()[row], {}});
    if (dated != kept->rowAsOf.end() && dated->first == row) entry.asOf = (dated++)->second;
  }
  return shown;
}

std::u16string ReadListText() {
  const std::u16string path = ShownListPath();
  if (path.empty()) return {};
  return platform::DecodeCodePage(ReadListFileBytes(path, nullptr));
}

bool FileExists(std::u16string_view path) { return platform::PathExists(path); }
