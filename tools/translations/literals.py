# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts of the sources that a person reads and no translation call takes.

A literal counts as such a text when it stands in a call that shows it (a
widget's text, title, tool tip, accessible name or description, a button, an
item), whatever its words; and elsewhere when it reads as prose (two words, or
a sentence's end) or as a capitalised word ("Close", "Rate:"), as a
QStringLiteral, a QString or a plain literal alike. A literal inside a
translation call, or inside a call that never shows its text (an object's
name, a setting's key, an environment variable), is left alone.
"""

import os
import re

TRANSLATING = {"tr", "translate", "ShownText", "TemplateText", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
               "qsTr", "qtTrId"}
# Calls that wrap a literal into a string without changing what it is.
WRAPPERS = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "QStringView", "fromUtf8",
            "fromLatin1", "fromStdString", "fromStdU16String", "QByteArrayLiteral", "u16string", "string"}
# Calls whose text is shown to the user as it stands.
SHOWING = {"setText", "setTitle", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis",
           "setAccessibleName", "setAccessibleDescription", "setPlaceholderText", "setLabelText",
           "setItemText", "setTabText", "setPrefix", "setSuffix", "setSpecialValueText", "setHeaderLabels",
           "setInformativeText", "setDetailedText", "setWindowIconText", "addButton", "addItem", "addItems",
           "insertItem", "addAction", "addMenu", "addTab", "showMessage", "information", "warning",
           "critical", "question", "about", "QLabel", "QPushButton", "QToolButton", "QCheckBox",
           "QRadioButton", "QGroupBox", "QAction", "QMenu", "QMessageBox"}
# Calls whose text no person reads: names a program looks things up by.
NAMING = {"setObjectName", "findChild", "findChildren", "setProperty", "property", "inherits", "value",
          "setValue", "contains", "remove", "beginGroup", "QSettings", "qgetenv", "qEnvironmentVariable",
          "qEnvironmentVariableIsSet", "qputenv", "setenv", "getenv", "create", "setStyle", "setFamily",
          "QFont", "fromTheme", "invokeMethod", "QRegularExpression", "load", "setApplicationName",
          "setOrganizationName", "setDesktopFileName", "fromIso8601", "toDate", "toString", "dateFormat",
          "setStyleSheet", "createMethodCall"}

# A literal that a person reads: two words, or a word that ends a sentence.
PROSE = re.compile(r"[A-Za-z]{2,} +[A-Za-z%]|[a-z]{2,}[.!?…]$")
# A capitalised word, perhaps with its accelerator and a colon or ellipsis.
WORD = re.compile(r"^&?[A-Z](?:[a-z]|&[a-z])+[:…!?]?$")
LETTERS = re.compile(r"[A-Za-z]{2}|[^\x00-\x7f]")
# The formats of dates and numbers are no text of their own.
FORMAT = re.compile(r"^[dMyHhms .,/'()-]*$")
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
CALL = re.compile(r"([A-Za-z_][A-Za-z_0-9]*)\s*(?:<[^<>()]*>)?\s*$")


def without_comments(text):
    """The text with its comments blanked, string literals kept."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = len(text) if end == -1 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i)
            end = len(text) if end == -1 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif text[i] == '"' or (text[i] == "'" and i + 2 < len(text)):
            quote = text[i]
            j = i + 1
            while j < len(text) and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def blank_literals(text):
    """The text with what its literals hold blanked, so that their brackets
    and semicolons do not count as the code's."""
    return LITERAL.sub(lambda m: m.group(0)[:m.start(1) - m.start()] + " " * len(m.group(1)) + '"', text)


def enclosing_calls(code, position):
    """The names of the calls whose brackets hold `position`, innermost
    first, up to the start of the statement."""
    calls = []
    depth = 0
    i = position - 1
    while i >= 0:
        c = code[i]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth == 0:
                if c == "(":
                    m = CALL.search(code, max(0, i - 80), i)
                    calls.append(m.group(1) if m else "")
            else:
                depth -= 1
        elif c in ";{}" and depth == 0:
            break
        i -= 1
    return calls


def reads_as_text(literal, calls):
    """Whether the literal, held by `calls`, is a text a person reads that
    passes no translation."""
    if any(call in TRANSLATING for call in calls) or any(call in NAMING for call in calls):
        return False
    if FORMAT.match(literal):
        return False
    outer = next((call for call in calls if call not in WRAPPERS), None)
    if outer in SHOWING:
        return bool(LETTERS.search(literal))
    return bool(PROSE.search(literal) or WORD.match(literal))


def untranslated_in(text, allowed=(), names=()):
    """(line, literal) of each untranslated text in one file's sources."""
    text = without_comments(text)
    code = blank_literals(text)
    found = []
    for m in LITERAL.finditer(text):
        literal = m.group(1)
        line_start = text.rfind("\n", 0, m.start()) + 1
        before = text[line_start:m.start()]
        # Includes, and what goes to standard error, are no window's.
        if (before.lstrip().startswith("#include") or "fprintf(stderr" in before or "TellStandardError(" in before
                or literal in names or any(a in literal for a in allowed)):
            continue
        if reads_as_text(literal, enclosing_calls(code, m.start())):
            found.append((text.count("\n", 0, m.start()) + 1, literal))
    return found


def untranslated_literals(src, not_shown, not_shown_folders, names=()):
    """"path:line: literal" of each untranslated text under `src`; paths are
    relative to the folder above it."""
    found = []
    root = os.path.dirname(os.path.abspath(src))
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            allowed = not_shown.get(rel, [])
            if rel.startswith(not_shown_folders) or allowed is None:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            found += ["%s:%d: %s" % (rel, line, literal) for line, literal in untranslated_in(text, allowed, names)]
    return found
