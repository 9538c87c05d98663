// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A literal tag of the currency list file, found in a text of `Char` (the
// file's bytes or their decoded text: the tags are ASCII, which the code page
// decodes to the same values, so both give the same positions) by Horspool's
// search: each try looks at the character under the tag's last one and, on a
// mismatch, skips as far as that character allows, so a list of megabytes is
// searched in a fraction of its length instead of stopping at every "<" of
// every record.
template <class Char>
class ListTag {
 public:
  using View = std::basic_string_view<Char>;

  // `ascii`: the tag's characters, every one below 0x80.
  explicit constexpr ListTag(std::string_view ascii) : size_(ascii.size()) {
    if (ascii.size() > text_.size()) throw "tag too long";  // fails the constant evaluation
    skip_.fill(size_);
    for (std::size_t i = 0; i < size_; ++i) text_[i] = static_cast<Char>(ascii[i]);
    for (std::size_t i = 0; i + 1 < size_; ++i) skip_[static_cast<unsigned char>(ascii[i])] = size_ - 1 - i;
  }

  constexpr View text() const { return View(text_.data(), size_); }
  constexpr std::size_t size() const { return size_; }

  // The first position at or after `from` where the tag starts, npos when none.
  constexpr std::size_t FindIn(View haystack, std::size_t from = 0) const {
    const std::size_t n = size_;
    if (n == 0) return from <= haystack.size() ? from : View::npos;
    const Char last = text_[n - 1];
    for (std::size_t at = from; n <= haystack.size() && at <= haystack.size() - n;) {
      const Char c = haystack[at + n - 1];
      if (c == last && haystack.substr(at, n - 1) == text().substr(0, n - 1)) return at;
      const auto unit = static_cast<std::size_t>(static_cast<std::make_unsigned_t<Char>>(c));
      at += unit < skip_.size() ? skip_[unit] : n;
    }
    return View::npos;
  }

 private:
  std::array<Char, 16> text_{};
  std::size_t size_;
  std::array<std::size_t, 128> skip_{};
};
