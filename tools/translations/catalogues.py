# SPDX-License-Identifier: GPL-3.0-or-later
"""What a program catalogue (Qt Linguist's .ts) lacks once lupdate has
brought it up to date with the sources."""

import os
import re
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def problems_of(ts):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            where = "%s: [%s] %r" % (os.path.basename(ts), name, source)
            if kind in ("vanished", "obsolete"):
                problems.append(where + " is no longer in the sources")
                continue
            # A text with a number has one translation per plural form.
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            texts = forms if message.get("numerus") == "yes" else [translation.text if translation is not None else None]
            if kind == "unfinished" or not texts or not all((t or "").strip() for t in texts):
                problems.append(where + " is not translated")
            elif any(placeholders(source) != placeholders(t) for t in texts):
                problems.append(where + " and its translation name different %N")
    return problems
