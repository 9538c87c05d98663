// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/CurrencyApiRates.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "data/RateRange.h"
#include "feed/FeedError.h"
#include "feed/ReferenceRates.h"

namespace feed {

namespace {

// No file of the source nests deeper than its "usd" object.
constexpr std::size_t kMaxDepth = 16;

std::optional<std::string> CurrencyCode(std::string_view key) {
  if (key.size() != 3) return std::nullopt;
  std::string code;
  for (const char ch : key) {
    if (ch < 'a' || ch > 'z') return std::nullopt;
    code += static_cast<char>(ch - 'a' + 'A');
  }
  return code;
}

// Takes the events of nlohmann's SAX parser and keeps only what the file is
// read for, so that nothing else of a hostile file is ever held as a tree.
// Every object's keys are remembered to refuse a key given twice, which the
// library would otherwise let the last one win.
class ApiFileReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit ApiFileReader(const std::string& what) : what_(what) {}

  bool null() override { return Value("null"); }
  bool boolean(bool) override { return Value("true or false"); }
  bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Number(value); }
  bool string(string_t& value) override {
    if (InTop() && key_ == "date") {
      SourceDate read = ReadSourceDate(value);
      date_ = read.date;
      return date_ ? true : Fail(read.problem);
    }
    return Value("text");
  }
  bool binary(binary_t&) override { return Value("binary data"); }

  bool start_object(std::size_t) override {
    if (keys_.size() >= kMaxDepth) return Fail("nested too deeply");
    if (keys_.empty() && !topSeen_) {
      topSeen_ = true;
    } else if (InTop() && key_ == "usd") {
      inDollar_ = true;
      dollarSeen_ = true;
    } else if (InDollar()) {
      return Value("an object");
    }
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& value) override {
    if (!keys_.back().insert(value).second) return Fail("the key " + Quoted(value) + " is given twice");
    key_ = value;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    if (keys_.size() == 1) inDollar_ = false;
    return true;
  }
  bool start_array(std::size_t) override {
    if (keys_.size() >= kMaxDepth) return Fail("nested too deeply");
    if (keys_.empty()) return Fail("not an object of a date and rates");
    if (InDollar()) return Value("a list");
    arrays_.push_back(keys_.size());
    return true;
  }
  bool end_array() override {
    arrays_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // The library's message, without its "[json.exception...]" prefix.
    const std::string text = error.what();
    const auto cut = text.find("] ");
    return Fail("cannot be read as JSON: " + (cut == std::string::npos ? text : text.substr(cut + 2)));
  }

  // The reading, once the parser is done; throws what stopped it.
  DollarDay Result() && {
    if (failure_) throw FeedError(what_ + ": " + *failure_);
    if (!topSeen_) throw FeedError(what_ + ": not an object of a date and rates");
    if (!date_) throw FeedError(what_ + ": no date");
    if (!dollarSeen_) throw FeedError(what_ + ": no \"usd\" rates");
    return DollarDay{*date_, std::move(rates_)};
  }

 private:
  // Directly inside the top object, or the "usd" object, and not in a list.
  bool InTop() const { return keys_.size() == 1 && (arrays_.empty()); }
  bool InDollar() const { return inDollar_ && keys_.size() == 2 && arrays_.empty(); }

  bool Number(double value) {
    if (!InDollar()) return Value("a number");
    const std::string code = CurrencyCode(key_).value_or(key_);
    // An obsolete currency or a crypto-asset may be worth next to nothing
    // (the old bolivar, VEB, stands at 8.6e10 per dollar): a sound rate
    // outside the plausible band leaves that currency out, not the file.
    if (std::isfinite(value) && value > 0.0 && !IsPlausibleRate(value)) return true;
    try {
      CheckDollarRate(DollarRate{code, value}, what_);
    } catch (const FeedError& error) {
      failure_ = std::string(error.what()).substr(what_.size() + 2);
      return false;
    }
    if (const auto iso = CurrencyCode(key_); iso && *iso != "USD") rates_.push_back({*iso, value});
    return true;
  }

  // A value where the file has none of its kind: refused inside "usd" and
  // for the date, passed over elsewhere (the source may add members).
  bool Value(const char* kind) {
    if (InDollar()) return Fail("the rate of " + Quoted(key_) + " is " + kind + ", not a number");
    if (InTop() && key_ == "date") return Fail(std::string("the date is ") + kind + ", not text");
    if (keys_.empty()) return Fail("not an object of a date and rates");
    return true;
  }

  bool Fail(std::string text) {
    if (!failure_) failure_ = std::move(text);
    return false;
  }

  const std::string& what_;
  std::vector<std::set<std::string>> keys_;  // per open object
  std::vector<std::size_t> arrays_;          // depth of each open list
  std::string key_;
  bool topSeen_ = false;
  bool inDollar_ = false;
  bool dollarSeen_ = false;
  std::optional<CalendarDate> date_;
  std::vector<DollarRate> rates_;
  std::optional<std::string> failure_;
};

}  // namespace

DollarDay ReadCurrencyApiRates(std::string_view bytes, const std::string& what) {
  if (bytes.empty()) throw FeedError(what + ": the input is empty");
  if (bytes.size() > kMaxRateFileBytes) {
    throw FeedError(what + ": the input is larger than " + std::to_string(kMaxRateFileBytes) +
                    " bytes; a day of the currency API is under ten kilobytes");
  }
  ApiFileReader reader(what);
  nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &reader, nlohmann::json::input_format_t::json, true);
  return std::move(reader).Result();
}

}  // namespace feed
