// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CurrencyListFile.h"

#include <cstdint>
#include <memory>
#include <new>

#include "conversion/NumberText.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "platform/files/FileAccess.h"
#include "platform/text/CodePage.h"

namespace {

using Pos = std::ptrdiff_t;
constexpr Pos kAbsent = -1;

constexpr std::u16string_view kCurrencyOpen = u"<currency>";
constexpr std::u16string_view kCurrencyClose = u"</currency>";
constexpr std::u16string_view kCodeOpen = u"<code><![CDATA[";
constexpr std::u16string_view kCodeClose = u"]]></code>";
constexpr std::u16string_view kNameOpen = u"<name><![CDATA[";
constexpr std::u16string_view kNameClose = u"]]></name>";
constexpr std::u16string_view kRateOpen = u"<rate>";
constexpr std::u16string_view kRateClose = u"</rate>";

// Positions compare as the device's signed indexes: an absent tag is -1, so it
// is never "greater" than a tag that was found.
Pos Find(std::u16string_view text, std::u16string_view tag, Pos from = 0) {
  const auto at = text.find(tag, static_cast<std::size_t>(from));
  return at == std::u16string_view::npos ? kAbsent : static_cast<Pos>(at);
}

std::u16string_view Slice(std::u16string_view text, Pos from, Pos to) {
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

std::u16string RemoveAll(std::u16string_view text, std::u16string_view marker) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (;;) {
    const auto next = text.find(marker, at);
    if (next == std::u16string_view::npos) break;
    out.append(text.substr(at, next - at));
    at = next + marker.size();
  }
  out.append(text.substr(at));
  return out;
}

// One CDATA field of a record, or nothing when its markers are missing, out of
// order or stand at the very start of the record.
bool TakeMarkedField(std::u16string_view record, std::u16string_view open,
                     std::u16string_view close, std::u16string* value) {
  const Pos m = Find(record, open);
  const Pos o = Find(record, close);
  if (!(m > 0 && o > m)) return false;
  *value = RemoveAll(Slice(record, m, o), open);
  return true;
}

void ParseRecord(std::u16string_view record) {
  std::u16string code;
  std::u16string name;
  if (!TakeMarkedField(record, kCodeOpen, kCodeClose, &code)) return;
  if (!TakeMarkedField(record, kNameOpen, kNameClose, &name)) return;
  const Pos v = Find(record, kRateOpen);
  const Pos w = Find(record, kRateClose);
  if (!(v > 0 && w > v)) return;
  std::u16string rate(Slice(record, v + static_cast<Pos>(kRateOpen.size()), w));
  if (code.empty() || name.empty() || rate.empty() || StringToDouble(rate) == 0.0) return;
  g_currencyTable.AppendRow(std::move(code), std::move(name), std::move(rate));
}

std::u16string ListPath(std::string_view fileName) {
  return g_appGlobals.dataFolder + platform::Widen(fileName);
}

// The text between the first `open` tag and the first `close` tag, when the
// open tag exists and the close tag comes after it.
bool TakeHeaderElement(std::u16string_view text, std::u16string_view open,
                       std::u16string_view close, std::u16string* value) {
  const Pos found = Find(text, open);
  const Pos s = found + static_cast<Pos>(open.size());
  const Pos e = Find(text, close);
  if (found == kAbsent || !(e > s)) return false;
  *value = std::u16string(Slice(text, s, e));
  return true;
}

}  // namespace

void ParseCurrencyList(std::u16string_view text) {
  Pos c = Find(text, kCurrencyOpen);
  Pos d = Find(text, kCurrencyClose);
  if (c == kAbsent || d == kAbsent || !(d > c)) return;

  g_currencyTable.Clear();
  g_currencyTable.AppendRow(platform::Widen("USD"), platform::Widen("United States Dollar"),
                            platform::Widen("1"));
  for (;;) {
    if (d <= 0 || c <= 0) break;
    // Each record is copied out before its fields are searched.
    const std::u16string record(Slice(text, c + static_cast<Pos>(kCurrencyOpen.size()), d));
    ParseRecord(record);
    // The next search starts at the second character after "</currency>".
    const Pos start = d + static_cast<Pos>(kCurrencyClose.size()) + 1;
    c = Find(text, kCurrencyOpen, start);
    d = Find(text, kCurrencyClose, start);
    if (!(d > c)) break;
  }
}

std::u16string ReadListFileText(std::u16string_view path, bool* opened) {
  if (opened != nullptr) *opened = false;
  const std::uint64_t size = QueryFileSize(path);
  auto file = platform::ReadableFile::Open(path);
  if (!file) return {};
  if (opened != nullptr) *opened = true;
  // A file too large to hold reads as an unreadable one: empty text.
  if (size >= SIZE_MAX / 4) return {};
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[size + 1]());
  if (!buffer) return {};
  const std::size_t got = file->Read(buffer.get(), static_cast<std::size_t>(size));
  try {
    return platform::DecodeCodePage(std::string_view(buffer.get(), got));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void LoadCurrencyFile(std::u16string_view path) {
  ParseCurrencyList(ReadListFileText(path));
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
  std::u16string path = ListPath("\\currency.xml");
  if (!FileExists(path)) {
    path = ListPath("\\default.xml");
    if (!FileExists(path)) return {};
  }
  bool opened = false;
  const std::u16string text = ReadListFileText(path, &opened);
  if (!opened) return {};
  ListHeader header = ParseListHeader(text);
  if (header.version) g_appGlobals.fileVersion = std::move(*header.version);
  return std::move(header.date);
}

ListHeader ParseListHeader(std::u16string_view text) {
  ListHeader header;
  TakeHeaderElement(text, u"<date>", u"</date>", &header.date);
  std::u16string version;
  if (TakeHeaderElement(text, u"<version>", u"</version>", &version)) header.version = std::move(version);
  return header;
}

bool FileExists(std::u16string_view path) { return platform::PathExists(path); }

std::uint64_t QueryFileSize(std::u16string_view path) {
  auto file = platform::ReadableFile::Open(path);
  return file ? file->Size() : 0;
}
