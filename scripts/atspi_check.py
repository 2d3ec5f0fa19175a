#!/usr/bin/python3
"""What a screen reader sees of the running program, through the desktop's accessibility bus.

Walks the program from the banner to a question the way a screen-reader user would (buttons
pressed through their accessible action, names typed through the edit boxes' text interface,
the skip label and an answer clicked where the accessibility bus says they are), prints the
tree of what is showing at each step, and compares the question screen with the bank.

Run it under an X server with a window manager and a session bus, the program already started
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (scripts/atspi_check.sh does all of that):
    atspi_check.py TEST_FILE          (assets/tests/scribbix.json)
"""
import json
import subprocess
import sys
import time

import pyatspi


def find_app(name_part, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and name_part in (window.name or ""):
                    return app
        time.sleep(0.5)
    sys.exit("no accessible window named like " + name_part)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0, out=None):
    """The showing part of the tree: (depth, role, name, node), parents before children."""
    out = [] if out is None else out
    out.append((depth, node.getRoleName(), node.name or "", node))
    for child in node:
        if child is not None and showing(child):
            walk(child, depth + 1, out)
    return out


def dump(title, app):
    print("==== " + title)
    for depth, role, name, node in walk(app):
        states = node.getState()
        flags = "" if states.contains(pyatspi.STATE_SENSITIVE) else " (disabled)"
        print("  " * depth + f"[{role}] {name}{flags}")


def find(app, role, name):
    for _, r, n, node in walk(app):
        if r == role and n == name:
            return node
    sys.exit(f"nothing showing as [{role}] {name}")


def press(app, name):
    node = find(app, "push button", name)
    node.queryAction().doAction(0)
    time.sleep(1)


def click(app, role, name):
    box = find(app, role, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    time.sleep(1)


def type_into(app, name, text):
    find(app, "text", name).queryEditableText().setTextContents(text)


def bank_entries(test_file):
    """[question, four answers] per entry of the test file, each read as one line."""
    spoken = lambda text: " ".join(text.split())
    entries = json.load(open(test_file, encoding="utf-8"))["entries"]
    return [[spoken(e["question"]["text"])] + [spoken(a["text"]) for a in e["answers"]] for e in entries]


def read_in_order(labels, entry):
    """True when the labels hold the entry's question and then its four answers, one after another."""
    return any(labels[i:i + len(entry)] == entry for i in range(len(labels)))


def main():
    app = find_app("Scribbix")
    dump("banner", app)
    click(app, "label", "Пропустить")
    press(app, "Далее")
    dump("registration", app)
    for box, value in (("Имя", "Иван"), ("Фамилия", "Петров"), ("Номер класса", "3"), ("Буква класса", "А")):
        type_into(app, box, value)
    press(app, "Далее")
    press(app, "Начать тест")
    dump("first question", app)

    labels = [n for _, r, n, _ in walk(app) if r == "label"]
    print("read:      " + " | ".join(labels))
    matches = [e for e in bank_entries(sys.argv[1]) if read_in_order(labels, e)]
    if len(matches) != 1:
        sys.exit(f"FAIL the question screen reads as {len(matches)} bank entries, not one")
    entry = matches[0]
    print("bank:      " + " | ".join(entry))
    print("PASS the question and its four answers are read in order, as the bank has them")

    click(app, "label", entry[1])
    dump("after answering 1", app)
    verdicts = [n for _, r, n, _ in walk(app) if r == "label" and n in ("Да, правильно!", "Нет, ты ошибся!")]
    if len(verdicts) != 1:
        sys.exit("FAIL no verdict is read after the answer")
    print("PASS the verdict is read: " + verdicts[0])


if __name__ == "__main__":
    main()
