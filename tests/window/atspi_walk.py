"""What a screen reader hears from Pellowind, read through the accessibility bus with pyatspi.

Run by atspi_test.sh, with the program already shown on the X display and its window id as the
argument; types into the window with xdotool and prints one line for each check.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok:   " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def pump(seconds):
    """Lets the bus deliver what is pending (events included) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_until(condition, seconds=5):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        result = condition()
        if result:
            return result
    return condition()


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "pellowind":
            return app
    return None


def find(role, name=None, root=None):
    for node in descendants(root or application()):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def keys(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


app = wait_until(application)
check(app is not None, "the program is on the accessibility bus as 'pellowind'")
if app is None:
    sys.exit(1)

# name, the row label, read-only, the text after "2 3/4" and Enter in Yards
BOXES = [
    ("Yards, exact", "Yards", False, "2 3/4"),
    ("Yards, rounded up", "Yards", True, "2 3/4"),
    ("Inches, exact", "Inches", False, "99"),
    # The rounded-up inches keep the space where a fraction would stand.
    ("Inches, rounded up", "Inches", True, "99 "),
    ("Metres, exact", "Metres", False, "2.5146099"),
    ("Metres, rounded up", "Metres", True, "2.6"),
    ("Centimetres, exact", "Centimetres", False, "251.46099"),
    ("Centimetres, rounded up", "Centimetres", True, "251.5"),
]

boxes = {}
for name, label, read_only, _ in BOXES:
    box = find(pyatspi.ROLE_TEXT, name)
    check(box is not None, f"a text box named {name!r}")
    if box is None:
        continue
    boxes[name] = box
    states = box.getState()
    check(states.contains(pyatspi.STATE_READ_ONLY) == read_only
          and states.contains(pyatspi.STATE_EDITABLE) != read_only,
          f"{name!r} is {'read-only' if read_only else 'editable'}")
    labels = [relation.getTarget(i).name
              for relation in box.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    check(labels == [label], f"{name!r} is labelled by {labels}")
    check(text_of(box) == "", f"{name!r} reads {text_of(box)!r} at start")

if len(boxes) != len(BOXES):
    sys.exit(1)

inserted = []


def on_text_inserted(event):
    inserted.append((event.source.name, event.any_data))


pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
keys("type", "--window", window, "--delay", "20", "2 3/4")
keys("key", "--window", window, "Return")
wait_until(lambda: text_of(boxes["Centimetres, rounded up"]) == "251.5")
pump(0.5)
for name, _, _, expected in BOXES:
    check(text_of(boxes[name]) == expected, f"{name!r} reads {text_of(boxes[name])!r}")
    if name != "Yards, exact":
        check((name, expected) in inserted, f"{name!r} announced the insertion of {expected!r}")
pyatspi.Registry.deregisterEventListener(on_text_inserted, "object:text-changed:insert")

keys("key", "--window", window, "ctrl+a")
keys("type", "--window", window, "abc")
keys("key", "--window", window, "Return")
alert = wait_until(lambda: find(pyatspi.ROLE_ALERT))
check(alert is not None, "an alert appeared after 'abc' and Enter")
if alert is not None:
    messages = [node.name for node in descendants(alert) if node.getRole() == pyatspi.ROLE_LABEL]
    check(messages == ["Error in FromYards box."], f"the alert reads {messages}")
    keys("key", "Return")
    check(wait_until(lambda: find(pyatspi.ROLE_ALERT) is None), "OK closed the alert")
for name, _, _, expected in BOXES[1:]:
    check(text_of(boxes[name]) == expected, f"{name!r} still reads {expected!r} after the error")

# An eighth typed with a real key, as a phone keyboard or a compose key gives it: Tab
# selects the inches, which "10⅝" replaces.
keys("key", "--window", window, "Tab")
keys("type", "--window", window, "--delay", "20", "10⅝")
keys("key", "--window", window, "Return")
wait_until(lambda: text_of(boxes["Inches, rounded up"]) == "10 5/8")
check(text_of(boxes["Inches, exact"]) == "10⅝", f"the inches read {text_of(boxes['Inches, exact'])!r}")
check(text_of(boxes["Inches, rounded up"]) == "10 5/8",
      f"'10⅝' in inches rounds up to {text_of(boxes['Inches, rounded up'])!r}")
check(text_of(boxes["Centimetres, exact"]) == "26.98760625",
      f"'10⅝' in inches is {text_of(boxes['Centimetres, exact'])!r} cm")

keys("key", "F1")
help_frame = wait_until(lambda: find(pyatspi.ROLE_FRAME, "The converter window"))
check(help_frame is not None, "F1 showed a frame named 'The converter window'")
if help_frame is not None:
    page = find(pyatspi.ROLE_LABEL, "The converter window", help_frame)
    check(page is not None, "the help page is named after its topic")
    if page is not None:
        text = text_of(page)
        print(f"      the help page reads {len(text)} characters, from {text[:60]!r}")
        check(text.startswith("The converter window\nType a length in one of the boxes on the left")
              and "The grey boxes: To (rounded up)" in text
              and "See also: Keys, Messages, Contents." in text,
              "the help page's text is the topic's")

print(f"{len(failures)} failed" if failures else "all passed")
sys.exit(1 if failures else 0)
