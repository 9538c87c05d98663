// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/AmountCalculation.h"

#include <cmath>
#include <string>

#include "conversion/AmountText.h"
#include "conversion/WrittenAmount.h"
#include "data/NumberText.h"

namespace {

// Recognises arithmetic typed into an amount field and computes its value. IsCalculation only
// classifies the text, so it also accepts incomplete input; EvaluateCalculation then parses
// strictly with a Parser made for that one text. Both find numbers through IsNumberStart and
// NumberEnd, and so agree on where a number begins and stops. The parsing methods share one cursor
// and one failure flag that is never cleared, so a value counts only once Parse has checked that
// flag.
bool IsNumberStart(std::u16string_view text, std::size_t i) {
  if (IsAmountDigit(text[i])) return true;
  return (text[i] == u'.' || text[i] == u',') && i + 1 < text.size() && IsAmountDigit(text[i + 1]);
}

// The end of the number that starts at `i`: digits, separators, and grouping
// marks that stand between digits.
std::size_t NumberEnd(std::u16string_view text, std::size_t i) {
  while (i < text.size()) {
    const char16_t c = text[i];
    const bool betweenDigits = i + 1 < text.size() && IsAmountDigit(text[i + 1]) && i > 0 && IsAmountDigit(text[i - 1]);
    if (!IsAmountDigit(c) && c != u'.' && c != u',' && !(IsDigitGroupingMark(c) && betweenDigits)) break;
    ++i;
  }
  return i;
}

char16_t OperatorOf(char16_t c) {
  switch (c) {
    case u'+': return u'+';
    case u'-':
    case u'\u2212': return u'-';
    case u'*':
    case u'\u00D7': return u'*';
    case u'/':
    case u'\u00F7': return u'/';
    default: return 0;
  }
}

// A term's value, and whether it was one value with "%" alone, whose meaning
// depends on the "+" or "-" before it.
struct Operand {
  // Already divided by 100 when percent is set: "10%" is held as 0.1.
  double value;
  bool percent;
};

// Recursive descent over the text, one method per level of precedence:
//   sum     = term (("+" | "-") term)*
//   term    = factor (("*" | "/") factor)*
//   factor  = ("+" | "-") factor | primary ["%"]
//   primary = number | "(" sum ")"
// Any error leaves `failed` set; the value is then not used.
class Parser {
 public:
  Parser(std::u16string_view text, bool decimalComma) : m_text(text), m_decimalComma(decimalComma) {}

  std::optional<double> Parse() {
    const double value = Sum().value;
    SkipSpaces();
    // Leftover text is an error too: in "2)" the sum ends before the ")".
    if (m_failed || m_at != m_text.size()) return std::nullopt;
    return value;
  }

 private:
  // Deep enough for any calculation a person types, shallow enough for the stack.
  static constexpr int kMaxDepth = 64;

  Operand Sum() {
    Operand left = Term();
    while (!m_failed) {
      const char16_t op = PeekOperator();
      if (op != u'+' && op != u'-') break;
      ++m_at;
      const Operand right = Term();
      // The share is of the whole running total: "100+100+10%" adds 200 * 0.1 and gives 220.
      const double amount = right.percent ? left.value * right.value : right.value;
      left = {op == u'+' ? left.value + amount : left.value - amount, false};
    }
    return left;
  }

  Operand Term() {
    Operand left = Factor();
    while (!m_failed) {
      const char16_t op = PeekOperator();
      if (op != u'*' && op != u'/') break;
      ++m_at;
      const Operand right = Factor();
      if (op == u'/' && right.value == 0.0) return Fail();
      // A product is no longer a bare percentage, so "200+10%*2" adds 0.2, not a share of 200.
      left = {op == u'*' ? left.value * right.value : left.value / right.value, false};
    }
    return left;
  }

  Operand Factor() {
    // Signs nest like parentheses: 63 of them before a number still parse, 64 fail.
    if (++m_depth > kMaxDepth) return Fail();
    Operand result{};
    const char16_t op = PeekOperator();
    if (op == u'+' || op == u'-') {
      ++m_at;
      const Operand inner = Factor();
      // The flag passes through the sign, so "200+-10%" takes off 20 and gives 180.
      result = {op == u'-' ? -inner.value : inner.value, inner.percent};
    } else {
      result = {Primary(), false};
      SkipSpaces();
      if (!m_failed && m_at < m_text.size() && m_text[m_at] == u'%') {
        ++m_at;
        result = {result.value / 100.0, true};
      }
    }
    --m_depth;
    return result;
  }

  double Primary() {
    SkipSpaces();
    if (m_at >= m_text.size()) return Fail().value;
    if (m_text[m_at] == u'(') {
      ++m_at;
      // Taking only the value drops the percent flag: "200+(10%)" is 200.1, not 220.
      const double value = Sum().value;
      SkipSpaces();
      if (m_failed || m_at >= m_text.size() || m_text[m_at] != u')') return Fail().value;
      ++m_at;
      return value;
    }
    if (!IsNumberStart(m_text, m_at)) return Fail().value;
    const std::size_t end = NumberEnd(m_text, m_at);
    const std::u16string number = ReadNumberSeparators(m_text.substr(m_at, end - m_at), m_decimalComma);
    m_at = end;
    return StringToDouble(NormaliseAmount(number).text);
  }

  char16_t PeekOperator() {
    SkipSpaces();
    // The end of the text reads as "no operator", which ends the loops in Sum and Term. The cursor
    // stays on the operator; callers step over it.
    return m_at < m_text.size() ? OperatorOf(m_text[m_at]) : 0;
  }

  void SkipSpaces() {
    while (m_at < m_text.size() && IsAmountSpace(m_text[m_at])) ++m_at;
  }

  Operand Fail() {
    m_failed = true;
    return {0.0, false};
  }

  // A view, not a copy: the text must outlive the Parser.
  std::u16string_view m_text;
  bool m_decimalComma;
  std::size_t m_at = 0;
  int m_depth = 0;
  bool m_failed = false;
};

}  // namespace

bool IsCalculation(std::u16string_view text) {
  bool afterNumber = false;
  bool operatorAfterNumber = false;
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (IsNumberStart(text, i)) {
      i = NumberEnd(text, i);
      afterNumber = true;
      continue;
    }
    if (c == u'(' || c == u')') {
      operatorAfterNumber = true;
    } else if (OperatorOf(c) != 0) {
      // An operator counts only once a number has been seen: "-3" and "50%" are no calculations,
      // "-3+2" becomes one at the "+".
      operatorAfterNumber = operatorAfterNumber || afterNumber;
    } else if (c != u'%' && !IsAmountSpace(c)) {
      return false;
    }
    ++i;
  }
  return operatorAfterNumber;
}

std::optional<double> EvaluateCalculation(std::u16string_view text, bool decimalComma) {
  const std::optional<double> value = Parser(text, decimalComma).Parse();
  // Finite operands can still overflow to infinity. Negative zero is not below 0.0, so it passes
  // here and loses its sign in the addition.
  if (!value || !std::isfinite(*value) || *value < 0.0) return std::nullopt;
  return *value + 0.0;  // "0*-1" is zero, not "-0"
}
