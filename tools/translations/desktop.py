# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry's and the AppStream metadata's texts, translated in one
gettext file per language (translations/desktop/LANGUAGE.po) that the build
merges into them with msgfmt."""

import os
import re
import subprocess
import tempfile

TEMPLATES = ("ui/desktop/tarvelo.desktop.in", "ui/desktop/tarvelo.metainfo.xml.in")
ITS_RULES = "its/tarvelo-metainfo.its"
# The entry's keys that are translated; its Name is the program's own, the
# same in every language.
DESKTOP_KEYS = ["-k", "--keyword=GenericName", "--keyword=Comment", "--keyword=Keywords"]
HEADER = 'msgid ""\nmsgstr ""\n"Project-Id-Version: Tarvelo\\n"\n"Language: %s\\n"\n' \
    '"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'


def _unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def read_po(path):
    """{msgid: (msgstr, fuzzy)} of a gettext file, its header and the
    entries it keeps as obsolete ("#~") left out."""
    entries = {}
    msgid = msgstr = None
    fuzzy = False
    field = None

    def close():
        if msgid:
            entries[msgid] = (msgstr or "", fuzzy)

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#~"):
                continue
            if line.startswith("#,"):
                close()
                msgid = msgstr = None
                fuzzy = "fuzzy" in line
            elif line.startswith("msgid "):
                if msgstr is not None:
                    close()
                    fuzzy = False
                msgid, msgstr, field = _unquote(line[6:].strip()[1:-1]), None, "id"
            elif line.startswith("msgstr "):
                msgstr, field = _unquote(line[7:].strip()[1:-1]), "str"
            elif line.startswith('"') and field:
                if field == "id":
                    msgid += _unquote(line[1:-1])
                else:
                    msgstr += _unquote(line[1:-1])
            elif not line:
                field = None
    close()
    return entries


def make_template(src, po_dir, pot):
    """Writes the texts of the two files to translate into `pot`."""
    desktop, metainfo = (os.path.join(src, t) for t in TEMPLATES)
    with tempfile.TemporaryDirectory() as work:
        parts = [os.path.join(work, "desktop.pot"), os.path.join(work, "metainfo.pot")]
        subprocess.run(["xgettext", "-L", "Desktop", *DESKTOP_KEYS, "--omit-header", "--no-location", "-o", parts[0], desktop], check=True)
        subprocess.run(["xgettext", "--its=" + os.path.join(po_dir, ITS_RULES), "--omit-header", "--no-location", "-o", parts[1],
                        metainfo], check=True)
        subprocess.run(["msgcat", "--use-first", "-o", pot, *parts], check=True)


def problems(src, po_dir, languages):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        pot = os.path.join(work, "tarvelo.pot")
        make_template(src, po_dir, pot)
        texts = read_po(pot)
    for language in languages:
        po = os.path.join(po_dir, language + ".po")
        if not os.path.exists(po):
            problems.append("%s: the desktop texts have no catalogue" % os.path.relpath(po, os.path.dirname(po_dir)))
            continue
        translated = read_po(po)
        where = os.path.basename(po)
        for text in texts:
            found, fuzzy = translated.get(text, ("", False))
            if not found.strip() or fuzzy:
                problems.append("%s: %r is not translated" % (where, text))
            elif text.endswith(";") != found.endswith(";"):
                problems.append("%s: %r is a list, and its translation must end as it does" % (where, text))
        problems += ["%s: %r is no longer in the desktop files" % (where, t) for t in translated if t not in texts]
    return problems


def update(src, po_dir, languages):
    """Brings each language's file up to date with the two files' texts (new
    ones come in untranslated), making the files that are missing."""
    with tempfile.TemporaryDirectory() as work:
        pot = os.path.join(work, "tarvelo.pot")
        make_template(src, po_dir, pot)
        for language in languages:
            po = os.path.join(po_dir, language + ".po")
            if not os.path.exists(po):
                with open(po, "w", encoding="utf-8") as f:
                    f.write(HEADER % language)
            subprocess.run(["msgmerge", "-q", "--no-fuzzy-matching", "--no-location", "--no-wrap", "-o", po, po,
                            pot], check=True)
            subprocess.run(["msgattrib", "--no-obsolete", "--no-wrap", "-o", po, po], check=True)
