// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "calculatorbuttons.h"
#include "calculatorengine.h"
#include "calculatorkeys.h"

#include <QWidget>

#include <array>
#include <cstddef>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class ResultAnnouncer;
class Services;
class ValueLabel;

// The calculator's window: the readout and a pad of 24 push buttons, built from the pad's table
// (calculatorbuttons.h) in its focus order. Each click hands the clicked button's caption (the
// digit or operator text is the engine's contract) to the engine operation of that button, then
// the readout shows the engine's readout text. A button pressed with Space through the usual
// focus handling is a click like any other.
//
// The keyboard: whichever button has the focus, a key of the calculator (keyForKeyboard) acts the
// moment it is pressed, through the handler a click on its button runs, and the readout is drawn
// before the next event is taken; its button shows the press for a moment, as a click's would,
// without clicking again, and the focus stays where it is. Backspace, which has no button, goes
// the same way. Ctrl+C or Ctrl+Insert copies the readout, Ctrl+V or Shift+Insert pastes a number
// (a beep where the clipboard holds none). Clicks and keys take effect in the order they come,
// however fast.
//
// Screen readers are told each result (after an operator, "=", "%", a function key, pi, a paste,
// C or CE) without the separator a typed number ends with ("12", not "12,"), and briefly told
// of a refused paste or key; a digit, "." or Backspace typed into the entry they echo
// themselves.
//
// Object names, for tests and accessibility tools: the window is "Calculator", the label
// "Readout", the buttons those of the table.
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(Services &services, QWidget *parent = nullptr);

    const CalculatorEngine &engine() const { return m_engine; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A button of the pad, and the timer that ends the look of a press made by a key.
    struct PadButton
    {
        QPushButton *button = nullptr;
        QTimer *keyPressShown = nullptr;
    };

    // A click on a button, or a key of the keyboard: the engine runs it and the readout shows it.
    void runKey(CalculatorKey key);
    // Shows the engine's readout, and tells screen readers what the key did.
    void showReadout();
    // True where the key was one of the calculator's or a clipboard key.
    bool keyPressed(QKeyEvent *event);
    void showKeyPress(PadButton &pad);
    void endKeyPress(QObject *button);
    bool isHeldDown(const QPushButton *button) const;
    PadButton *padButton(const QObject *button);
    void copyReadout();
    void pasteNumber();

    Services &m_services;
    CalculatorEngine m_engine;
    ValueLabel *m_readout = nullptr;
    ResultAnnouncer *m_announcer = nullptr;
    std::array<PadButton, calculatorButtonCount> m_pad {}; // in the order of calculatorButtons()
};
