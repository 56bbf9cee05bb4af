#!/usr/bin/python3
"""Reads the program's accessibility tree from the AT-SPI bus, as a screen
reader does, and checks it against what a user of the board must hear.

  accessibility_tree.py popups      both settings popups open: their role and
                                    name, the focus, the lists and jumpers
  accessibility_tree.py checked MENU ENTRY
                                    prints "checked" or "unchecked" for a
                                    menu entry of the main window
  accessibility_tree.py focus       prints "role 'name'" of the focused object
                                    and of its window
  accessibility_tree.py await-focus ROLE NAME SECONDS
                                    prints "ready" once it listens, then waits
                                    for the focus to be announced on the
                                    object ROLE 'NAME'; exits with 1 when
                                    that does not come in time

Runs with the system Python, which carries pyatspi. Exits with 1 and a list
of what differs when a check fails.
"""
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = "korva9-setup"

MODE_JUMPERS = [
    ("232 A", True), ("232 B", True), ("232 C", True),
    ("422 A", False), ("422 B", False),
    ("485 A", False), ("485 B", False),
    ("485 C", False),
    ("485 D", False), ("485 E", False),
    ("485 F", False), ("485 G", False),
]
# The headings over the jumper row and the jumpers each one names.
MODE_HEADINGS = {
    "232": ["232 A", "232 B", "232 C"],
    "422": ["422 A", "422 B"],
    "485": ["485 A", "485 B", "485 C",
            "485 D", "485 E", "485 F", "485 G"],
}


class Node:
    """One object of the tree, read once: the walk copies what the checks
    need, so that every check sees the same moment."""

    def __init__(self, accessible, parent=None):
        self.role = accessible.getRoleName()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        states = accessible.getState()
        self.states = {s for s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED,
                                   pyatspi.STATE_SENSITIVE, pyatspi.STATE_ACTIVE,
                                   pyatspi.STATE_SHOWING) if states.contains(s)}
        self.labelled_by = self._targets(accessible, pyatspi.RELATION_LABELLED_BY)
        self.label_for = self._targets(accessible, pyatspi.RELATION_LABEL_FOR)
        self.parent = parent
        self.children = []
        # Lists keep their entries below them and text views their pieces;
        # none of that is asked for here.
        if self.role not in ("list", "text", "scroll bar"):
            self.children = [Node(child, self) for child in accessible if child is not None]

    @staticmethod
    def _targets(accessible, relation_type):
        names = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == relation_type:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, role, name=None):
        for node in self.walk():
            if node.role == role and (name is None or node.name == name):
                return node
        return None

    def short(self):
        return f"{self.role} '{self.name}'"


def read_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == PROGRAM:
            return Node(application)
    sys.exit(f"{PROGRAM} is not on the accessibility bus")


class Checks:
    def __init__(self):
        self.failures = []

    def equal(self, what, actual, expected):
        if actual != expected:
            self.failures.append(f"{what}: {actual!r}, expected {expected!r}")

    def true(self, what, condition):
        if not condition:
            self.failures.append(what)

    def finish(self):
        for failure in self.failures:
            print("FAIL:", failure)
        sys.exit(1 if self.failures else 0)


def window_of(node):
    while node.parent is not None and node.parent.role != "application":
        node = node.parent
    return node


def check_popup(checks, program, title, described=True):
    """The popup titled `title`: a dialog under the application, named by
    its title and its place in the tour ("Protocol/Mode, 1 of 2"), shown,
    and its option panel named after it, describing the popup while it is
    the one just opened: the description is said once, not again when the
    focus comes back. Returns the panel."""
    windows = [n for n in program.children if n.name == title or n.name.startswith(title + ", ")]
    checks.equal(f"top-level windows named '{title}'", [n.role for n in windows], ["dialog"])
    if not windows:
        return None
    popup = windows[0]
    checks.true(f"'{title}' is not showing", pyatspi.STATE_SHOWING in popup.states)
    panel = popup.find("panel", title)
    checks.true(f"'{title}' holds no panel named after it", panel is not None)
    if panel and described:
        checks.true(f"the panel of '{title}' has no description", panel.description != "")
    return panel


def check_list(checks, panel, label, entry):
    """A list is heard as its label and its current entry: Qt on Linux names
    a list by its entry and ties the label to it by relation."""
    lists = [n for n in panel.walk() if n.role == "combo box"]
    checks.equal(f"lists on '{panel.name}'", len(lists), 1)
    if lists:
        checks.equal(f"label of the list on '{panel.name}'", lists[0].labelled_by, [label])
        checks.equal(f"current entry of '{label}'", lists[0].name, entry)


def check_mode_jumpers(checks, panel):
    """Each jumper is heard by its own name and state; the heading over it
    follows as its description, and no label stands in for its name."""
    designations = {name for name, _ in MODE_JUMPERS}
    # The other check box of the panel is the termination box.
    jumpers = [n for n in panel.children if n.role == "check box" and n.name.split(",")[0] in designations]
    names = [n.name.split(",")[0] for n in jumpers]
    checks.equal("order of the mode jumpers", names, [name for name, _ in MODE_JUMPERS])
    for node, (name, fitted) in zip(jumpers, MODE_JUMPERS):
        checks.equal(f"'{name}' name", node.name, f"{name}, {'fitted' if fitted else 'open'}")
        checks.equal(f"'{name}' checked", pyatspi.STATE_CHECKED in node.states, fitted)
        # The termination jumper only applies to the RS-485 modes.
        checks.equal(f"'{name}' sensitive", pyatspi.STATE_SENSITIVE in node.states,
                     name != "485 C")
        checks.equal(f"'{name}' labelled by", node.labelled_by, [])
    for heading, named in MODE_HEADINGS.items():
        label = panel.find("label", heading)
        checks.true(f"no heading '{heading}' on the mode panel", label is not None)
        if label:
            checks.equal(f"'{heading}' labels", label.label_for, [])
        for jumper in jumpers:
            if jumper.name.split(",")[0] in named:
                checks.equal(f"'{jumper.name}' description", jumper.description, heading)


def check_voltage_jumper(checks, panel):
    """The jumper whose warning says boards can be damaged is introduced by
    its own name, never by one of its pin labels."""
    name = "I/O voltage jumper, open"
    jumper = panel.find("push button", name)
    checks.true(f"no '{name}' on the voltage panel", jumper is not None)
    if jumper:
        checks.equal("the voltage jumper labelled by", jumper.labelled_by, [])
        # Reading order: the header, then the names of its pins top down.
        siblings = [n.name for n in jumper.parent.children]
        at = siblings.index(jumper.name)
        checks.equal("after the voltage jumper", siblings[at + 1:at + 4], ["3.3V", "VI/O", "5V"])


def popups():
    checks = Checks()
    program = read_program()
    mode = check_popup(checks, program, "Protocol/Mode", described=False)
    voltage = check_popup(checks, program, "I/O Voltage")
    focused = [n for n in program.walk() if pyatspi.STATE_FOCUSED in n.states]
    checks.equal("focused objects", [(n.short(), window_of(n).name) for n in focused],
                 [("panel 'I/O Voltage'", "I/O Voltage, 2 of 2")])
    if voltage:
        check_list(checks, voltage, "I/O voltage", "No PC/104+ Boards Installed")
        check_voltage_jumper(checks, voltage)
    if mode:
        check_list(checks, mode, "Communication mode", "RS-232 (factory default)")
        check_mode_jumpers(checks, mode)
    checks.finish()


def checked(menu, entry):
    program = read_program()
    bar = program.find("menu bar")
    top = bar.find("menu item", menu) if bar else None
    item = None
    if top:
        item = next((n for n in top.walk() if n is not top and n.name == entry), None)
    if item is None:
        sys.exit(f"no menu entry {menu} > {entry}")
    print("checked" if pyatspi.STATE_CHECKED in item.states else "unchecked")


def focus():
    program = read_program()
    for node in program.walk():
        if pyatspi.STATE_FOCUSED in node.states:
            print(node.short(), "in", window_of(node).short())


def await_focus(role, name, seconds):
    """Listens as a screen reader does: what it is told, not what it asks."""
    heard = []

    def on_focus(event):
        source = event.source
        if event.detail1 == 1 and source.getRoleName() == role and source.name == name:
            heard.append(source)
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), give_up)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    if not heard:
        sys.exit(f"no focus announced on {role} '{name}' within {seconds} s")
    print(f"focus announced on {role} '{name}'")


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "popups":
        popups()
    elif command == "checked" and len(sys.argv) == 4:
        checked(sys.argv[2], sys.argv[3])
    elif command == "focus":
        focus()
    elif command == "await-focus" and len(sys.argv) == 5:
        await_focus(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        sys.exit(__doc__)
