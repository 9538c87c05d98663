# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through the accessibility bus, as a screen
reader does: the names, roles, descriptions and relations of the dialog's
controls, the last-update line of old rates, and again after the list that
the program fetched by itself, a code label's name and the last-update line
after a currency pick, an invalid calculation in an amount field, a search
in a list (its text, its count and the match reached), the history window's
readout as the keys move it, the last-update line after an update from a
list server on 127.0.0.1, the update's message box, and the end by "Exit",
in the language of LANGUAGE (a locale name, C by default). Run by ./run,
which provides the display and the buses.

Usage: dialog_reads.py PROGRAM LIST_FILE [LANGUAGE]
"""

import datetime
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

BOUND = 20.0  # seconds for anything to happen
COLUMNS = ("first", "second", "third")

TODAY = datetime.date.today()


def in_words(day):
    return "%d %s %d" % (day.day, ("January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December")[day.month - 1], day.year)


def ago(day):
    """What the last-update line adds for rates of that day, as old as they
    are today, in the language of the run."""
    age = (TODAY - day).days
    return heard["ago"] % age if age > 7 else ""


def served_list(day):
    """A list of that day with new rates and the program's own version."""
    return (
        '<?xml version="1.0" encoding="windows-1252"?>\n<list>\n<date>%s</date>\n'
        "<version>0.7.4</version>\n"
        "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.8</rate>\n</currency>\n"
        "<currency>\n<code><![CDATA[GBP]]></code>\n<name><![CDATA[Pound]]></name>\n<rate>0.4</rate>\n</currency>\n"
        "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>150</rate>\n</currency>\n"
        "</list>\n" % in_words(day)
    ).encode("cp1252")


# What a first start shows, with the money of no country: the euro, the
# dollar and the pound.
FIRST_CODES = ["EUR", "USD", "GBP"]

# The shipped list's day, and the days of the lists the server hands out:
# today's to the program's own fetch, one of 6 July 2026 to "Update".
SHIPPED_DAY = datetime.date(2008, 3, 14)
UPDATE_DAY = datetime.date(2026, 7, 6)

# The kept rate history, fresh, so that "History" asks no server: two days.
KEPT_HISTORY = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01"'
    ' xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">\n<Cube>\n'
    '<Cube time="2026-12-18"><Cube currency="USD" rate="1.0412"/><Cube currency="JPY" rate="162.03"/></Cube>\n'
    '<Cube time="2026-12-17"><Cube currency="USD" rate="1.0398"/><Cube currency="JPY" rate="161.50"/></Cube>\n'
    "</Cube>\n</gesmes:Envelope>\n"
)
# What a reader hears, in each language the test runs in.
HEARD = {
    "C": {
        "input panel": "Input panel preference",
        "soft keys": ["Exit", "Menu"],
        "exit": "Exit",
        "first update": "Last Update: 14 March 2008",
        "last update": "Last Update: ",
        "new update": "Last Update: 6 July 2026",
        "amount": ["Amount in the first currency", "Amount in the second currency", "Amount in the third currency"],
        "list": ["First currency", "Second currency", "Third currency"],
        "history": "Tarvelo \u2013 History",
        "readout": "The rates on the day under the pointer",
        "newest day": "Fri 18 Dec 2026: 1 EUR = 162.0",
        "day before": "Thu 17 Dec 2026: 1 EUR = 161.",
        "chart": "Rate history chart",
        "updated": "Currency Rates Updated Successfully!",
        "invalid": "%s, invalid amount",
        "older rate": "Last Update: 14 March 2008 (JPY 13 March 2008)",
        "ago": ", %d days ago",
        "search prompt": "Type a code, name or country",
        "search found": "\u201cja\u201d: 1 currency",
    },
    "de_DE": {
        "input panel": "Einstellung des Eingabebereichs",
        "soft keys": ["Beenden", "Men\u00fc"],
        "exit": "Beenden",
        "first update": "Stand: 14. M\u00e4rz 2008",
        "last update": "Stand: ",
        "new update": "Stand: 6. Juli 2026",
        "amount": ["Betrag in der ersten W\u00e4hrung", "Betrag in der zweiten W\u00e4hrung",
                   "Betrag in der dritten W\u00e4hrung"],
        "list": ["Erste W\u00e4hrung", "Zweite W\u00e4hrung", "Dritte W\u00e4hrung"],
        "history": "Tarvelo \u2013 Kursverlauf",
        "readout": "Die Kurse am Tag unter dem Zeiger",
        "newest day": "Fr., 18. Dezember 2026: 1 EUR = 162,0",
        "day before": "Do., 17. Dezember 2026: 1 EUR = 161,",
        "chart": "Diagramm des Kursverlaufs",
        "updated": "Wechselkurse erfolgreich aktualisiert!",
        "invalid": "%s, ung\u00fcltiger Betrag",
        "older rate": "Stand: 14. M\u00e4rz 2008 (JPY 13. M\u00e4rz 2008)",
        "ago": ", vor %d Tagen",
        "search prompt": "Code, Name oder Land eingeben",
        "search found": "\u201eja\u201c: 1 W\u00e4hrung",
    },
}
heard = HEARD["C"]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def wait_for(condition, what):
    """Runs the bus's events until condition() gives a true value."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + BOUND
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


def fresh(node):
    """The bus caches what it read; a value that changed without an event
    (a control named by its label) must be read again."""
    Atspi.Accessible.clear_cache(node)
    return node


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def related(node, relation):
    targets = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            targets += [r.getTarget(i) for i in range(r.getNTargets())]
    return targets


def one(nodes, what):
    nodes = list(nodes)
    if len(nodes) != 1:
        raise AssertionError("%s: found %d, expected one" % (what, len(nodes)))
    return nodes[0]


def press(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, "%r offers %r (it offers %r)" % (node.name, action, names))
    actions.doAction(names.index(action))


def keys(*names, into=None):
    """Types keys through the X server: into the window that has the focus,
    or into X window `into`, given the focus first (with no window manager,
    the focus goes nowhere when a message box closes)."""
    focus = ["windowfocus", "--sync", into] if into else []
    subprocess.run(["xdotool", *focus, "key", "--clearmodifiers", *names], check=True, timeout=BOUND)


def x_window_of(pid):
    """The program's one shown X window, while it shows only its dialog."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=BOUND).stdout.split()
    return one(found, "shown X windows of the program")


class ListServer(http.server.BaseHTTPRequestHandler):
    requests = []
    # The first answer waits for the test, which reads the old list first.
    first_answer = threading.Event()

    def do_GET(self):  # noqa: N802 (the library's name)
        ListServer.requests.append(self.path)
        first = len(ListServer.requests) == 1
        if first:
            ListServer.first_answer.wait(BOUND)
        body = served_list(TODAY if first else UPDATE_DAY)
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def shown_window(app, condition, what):
    """A shown top-level window of the program for which condition() holds."""
    return wait_for(lambda: next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                  if w is not None and condition(w)
                                  and fresh(w).getState().contains(pyatspi.STATE_SHOWING)), None), what)


def open_list(focused, what):
    """The items of a currency list's open list, once the keyboard is on one
    of them. The open list is a popup, which is no child of the application
    on the bus: a reader meets it, as this does, by its focus events."""
    item = wait_for(lambda: next((n for n in reversed(focused) if n.getRole() == pyatspi.ROLE_LIST_ITEM), None),
                    "the keyboard on an item of the open " + what)
    return item.parent


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def read_dialog(dialog):
    nodes = list(walk(dialog))
    by_role = lambda role: [n for n in nodes if n.getRole() == role]  # noqa: E731

    check(not [n for n in nodes if n.name == heard["input panel"]], "the hidden input-panel control is not exposed")
    check(sorted(n.name for n in by_role(pyatspi.ROLE_PUSH_BUTTON)) == heard["soft keys"], "the soft keys")

    labels = by_role(pyatspi.ROLE_LABEL)
    check(sorted(n.name for n in labels) == sorted(FIRST_CODES + [heard["first update"] + ago(SHIPPED_DAY)]),
          "static texts read as they show, the old list's age too: %r" % sorted(n.name for n in labels))

    fields = []
    for index, column in enumerate(COLUMNS):
        field = one((n for n in nodes if n.description == heard["amount"][index]),
                    "amount field of the %s column" % column)
        check(field.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY), "field %s is a text field" % column)
        label = one(related(field, pyatspi.RELATION_LABELLED_BY), "label of the %s field" % column)
        code = FIRST_CODES[index]
        check(label.getRole() == pyatspi.ROLE_LABEL and label.name == code, "the %s field is labelled by its code" % column)
        check(related(label, pyatspi.RELATION_LABEL_FOR) == [field], "the %s code label is the label for its field" % column)
        check(field.name == code, "the %s field is named by its code label: %r" % (column, field.name))
        fields.append((field, label))

    lists = []
    for index, column in enumerate(COLUMNS):
        box = one((n for n in nodes if n.description == heard["list"][index]), "list of the %s column" % column)
        check(box.getRole() == pyatspi.ROLE_COMBO_BOX, "list %s is a combo box" % column)
        # The name after the code is in the language of the run.
        check(box.name.startswith(FIRST_CODES[index] + " "), "list %s reads its current item: %r" % (column, box.name))
        lists.append(box)
    last_update = one((n for n in labels if n.name.startswith(heard["last update"])), "last-update label")
    return fields, lists, last_update


def main():
    global heard
    program, list_file = sys.argv[1], sys.argv[2]
    language = sys.argv[3] if len(sys.argv) > 3 else "C"
    heard = HEARD[language]
    work = tempfile.mkdtemp(prefix="tarvelo-atspi-")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ListServer)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    process = None
    try:
        # A program folder of its own: the program, the HTTP client module
        # that it loads from its folder, and its shipped list.
        folder = os.path.join(work, "program")
        os.mkdir(folder)
        shutil.copy2(program, os.path.join(folder, "tarvelo"))
        shutil.copytree(os.path.join(os.path.dirname(program), "modules"), os.path.join(folder, "modules"))
        shutil.copytree(os.path.join(os.path.dirname(program), "translations"), os.path.join(folder, "translations"))
        shutil.copy(list_file, os.path.join(folder, "default.xml"))
        env = {k: v for k, v in os.environ.items()
               if k.lower() not in ("http_proxy", "https_proxy", "all_proxy", "language", "lang")
               and not k.startswith("LC_")}
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        os.makedirs(os.path.join(work, "data", "tarvelo"))
        with open(os.path.join(work, "data", "tarvelo", "history.xml"), "w") as kept:
            kept.write(KEPT_HISTORY)
        env.update({
            "TARVELO_HISTORY_URL": "http://127.0.0.1:%d/history.xml" % server.server_address[1],
            "TARVELO_CURRENCY_API_HISTORY_URL": "http://127.0.0.1:%d/usd-YYYY.M.D.json" % server.server_address[1],
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(work, "config"),
            "XDG_DATA_HOME": os.path.join(work, "data"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "TARVELO_UPDATE_HOST": "127.0.0.1:%d" % server.server_address[1],
            "TARVELO_REPORT_STARTUP": "1",
            "LANG": language + ".UTF-8",
            # The first start's picks are those of no country, in every language.
            "LC_MONETARY": "C.UTF-8",
        })
        process = subprocess.Popen([os.path.join(folder, "tarvelo")], env=env, stdout=subprocess.PIPE, text=True)
        check(process.stdout.readline() == "startup-ready\n", "the program starts")
        window = x_window_of(process.pid)

        app = wait_for(lambda: application_of(process.pid), "the program on the accessibility bus")
        renamed = []
        listener = lambda event: renamed.append(event.source)  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        dialog = wait_for(lambda: next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                        if w is not None and w.name == "Tarvelo"), None), "the dialog")
        fields, lists, last_update = read_dialog(dialog)

        # A currency picked in the second list: its code label says so, with
        # the event a reader announces, and names the field below it anew.
        focused = []
        on_focus = lambda event: focused.append(event.source) if event.detail1 else None  # noqa: E731
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        press(lists[1], "ShowMenu")
        open_list(focused, "second list")
        field, label = fields[1]
        keys("Up", "Return")  # from USD to JPY
        wait_for(lambda: label in renamed, "the name change of the second code label")
        check(fresh(label).name == "JPY", "the second code label reads the picked code")
        check(fresh(field).name == "JPY", "the second field is named by the new code")
        check(fresh(fields[0][1]).name == "EUR", "the first code label keeps its code")
        # The yen's rate is of the day before the list's: the line says so,
        # and its age is the yen's.
        yen_line = heard["older rate"] + ago(datetime.date(2008, 3, 13))
        wait_for(lambda: fresh(last_update).name == yen_line,
                 "the last-update line naming the older rate: %r" % fresh(last_update).name)

        # The shipped list is old: the program has asked for a new one by
        # itself meanwhile, asking the user nothing, and the line reads its
        # day, with no age.
        wait_for(lambda: ListServer.requests, "the program's own fetch")
        ListServer.first_answer.set()
        no_age = heard["ago"].split("%d")[1]
        fetched = lambda name: (name.startswith(heard["last update"]) and "2008" not in name  # noqa: E731
                                and str(TODAY.year) in name and no_age not in name)
        wait_for(lambda: fetched(fresh(last_update).name), "the line of the fetched list: %r" % fresh(last_update).name)
        shown = [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w is not None and fresh(w).getState().contains(pyatspi.STATE_SHOWING)]
        check(shown == [dialog], "nothing but the dialog is shown: %r" % [w.name for w in shown])

        # An incomplete calculation typed into the first field: its
        # description says so, with the event a reader announces, until the
        # calculation is complete; Enter then puts its result in its place.
        first = fields[0][0]
        described = []
        description_listener = lambda event: described.append(event.source)  # noqa: E731
        pyatspi.Registry.registerEventListener(description_listener, "object:property-change:accessible-description")
        first.queryComponent().grabFocus()
        wait_for(lambda: fresh(first).getState().contains(pyatspi.STATE_FOCUSED), "the first field focused")
        keys("ctrl+a", "2", "asterisk")
        wait_for(lambda: first in described, "the description change of the first field")
        check(fresh(first).description == heard["invalid"] % heard["amount"][0],
              "the first field reads as invalid: %r" % fresh(first).description)
        described.clear()
        keys("5")
        wait_for(lambda: first in described, "the description change of the completed calculation")
        check(fresh(first).description == heard["amount"][0], "the first field reads as valid again")
        keys("Return")
        text = fresh(first).queryText()
        wait_for(lambda: text.getText(0, -1) == "10", "the calculation's result in the first field")
        pyatspi.Registry.deregisterEventListener(description_listener, "object:property-change:accessible-description")

        # Ctrl+H: the history window from the kept file. Its readout names the
        # newest day, and the next day back when Left moves it, with the event
        # a reader announces; Escape closes it.
        keys("ctrl+h", into=window)
        history = shown_window(app, lambda w: w.name == heard["history"], "the history window")
        readout = one((n for n in walk(history) if n.description == heard["readout"]), "the history's readout")
        check(readout.name.startswith(heard["newest day"]), "the readout reads the newest day: %r" % readout.name)
        one((n for n in walk(history) if n.name == heard["chart"]), "the history's chart")
        # The window opened with the focus on its chart, as a reader's user
        # finds it.
        renamed.clear()
        keys("Left")
        wait_for(lambda: readout in renamed, "the name change of the readout")
        check(fresh(readout).name.startswith(heard["day before"]), "the readout reads the day before: %r"
              % fresh(readout).name)
        keys("Escape")
        wait_for(lambda: not fresh(history).getState().contains(pyatspi.STATE_SHOWING), "the history window closed")
        check(ListServer.requests == ["/xml.aspx"], "the kept history asks no server: %r" % ListServer.requests)

        # F5: the update; its message box is read, and the last-update line.
        keys("F5", into=window)
        box = shown_window(app, lambda w: w != dialog, "the message box")
        texts = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL]
        check(heard["updated"] in texts, "the message box's text is read: %r" % texts)
        ok = one((n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), "the message box's button")
        check(ok.name == "OK", "the message box's button is read: %r" % ok.name)
        press(ok, "Press")
        wait_for(lambda: last_update in renamed, "the new last-update line")
        check(fresh(last_update).name == heard["new update"] + ago(UPDATE_DAY),
              "the last-update line reads the new date and its age: %r" % fresh(last_update).name)
        check(ListServer.requests == ["/xml.aspx"] * 2, "one download more: %r" % ListServer.requests)

        # The third list searched as a reader's user searches it: what was
        # typed and how many currencies it finds are heard as the open list's
        # name changes, then the match as the keyboard reaches it; Enter
        # picks it.
        focused.clear()
        press(lists[2], "ShowMenu")
        items = open_list(focused, "third list")
        check(fresh(items).name == heard["search prompt"], "the open list says what to type: %r" % items.name)
        renamed.clear()
        keys("j", "a")
        wait_for(lambda: items in renamed and fresh(items).name == heard["search found"],
                 "the search's text and count: %r" % fresh(items).name)
        wait_for(lambda: "JPY Yen" in [n.name for n in focused], "the match reached: %r" % [n.name for n in focused])
        field, label = fields[2]
        keys("Return")
        wait_for(lambda: label in renamed, "the name change of the third code label")
        check(fresh(label).name == "JPY", "the third code label reads the code found: %r" % fresh(label).name)

        # "Exit" pressed as a reader's user presses it: the program ends and
        # saves what it shows.
        press(one((n for n in walk(dialog) if n.name == heard["exit"]), "the Exit soft key"), "Press")
        check(process.wait(timeout=BOUND) == 0, "Exit ends the program")
        check(os.path.exists(os.path.join(work, "config", "tarvelo", "registry.sqlite3")), "the settings were saved")
    except (AssertionError, subprocess.TimeoutExpired) as error:
        check(False, str(error))
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("%d failed" % len(failures) if failures else "all read as shown", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
