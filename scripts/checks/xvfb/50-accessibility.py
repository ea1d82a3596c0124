#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""What check 50-accessibility.sh expects a screen reader to find in each program, read over the
accessibility bus with scripts/lib/desktop/atspi.py:

    50-accessibility.py calculator | horiva | font-chooser | setup

Each command checks one program, already running, and exits non-zero with a message on the first
fault.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "lib" / "desktop"))
import pyatspi  # noqa: E402
from atspi import (Atspi, Changes, Fault, application, children, descendants,  # noqa: E402
                   expect, find, focus_window, gone, key, press, text_of, top_level, wait_for)


# The calculator's buttons as readers get them: name (the caption) and description.
CALCULATOR_BUTTONS = [
    ("0", "Cifra 0 (tecla 0)"),
    ("1", "Cifra 1 (tecla 1)"),
    ("2", "Cifra 2 (tecla 2)"),
    ("3", "Cifra 3 (tecla 3)"),
    ("4", "Cifra 4 (tecla 4)"),
    ("5", "Cifra 5 (tecla 5)"),
    ("6", "Cifra 6 (tecla 6)"),
    ("7", "Cifra 7 (tecla 7)"),
    ("8", "Cifra 8 (tecla 8)"),
    ("9", "Cifra 9 (tecla 9)"),
    ("C", "Borrar todo (tecla Esc)"),
    ("CE", "Borrar entrada (tecla Supr)"),
    ("+", "Sumar (tecla +)"),
    ("-", "Restar (tecla -)"),
    ("*", "Multiplicar (teclas * y X)"),
    ("/", "Dividir (tecla /)"),
    ("=", "Igual (teclas Intro y =)"),
    ("%", "Porcentaje (tecla %)"),
    (".", "Separador decimal (teclas , y .)"),
    ("pi", "Número pi (tecla P)"),
    ("x^y", "Potencia (teclas ^ e Y)"),
    ("1/x", "Inverso (tecla R)"),
    ("x^2", "Cuadrado (tecla Q)"),
    ("x^3", "Cubo"),
]


def check_readout_steps(readout, steps, act):
    """Runs each step through act and checks the readout's value after it; that readers were
    told each new value (as the description and as the text) in order; and that only the steps
    giving a result were announced, with the value as said (no separator after a typed number).
    Each step is (step, readout after it, announcement or None)."""
    changes = Changes(readout)
    told = []
    announced = []
    value = text_of(readout)
    try:
        for step, expected, announcement in steps:
            act(step)
            wait_for(f"the readout to show {expected!r} after {step!r}",
                     lambda: text_of(readout) == expected)
            expect(f"the readout's description after {step!r}", readout.description, expected)
            if expected != value:
                told.append(expected)
                wait_for(f"readers to be told {expected!r} after {step!r}",
                         lambda: changes.descriptions[-1:] == [expected]
                         and changes.texts[-1:] == [expected])
            if announcement is not None:
                announced.append((readout.name, announcement))
                wait_for(f"{announcement!r} announced after {step!r}",
                         lambda: changes.notifications == announced)
            value = expected
    finally:
        changes.stop()
    expect("the values readers were told", changes.descriptions, told)
    expect("the results announced", changes.notifications, announced)


def calculator():
    app = application("Calculator")
    window = top_level(app, pyatspi.ROLE_FRAME, "Calculadora")

    readout = find(window, pyatspi.ROLE_LABEL, "Resultado")
    if readout is None:
        raise Fault("no label named 'Resultado' in the calculator")
    expect("the readout's text at start", text_of(readout), "0,")
    expect("the readout's description at start", readout.description, "0,")

    buttons = [child for child in children(window) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect("the buttons, named and described",
           sorted((button.name, button.description) for button in buttons),
           sorted(CALCULATOR_BUTTONS))
    by_name = {button.name: button for button in buttons}

    # Through the buttons' own press action, as a reader presses them.
    check_readout_steps(readout, [("C", "0,", "0"), ("8", "8,", None), ("+", "8,", "8"),
                                  ("2", "2,", None), ("=", "10", "10")],
                        lambda name: press(by_name[name]))

    # From the keyboard: each key is its button; readers are told the value after each key, and
    # the results are announced.
    focus_window("Calculadora")
    check_readout_steps(readout, [("Escape", "0,", "0"), ("1", "1,", None), ("2", "12,", None),
                                  ("BackSpace", "1,", None), ("2", "12,", None),
                                  ("plus", "12,", "12"), ("3", "3,", None), ("0", "30,", None),
                                  ("Return", "42", "42"), ("Delete", "0,", "0"),
                                  ("7", "7,", None), ("x", "7", "7"), ("6", "6,", None),
                                  ("equal", "42", "42")],
                        key)

    print("calculator: window, buttons, readout and its changes as readers get them")


def horiva():
    app = application("Horiva")
    window = top_level(app, pyatspi.ROLE_FRAME, "Horiva")

    clock = find(window, pyatspi.ROLE_LABEL, "Hora")
    if clock is None:
        raise Fault("no label named 'Hora' in Horiva")
    time_shown = re.compile(r"^\d{1,2}:\d{2}:\d{2}$")
    wait_for("the clock's text to be a time", lambda: time_shown.match(text_of(clock)))
    if not time_shown.match(clock.description):
        raise Fault(f"the clock's description is no time: {clock.description!r}")

    background = find(window, pyatspi.ROLE_PUSH_BUTTON, "Fijar alarma")
    if background is None:
        raise Fault("no button named 'Fijar alarma' in Horiva")
    # Focused once the window is active, so that a reader presents it with the time.
    focus_window("Horiva")
    wait_for("'Fijar alarma' to take the focus",
             lambda: background.getState().contains(pyatspi.STATE_FOCUSED))
    if not re.match(r"^Hora \d{1,2}:\d{2}:\d{2}$", background.description):
        raise Fault(f"'Fijar alarma' is not described by the time: {background.description!r}")
    # Return, with the focus there, opens the alarm prompt as a click on the background does.
    key("Return")
    top_level(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")
    focus_window("Alarma de Horiva")
    key("Escape")
    gone(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")

    # Its press action opens the alarm prompt, as a click on the background does; Escape cancels.
    press(background)
    prompt = top_level(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")
    focus_window("Alarma de Horiva")
    key("Escape")
    gone(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")
    del prompt
    print("horiva: window, clock and 'Fijar alarma' as readers get them")


def label_or_name(node):
    """What a reader calls a field: the label that labels it (without its colon), else its name."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name.rstrip(":")
    return node.name


def font_chooser():
    app = application("Horiva")
    focus_window("Horiva")
    key("alt+f")
    chooser = top_level(app, pyatspi.ROLE_DIALOG, "Fuente")

    def showing(role):
        return [node for node in descendants(chooser) if node.getRole() == role
                and node.getState().contains(pyatspi.STATE_SHOWING)]

    wait_for("the font chooser's fields", lambda: len(showing(pyatspi.ROLE_LIST)) == 3)
    fields = ["Fuente", "Estilo de fuente", "Tamaño"]
    for role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST):
        kind = Atspi.role_get_name(role)
        nodes = showing(role)
        expect(f"the names of the chooser's {kind}s", [node.name for node in nodes], fields)
        expect(f"what readers call the chooser's {kind}s",
               [label_or_name(node) for node in nodes], fields)
    # On Linux Qt names a combo box by its current item, as a field's value; readers call it by
    # the label that labels it.
    expect("what readers call the colour box",
           [label_or_name(node) for node in showing(pyatspi.ROLE_COMBO_BOX)], ["Color"])

    focus_window("Fuente")
    key("Escape")
    gone(app, pyatspi.ROLE_DIALOG, "Fuente")
    print("font chooser: every field and list named")


SETUP_TITLE = "Instalación de Tarvel Vorda 1.0 Beta"


def check_description(page, texts):
    """The page, a dialog, is described by its texts, each run of white space read as one."""
    expected = ". ".join(" ".join(text.split()) for text in texts).replace("!. ", "! ")
    expect("the page's description", page.description, expected)
    for node in children(page):
        if re.search(r"\s\s", node.name) or re.search(r"\s\s", node.description):
            raise Fault(f"a run of white space in what readers get: {node.name!r}")


def check_reading_order(page, texts):
    """The page's texts (those given, headings first, and no others) come before its buttons."""
    order = [(node.getRole(), node.name) for node in children(page)
             if node.getState().contains(pyatspi.STATE_SHOWING)]
    labels = [name for role, name in order if role == pyatspi.ROLE_LABEL]
    expect("the page's texts in reading order", [name[:28] for name in labels],
           [text[:28] for text in texts])
    roles = [role for role, _ in order]
    if pyatspi.ROLE_LABEL in roles and pyatspi.ROLE_PUSH_BUTTON in roles:
        last_label = len(roles) - 1 - roles[::-1].index(pyatspi.ROLE_LABEL)
        if last_label > roles.index(pyatspi.ROLE_PUSH_BUTTON):
            raise Fault(f"a button comes before the texts: {order}")


def showing_button(page, name):
    button = find(page, pyatspi.ROLE_PUSH_BUTTON, name)
    return button if button and button.getState().contains(pyatspi.STATE_SHOWING) else None


def page(app, forward, back_shown):
    """The wizard's page, a dialog named by the caption, told by its forward button and whether
    it shows "< Atrás"."""

    def probe():
        for window in children(app):
            if (window.getRole() == pyatspi.ROLE_DIALOG and window.name == SETUP_TITLE
                    and window.getState().contains(pyatspi.STATE_SHOWING)
                    and showing_button(window, forward)
                    and bool(showing_button(window, "< Atrás")) == back_shown):
                return window
        return None

    return wait_for(f"the page with {forward!r}, a dialog named {SETUP_TITLE!r}", probe)


def setup():
    app = application("Instalacion")  # the program name, plain ASCII like its window class

    welcome = page(app, "Siguiente >", back_shown=False)
    check_reading_order(welcome, ["¡Bienvenido!", "Este programa de instalación instalará"])
    check_description(welcome, [
        "¡Bienvenido!",
        "Este programa de instalación instalará Tarvel Vorda 1.0 Beta. Presione el botón "
        "siguiente para continuar con la instalación. Puede pulsar el botón salir en cualquier "
        "momento de la instalación para cancelarla."])
    press(showing_button(welcome, "Siguiente >"))

    # The licence question, answered Yes through its button's press action.
    question = top_level(app, pyatspi.ROLE_ALERT, SETUP_TITLE)
    press(wait_for("the licence question's Yes button", lambda: next(
        (node for node in descendants(question) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
         and node.name.replace("&", "") == "Sí"), None)))

    # The licence page may hold texts of its own or only its buttons.
    licence = page(app, "Siguiente >", back_shown=True)
    licence_texts = [node.name for node in children(licence)
                     if node.getRole() == pyatspi.ROLE_LABEL]
    check_reading_order(licence, licence_texts)
    check_description(licence, licence_texts)
    press(showing_button(licence, "Siguiente >"))

    copy = page(app, "Instalar", back_shown=True)
    check_reading_order(copy, ["Copiado de archivos", "Pulse el botón instalar para instalar"])
    if not copy.description.startswith("Copiado de archivos. Pulse el botón instalar"):
        raise Fault(f"the copy page's description: {copy.description!r}")
    press(showing_button(copy, "Salir"))
    print("setup: each page a dialog named by its caption and described by its texts, texts "
          "before buttons")


COMMANDS = {
    "calculator": calculator,
    "horiva": horiva,
    "font-chooser": font_chooser,
    "setup": setup,
}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in COMMANDS:
        sys.exit(f"usage: {sys.argv[0]} {' | '.join(COMMANDS)}")
    try:
        COMMANDS[sys.argv[1]]()
    except Fault as fault:
        sys.exit(f"{sys.argv[1]}: {fault}")
