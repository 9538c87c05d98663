// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/ConverterView.h"

// The engine's two guard values, plain process-wide variables used on the
// user-interface thread only. g_bRecalcReady: the engine may run (false until
// the dialog arms it). g_nRecalcSource: the amount field a running
// recalculation reads, 0 when none runs. The amount handlers test both, which
// is how the engine's own writes to the fields are turned away.
extern bool g_bRecalcReady;
extern int g_nRecalcSource;

// Recomputes the other two amount fields from amount field k (1, 2 or 3) at
// the rates of the currencies selected in the three lists, after cleaning up
// the text of field k: only digits and one "." survive, and a two-character
// amount that starts with "0" is cut back to "0" unless it is "0.". Does
// nothing while the engine is not armed or a list has no selection (or one
// whose selected position the table does not reach), nor for another k.
//
// A calculation typed into field k ("2*50", AmountCalculation.h) stays as
// typed while the others show its result converted; an incomplete or invalid
// one leaves them as they were and marks the field. An amount written as in a
// price or invoice ("$1,000", "1.234,50", WrittenAmount.h) is replaced by its
// clean number and converted.
//
// A field the engine wrote converts from the exact amount behind its text
// (ExactAmounts.h), and a field that holds the amount a run computes for it
// keeps its text. A text pasted at once converts as typing it would have
// left it ("1250." is 1250); one with no digit in it is marked.
void Recalculate(ConverterView& view, int k);

// The user has finished editing field k (Enter, or the focus left it): a
// complete calculation there is replaced by its result, which is converted as
// if typed. Anything else, an invalid calculation included, stays as it is.
void CompleteCalculation(ConverterView& view, int k);

// The amount, taken in the currency of table row fromRow, in the currency of
// toRow, written as PrintAmount writes it (AmountFormat.h): five decimals less
// trailing zeros, more for a result below 0.1. A result that is not finite
// (infinite or undefined) and a row outside the table give the empty text, so
// the field stays empty.
std::u16string FormatAmount(std::u16string_view amountText, std::size_t fromRow, std::size_t toRow);
