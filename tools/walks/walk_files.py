# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a callgrind output file for tools/walk-files: the files of src/
whose own code ran, each with its functions.

A function counts when it has cost of its own (a caller above the collected
function carries its callees' cost, but ran no code while collection was
on) and is reached in the call graph from a root, a function that callgrind
collected in (--function). A function named by --beside is cut out with
what only it reaches: work that ran meanwhile without being part of the way
(an idle task of the start, an event the wait's loop delivers to another
widget). Inline code counts under the file it was written in.
"""
import argparse
import collections
import fnmatch
import re
import sys


def read(path):
    """Self cost per (file, function) and the call edges. A function is its
    file and name together: two files may each hold an unnamed namespace's
    function of the same name."""
    names = {"fl": {}, "fn": {}}
    own = collections.Counter()
    defined = collections.defaultdict(set)  # name: the files that define one
    raw_calls = []  # caller, callee's name, the files that may hold the callee
    function = cost_file = function_file = callee_file = callee = None
    after_calls = False

    def name(kind, text):
        match = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not match:
            return text
        table = names["fn" if kind.endswith("fn") else "fl"]
        if match.group(2) is not None:
            table[match.group(1)] = re.sub(r"'\d+$", "", match.group(2))
        return table.get(match.group(1), "?")

    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            key, _, value = line.partition("=")
            if key in ("fl", "fi", "fe"):
                cost_file = name(key, value)
                if key == "fl":
                    function_file = cost_file
            elif key == "fn":
                function = (function_file, name(key, value))
                defined[function[1]].add(function_file)
                cost_file = function_file
            elif key in ("cfi", "cfl"):
                callee_file = name(key, value)
            elif key == "cfn":
                callee = name(key, value)
            elif key == "calls":
                raw_calls.append((function, callee, (callee_file, cost_file, function_file)))
                callee_file = None
                after_calls = True
            elif line[:1].isdigit() or line[:1] in "+-*":
                if after_calls:
                    after_calls = False  # the call's inclusive cost
                elif function is not None and len(line.split()) > 1 and int(line.split()[1]) > 0:
                    own[(cost_file, function)] += 1
    # The file of a callee whose name one file defines is that file; else
    # the one that the output names for the call or the caller's.
    calls = collections.defaultdict(set)
    for caller, callee, hints in raw_calls:
        files = defined.get(callee, set())
        if len(files) == 1:
            held = next(iter(files))
        else:
            held = next((f for f in hints if f in files), hints[0] or hints[2])
        calls[caller].add((held, callee))
    return own, calls


def reached(calls, roots, beside):
    def matches(function, patterns):
        return any(fnmatch.fnmatchcase(function[1], pattern) for pattern in patterns)

    everything = calls.keys() | {callee for callees in calls.values() for callee in callees}
    seen = set()
    todo = [function for function in everything if matches(function, roots)]
    while todo:
        function = todo.pop()
        if function in seen or matches(function, beside):
            continue
        seen.add(function)
        todo.extend(calls.get(function, ()))
    return seen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("root")
    parser.add_argument("--function", action="append", default=[])
    parser.add_argument("--beside", action="append", default=[])
    args = parser.parse_args()
    own, calls = read(args.output)
    ways = reached(calls, args.function, args.beside)
    src = args.root.rstrip("/") + "/src/"
    found = collections.defaultdict(set)
    for (path, function) in own:
        if path and path.startswith(src) and function in ways:
            found["src/" + path[len(src):]].add(function[1])
    for path in sorted(found):
        print(path)
        for function in sorted(found[path]):
            print("    " + function)
    print("%d files" % len(found))


if __name__ == "__main__":
    sys.exit(main())
