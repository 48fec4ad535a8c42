#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running window, in each interface language.

Starts wex with a settings folder of its own, shows every page of the notebook and opens the
transmitter, acknowledgement and settings dialogs, all through the accessibility interface
(AT-SPI) as an assistive tool would, and walks each one's tree. A control that takes the focus
must have a name, without blanks around it, that no other control of the same page or dialog
has; every column header of a grid must have a name, also while the grid is off.

Run it inside a session bus and a display: dbus-run-session -- xvfb-run -a accessible_names.py WEX
Prints one line per page and dialog with its count of controls, and every fault; exits 1 on a fault.
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# What the script presses, as each language names it.
LANGUAGES = {
    "French": {"lang": 0, "edit": "Editer", "quit": "Abandonner", "config": "Configuration", "general": "Général..."},
    "German": {"lang": 1, "edit": "Editieren", "quit": "Ende", "config": "Konfiguration", "general": "Allgemein..."},
    "English": {"lang": 3, "edit": "Edit", "quit": "Quit", "config": "Configuration", "general": "General..."},
}
TIMEOUT = 20.0  # seconds for the window or a dialog to show


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(node, role, name=None):
    """The first showing node of `role` (and `name`) under `node`, depth first."""
    for child in children(node):
        if not showing(child):
            continue
        if child.get_role() == role and (name is None or child.get_name() == name):
            return child
        if child.get_role() != Atspi.Role.TABLE:
            found = find(child, role, name)
            if found:
                return found
    return None


def labels(node):
    """The names of what labels `node`: its caption beside it, the frame around it."""
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name().strip() for i in range(relation.get_n_targets())]
    return [name for name in names if name]


def spoken(node):
    """What a screen reader says a control is. The bridge names a list by the item it shows, and a
    reader names it by its labels."""
    if node.get_role() == Atspi.Role.COMBO_BOX:
        return " / ".join(labels(node))
    return node.get_name()


def press(node):
    node.get_action_iface().do_action(0)


def press_modal(node):
    """Presses something that opens a modal dialog: the call returns only once the dialog is closed,
    so its answer is not waited for."""
    Atspi.set_timeout(300, 300)
    try:
        press(node)
    except gi.repository.GLib.Error:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


class Walk:
    def __init__(self):
        self.faults = []
        self.counts = []

    def check(self, title, root):
        """Every focusable control showing under `root` and every grid column header."""
        controls = []
        headers = 0

        def visit(node):
            nonlocal headers
            for child in children(node):
                if not showing(child):
                    continue
                role = child.get_role()
                if child.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                    controls.append(child)
                if role == Atspi.Role.TABLE:  # the cells are the grid's rows, not controls
                    headers += self.check_headers(title, child)
                    continue
                visit(child)

        visit(root)
        seen = {}
        for control in controls:
            if control.get_role() == Atspi.Role.PAGE_TAB_LIST:
                continue  # the bridge names the tab bar after its current tab, which is checked itself
            name = spoken(control)
            what = "{} {!r}".format(control.get_role_name(), name)
            if not name.strip():
                self.faults.append("{}: {} has no name".format(title, control.get_role_name()))
            elif name != name.strip():
                self.faults.append("{}: {} has blanks around its name".format(title, what))
            elif name in seen:
                self.faults.append("{}: {} shares its name with a {}".format(title, what, seen[name]))
            seen.setdefault(name, control.get_role_name())
        self.counts.append("{}: {} controls, {} column headers".format(title, len(controls), headers))

    def check_headers(self, title, table):
        grid = table.get_name() or "grid"
        iface = table.get_table_iface()
        columns = iface.get_n_columns()
        for column in range(columns):
            header = iface.get_column_header(column)
            if header is None or not header.get_name().strip():
                self.faults.append("{}: {} column {} has no header name".format(title, grid, column + 1))
        return columns


def start(wex, settings_folder, lang):
    os.makedirs(os.path.join(settings_folder, "Wex"), exist_ok=True)
    with open(os.path.join(settings_folder, "Wex", "WEX5.INI"), "w", encoding="utf-8") as ini:
        ini.write("[Config]\nLang={}\nTypeZL=4\n".format(lang))
    env = dict(os.environ, APPDATA=settings_folder, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([wex], env=env)


def application(pid):
    def probe():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        return None

    return wait_for("the window", probe)


def dialog(app, count):
    """The dialog that opened as the application's window number `count`."""
    return wait_for("a dialog", lambda: app.get_child_count() > count and app.get_child_at_index(count))


def close(app, window, texts):
    count = app.get_child_count()
    press(find(window, Atspi.Role.PUSH_BUTTON, texts["quit"]))
    wait_for("the dialog to close", lambda: app.get_child_count() < count)


def walk_language(wex, language, texts, walk):
    with tempfile.TemporaryDirectory() as folder:
        program = start(wex, folder, texts["lang"])
        try:
            app = application(program.pid)
            frame = wait_for("the main window", lambda: find(app, Atspi.Role.FRAME))
            tabs = wait_for("the notebook", lambda: find(frame, Atspi.Role.PAGE_TAB_LIST))
            for tab in [tab for tab in children(tabs) if tab.get_role() == Atspi.Role.PAGE_TAB]:
                press(tab)
                # The bridge marks the current tab as the focused one.
                wait_for("page " + tab.get_name(),
                         lambda: tab.get_state_set().contains(Atspi.StateType.FOCUSED) or None)
                time.sleep(0.2)  # a page first shown is built now
                page = "{} {}".format(language, tab.get_name().strip())
                walk.check(page, frame)
                open_dialogs(app, frame, page, texts, walk)
            windows = app.get_child_count()
            menu = find(frame, Atspi.Role.MENU_ITEM, texts["config"])
            press(menu)
            general = wait_for("the settings item", lambda: find(menu, Atspi.Role.MENU_ITEM, texts["general"]))
            press_modal(general)
            settings = dialog(app, windows)
            walk.check("{} settings dialog".format(language), settings)
            close(app, settings, texts)
        finally:
            program.terminate()
            program.wait(timeout=TIMEOUT)


def open_dialogs(app, frame, page, texts, walk):
    """The entry dialog of a table page; the acknowledgement grid is first switched on."""
    edit = find(frame, Atspi.Role.PUSH_BUTTON, texts["edit"])
    if edit is None:
        return
    if not edit.get_state_set().contains(Atspi.StateType.ENABLED):
        switch_on(frame)
        walk.check(page + " (on)", frame)
    windows = app.get_child_count()
    press_modal(edit)
    window = dialog(app, windows)
    walk.check("{} dialog".format(page), window)
    close(app, window, texts)


def switch_on(frame):
    """The acknowledgement page's list from No to Yes, as a user does it: the list opens, and the
    keys Down and Enter choose the next item (an open list takes the keyboard)."""
    press(find(frame, Atspi.Role.COMBO_BOX))
    time.sleep(0.3)
    for key in (0xFF54, 0xFF0D):  # Down, Return
        Atspi.generate_keyboard_event(key, None, Atspi.KeySynthType.SYM)
        time.sleep(0.1)
    wait_for("the grid to be on", lambda: find(frame, Atspi.Role.TABLE).get_state_set().contains(
        Atspi.StateType.ENABLED) or None)


def main():
    if len(sys.argv) != 2:
        print("usage: accessible_names.py WEX", file=sys.stderr)
        return 2
    walk = Walk()
    for language, texts in LANGUAGES.items():
        walk_language(sys.argv[1], language, texts, walk)
    for line in walk.counts:
        print(line)
    for fault in walk.faults:
        print("FAULT " + fault)
    return 1 if walk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
