#!/usr/bin/python3
"""Prints the accessibility tree of the running Wendra program as a screen reader reads it
through AT-SPI: one line per object with its role, its name and, where it has text, the text
(line breaks as "|") and the caret offset. With --events SECONDS it prints instead the text and
caret events of the program's objects that arrive within that time. Used by scripts/e2e_x11."""
import sys

import pyatspi


def walk(acc, depth=0):
    if acc is None or depth > 40:
        return
    yield acc
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1)


def listen(seconds):
    from gi.repository import GLib

    def heard(event):
        source = event.source
        print(f"{event.type}\t{source.getRoleName()}\t{source.name}", flush=True)

    for kind in ("object:text-changed", "object:text-caret-moved", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--events":
        return listen(float(sys.argv[2]))
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and "wendra" in (a.name or "").lower()]
    if not apps:
        print("no Wendra application on the accessibility bus", file=sys.stderr)
        return 1
    for app in apps:
        for acc in walk(app):
            line = f"{acc.getRoleName()}\t{(acc.name or '').replace(chr(10), '|')}"
            try:
                text = acc.queryText()
                line += "\t" + text.getText(0, -1).replace("\n", "|") + f"\tcaret={text.caretOffset}"
            except NotImplementedError:
                pass
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
