#!/usr/bin/python3
"""Starts the tool and compares what a screen reader sees of its windows,
through AT-SPI, with expected trees.

Each expected file lists one window, one accessible object a line, parents
before children: the role indented by two spaces a level, then, separated by
tabs, the name, the description and, for text fields, their text (line breaks
written as \\n). Only objects on screen are listed. Lines starting with # are
comments; trailing empty columns may be left off. The first line names the
window to wait for.

Steps run in order: --press NAME presses the push button NAME in the window
compared last, --toggle NAME toggles the radio button or check box NAME there
and waits until its check has changed, --select NAME opens the tab NAME there, --expect FILE waits for the window of
FILE to show what the file lists, --closed TITLE waits until no window of
that title shows.
"""

import argparse
import difflib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 10
POLL_SECONDS = 0.05


def escaped(text):
    return text.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


def text_of(accessible):
    if accessible.getRole() != pyatspi.ROLE_TEXT:
        return ""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def tree_lines(accessible, depth=0):
    columns = ["  " * depth + accessible.getRoleName(), accessible.name, accessible.description,
               text_of(accessible)]
    lines = ["\t".join(escaped(column) for column in columns).rstrip("\t")]
    for child in accessible:
        if child is not None and is_showing(child):
            lines.extend(tree_lines(child, depth + 1))
    return lines


def read_expected(path):
    with open(path, encoding="utf-8") as expected:
        lines = [line.rstrip("\n") for line in expected]
    return [line.rstrip("\t") for line in lines if line and not line.startswith("#")]


def take_events():
    """Lets AT-SPI's cache hear of new applications, windows and children."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        take_events()
        found = find()
        if found is not None:
            return found
        time.sleep(POLL_SECONDS)
    raise TimeoutError(f"no {what} within {WAIT_SECONDS} s")


def application_of(pid):
    def find():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                return application
        return None
    return wait_for(f"accessible application of process {pid}", find)


def window_named(application, title, role=None):
    """The showing window of that title and, where given, that role: a
    message box has the title of the window it speaks for."""
    def find():
        for window in application:
            if (window is not None and window.name == title and is_showing(window)
                    and (role is None or window.getRoleName() == role)):
                return window
        return None
    return wait_for(f'window "{title}"', find)


def closed(application, title):
    def find():
        showing = [window for window in application
                   if window is not None and window.name == title and is_showing(window)]
        return True if not showing else None
    wait_for(f'window "{title}" to close', find)


def tree_as_expected(window, expected):
    """The window's tree once it lists what is expected, or, if it never does,
    its last listing that two in a row agreed on: a window that has just
    opened still fills in its children, and one that has just been answered
    still updates its names."""
    previous = None
    settled = None
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        take_events()
        lines = tree_lines(window)
        if lines == expected:
            return lines
        if lines == previous:
            settled = lines
        previous = lines
        if time.monotonic() >= deadline:
            return settled if settled is not None else lines
        time.sleep(POLL_SECONDS)


def control_named(window, roles, name):
    found = pyatspi.findDescendant(
        window, lambda accessible: accessible.getRole() in roles
        and accessible.name == name and is_showing(accessible))
    if found is None:
        raise LookupError(f'no {" or ".join(pyatspi.Role(role).value_nick for role in roles)} '
                          f'"{name}" in "{window.name}"')
    return found


def do_action(control, names):
    actions = control.queryAction()
    offered = [actions.getName(index) for index in range(actions.nActions)]
    for index, offered_name in enumerate(offered):
        if offered_name in names:
            actions.doAction(index)
            return
    raise LookupError(f'"{control.name}" offers {offered}, none of {names}')


def is_checked(control):
    return control.getState().contains(pyatspi.STATE_CHECKED)


def press(window, name):
    do_action(control_named(window, [pyatspi.ROLE_PUSH_BUTTON], name), ["Press"])


def toggle(window, name):
    control = control_named(window, [pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX], name)
    was_checked = is_checked(control)
    if was_checked and control.getRole() == pyatspi.ROLE_RADIO_BUTTON:
        raise ValueError(f'radio button "{name}" is checked already: toggling it changes nothing')
    do_action(control, ["Toggle", "Click"])
    wait_for(f'"{name}" to change its check',
             lambda: True if is_checked(control) != was_checked else None)


def compare(application, path):
    expected = read_expected(path)
    title = expected[0].split("\t")[1] if expected and "\t" in expected[0] else ""
    role = expected[0].split("\t")[0] if expected else None
    window = window_named(application, title, role)
    actual = tree_as_expected(window, expected)
    if actual != expected:
        sys.stdout.writelines(difflib.unified_diff(
            [line + "\n" for line in expected], [line + "\n" for line in actual],
            fromfile=path, tofile=f'"{title}" as AT-SPI shows it'))
        return window, False
    return window, True


def select(window, name):
    do_action(control_named(window, [pyatspi.ROLE_PAGE_TAB], name), ["Press", "Switch", "Click"])


ACTIONS = {"press": press, "toggle": toggle, "select": select}


def run_steps(application, steps):
    window = None
    matches = True
    for kind, value in steps:
        if kind == "expect":
            window, window_matches = compare(application, value)
            matches = matches and window_matches
        elif kind == "closed":
            closed(application, value)
        else:
            if window is None:
                raise LookupError(f'nothing to {kind} "{value}" in before the first --expect')
            ACTIONS[kind](window, value)
    return matches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool")
    parser.add_argument("--expect", dest="steps", action="append", type=lambda value: ("expect", value))
    parser.add_argument("--closed", dest="steps", action="append", type=lambda value: ("closed", value))
    for kind in ACTIONS:
        parser.add_argument(f"--{kind}", dest="steps", action="append",
                            type=lambda value, kind=kind: (kind, value))
    arguments = parser.parse_args()

    tool = subprocess.Popen([arguments.tool])
    try:
        matches = run_steps(application_of(tool.pid), arguments.steps or [])
    finally:
        tool.terminate()
        try:
            tool.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            tool.kill()
            tool.wait()
    return 0 if matches else 1


if __name__ == "__main__":
    sys.exit(main())
