"""What the screen-reader clients of the tests share: an accessible found by its role (and name)
in an application's tree, and a button pressed through its accessible action."""

import time

import pyatspi

from expected_cells import fail


def find(node, role, name=None, depth=0):
    """The first accessible below `node`, six levels deep at most, of `role` (and `name`)."""
    if node is None or depth > 6:
        return None
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def press(app, caption):
    """Presses the button `caption` of `app` as a screen reader does, and gives it a moment."""
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, caption)
    if button is None:
        fail(f"no button '{caption}'")
    button.queryAction().doAction(0)
    time.sleep(0.3)
