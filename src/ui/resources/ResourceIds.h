// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of the program's resources, controls and commands.

// Dialogs.
constexpr int IDD_TARVELO_DIALOG = 102;
constexpr int IDD_SETTINGS = 135;  // the custom currencies

// Menu 134, the menu bar 134 that opens it, and key table 134 for both.
constexpr int IDR_MENUBAR = 134;
constexpr int IDM_MENU = 32771;  // the "Menu" soft key
constexpr int IDM_UPDATE = 1002;
constexpr int IDM_HISTORY = 1010;
constexpr int IDM_AUTO_UPDATE = 1011;
constexpr int IDM_ABOUT = 1009;
constexpr int IDM_CUSTOM_CURRENCIES = 1014;

// The soft keys of dialog 135 (on menu 134) and its key table.
constexpr int IDR_SETTINGS_BAR = 136;

constexpr int IDI_TARVELO = 128;

// Strings.
constexpr int IDS_MENU = 32773;
constexpr int IDS_OK = 32774;
constexpr int IDS_CANCEL = 32775;

// Controls of dialog 102, by column k = 1, 2, 3.
constexpr int IDC_AMOUNT1 = 1005;
constexpr int IDC_AMOUNT2 = 1006;
constexpr int IDC_AMOUNT3 = 1013;
constexpr int IDC_CURRENCY1 = 1003;
constexpr int IDC_CURRENCY2 = 1004;
constexpr int IDC_CURRENCY3 = 1012;
constexpr int IDC_CODE1 = 1018;
constexpr int IDC_CODE2 = 1019;
constexpr int IDC_CODE3 = 1020;
constexpr int IDC_CONVERSION_GROUP = 1021;
constexpr int IDC_CURRENCIES_GROUP = 1022;
constexpr int IDC_LAST_UPDATE = 1023;

// Controls of dialog 135.
constexpr int IDC_CUSTOM_GROUP = 1030;
constexpr int IDC_CUSTOM_LIST = 1031;
constexpr int IDC_CUSTOM_CURRENCY = 1032;
constexpr int IDC_CUSTOM_CODE = 1033;
constexpr int IDC_CUSTOM_RATE = 1034;
constexpr int IDC_CUSTOM_RATE_UNIT = 1035;
constexpr int IDC_CUSTOM_USD_LINE = 1036;
constexpr int IDC_CUSTOM_CODE_LINE = 1037;
constexpr int IDC_CUSTOM_PROBLEM = 1038;
