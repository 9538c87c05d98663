// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace ui {

// Amounts between the engine's form and the locale's (QLocale's default).
// The engine reads and writes "18531.00315"; a German reader sees
// "18.531,00315" and an English one "18,531.00315". Only the decimal
// separator and the digit groups change, so every other character, and the
// engine's handling of it, stays as it is.

// The engine's `amount` as a field shows it: its "." as the locale's decimal
// separator and, when `grouped`, the digits before it in the locale's groups.
// A text that is no plain number ("inf") keeps its characters.
QString ShownAmount(const std::u16string& amount, bool grouped);

// What a field shows, back in the engine's form. In a field that was written
// `grouped`, the locale's decimal separator becomes "." and a group
// separator between groups of the integer part (followed by exactly three
// digits) goes, so that a converted amount taken up and edited reads as the
// number it shows. What the user typed keeps its characters for the
// engine's own readers of written amounts, except that without a "." in it
// the locale's decimal separator is the decimal point ("1,5" is 1.5 in
// German).
std::u16string EngineAmount(const QString& shown, bool grouped);

// The widest forms a field shows of an amount of fifteen characters, the
// most a field is made to show whole: written with `digit`, fifteen digits,
// and thirteen, a decimal point and one, in the locale's form with its
// groups.
QStringList LongestShownAmounts(QChar digit);

// The rate `text` written in "." form (a history's rate, "1.0845") in the
// locale's form, grouped.
QString ShownNumber(const QString& text);

}  // namespace ui
