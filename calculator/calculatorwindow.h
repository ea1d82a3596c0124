#pragma once

#include "calculatorengine.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QPushButton;
class Services;
class ValueLabel;

// The calculator's window: the readout and a pad of 24 push buttons. Each click hands the
// clicked button's caption (the digit or operator text is the engine's contract) to the engine
// operation of that button, then the readout shows the engine's readout text. A button pressed
// with Space through the usual focus handling is a click like any other.
//
// The keyboard: whichever button has the focus, a key of the calculator (keyForKeyboard) clicks
// its button as animateClick() does, so the button shows the press, and the focus stays where it
// is; Backspace, which has no button, runs Retroceso. Ctrl+C or Ctrl+Insert copies the readout,
// Ctrl+V or Shift+Insert pastes a number (a beep where the clipboard holds none).
//
// Object names, for tests and accessibility tools: the window is "Calculator", the label
// "Readout", the single buttons "Decimal", "Percent", "Cancel", "CancelEntry", "Pi", "Cuadrado",
// "Cubo", "Inverso". Buttons of the two arrays carry the array name with the index in
// parentheses: "Number(0)" to "Number(9)" (the index is the digit) and "Operator(0)" to
// "Operator(4)" and "Operator(7)" (there is no 5 or 6).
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
    void numberClicked(int index);
    void operatorClicked(int index);
    void showReadout();
    // True where the key was one of the calculator's or a clipboard key.
    bool keyPressed(QKeyEvent *event);
    void finishKeyClick();
    void copyReadout();
    void pasteNumber();

    QPushButton *addButton(
        const QString &name, const QString &caption, int leftTwips, int topTwips);

    Services &m_services;
    CalculatorEngine m_engine;
    ValueLabel *m_readout = nullptr;
    std::array<QPushButton *, 10> m_number {};
    std::array<QPushButton *, 8> m_operator {}; // indexes 5 and 6 stay empty
    QHash<QString, QPushButton *> m_buttonForKey; // by the key names pressKey() takes
    QPointer<QPushButton> m_keyClickedButton; // the last button a key clicked
};
