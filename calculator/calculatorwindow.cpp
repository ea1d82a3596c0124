#include "calculatorwindow.h"

#include "accessibility.h"
#include "calculatorkeys.h"
#include "numbertexts.h"
#include "services.h"
#include "twips.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

QFont pointFont(const QString &family, qreal points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr int buttonTwips = 480;
constexpr QChar greekSmallPi(0x03C0);

} // namespace

CalculatorWindow::CalculatorWindow(Services &services, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_engine(services)
{
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("Calculadora"));
    // PNG artwork only: a scalable icon would load the SVG module and the image plugins before
    // the first paint. Menus and docks take the installed scalable icon instead.
    // The window's own face; every control sets its own, so none inherits it.
    setFont(pointFont(QStringLiteral("Times New Roman"), 9.75, true));
    // A fixed single border: the client area keeps its size, and the window opens where it was
    // laid out rather than where the desktop would place it.
    setFixedSize(twipsToPixels(3960), twipsToPixels(2970));
    move(twipsToPixels(2580), twipsToPixels(1485));

    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("Readout"));
    // Screen readers say this name, then the value shown (named before its first text, so that
    // readers take it as a value).
    m_readout->setAccessibleName(QStringLiteral("Resultado"));
    m_readout->setGeometry(twipsRect(120, 105, 3720, 375));
    m_readout->setTextFormat(Qt::PlainText);
    m_readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readout->setLineWidth(1);
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFont(pointFont(QStringLiteral("MS Serif"), 12));
    // No selection, no links, no focus: a click on the readout does nothing at all.
    m_readout->setTextInteractionFlags(Qt::NoTextInteraction);
    m_readout->setFocusPolicy(Qt::NoFocus);
    // The readout is drawn on the desktop's colour for window contents (Qt's Base role, the
    // ground of text fields), not on the grey of the window around it; the digits are black
    // whatever the colour scheme.
    QPalette readoutPalette = m_readout->palette();
    readoutPalette.setColor(QPalette::Window, readoutPalette.color(QPalette::Base));
    readoutPalette.setColor(QPalette::WindowText, Qt::black);
    m_readout->setPalette(readoutPalette);
    m_readout->setAutoFillBackground(true);

    // Columns and rows of the pad, in twips.
    constexpr int col[] = { 120, 720, 1320, 2040, 2640, 3360 };
    constexpr int row[] = { 600, 1200, 1800, 2400 };
    struct Place
    {
        int column;
        int row;
    };
    // Where each digit sits: 7 8 9 / 4 5 6 / 1 2 3 / 0.
    constexpr Place digitPlace[10] = { { 0, 3 }, { 0, 2 }, { 1, 2 }, { 2, 2 }, { 0, 1 }, { 1, 1 },
        { 2, 1 }, { 0, 0 }, { 1, 0 }, { 2, 0 } };
    struct OperatorKey
    {
        int index;
        const char *caption;
        Place place;
    };
    constexpr OperatorKey operatorKeys[] = {
        { 1, "+", { 3, 1 } },
        { 3, "-", { 4, 1 } },
        { 2, "*", { 3, 2 } },
        { 0, "/", { 4, 2 } },
        { 4, "=", { 3, 3 } },
        { 7, "x^y", { 5, 3 } },
    };

    const auto addOperatorButton = [&](const OperatorKey &key) {
        const int index = key.index;
        m_operator[index] = addButton(QStringLiteral("Operator(%1)").arg(index),
            QString::fromLatin1(key.caption), col[key.place.column], row[key.place.row]);
        connect(m_operator[index], &QPushButton::clicked, this,
            [this, index] { operatorClicked(index); });
    };

    // The buttons are made in their focus order, and the order is also set explicitly below.
    for (int digit = 0; digit <= 9; ++digit) {
        const Place place = digitPlace[digit];
        m_number[digit] = addButton(QStringLiteral("Number(%1)").arg(digit), QString::number(digit),
            col[place.column], row[place.row]);
        connect(
            m_number[digit], &QPushButton::clicked, this, [this, digit] { numberClicked(digit); });
    }
    QPushButton *cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("C"), col[3], row[0]);
    QPushButton *cancelEntry
        = addButton(QStringLiteral("CancelEntry"), QStringLiteral("CE"), col[4], row[0]);
    // "+", "-", "*", "/", "=" come here in the focus order; "x^y" comes after pi.
    for (const OperatorKey &key : operatorKeys) {
        if (key.index != 7)
            addOperatorButton(key);
    }
    QPushButton *percent
        = addButton(QStringLiteral("Percent"), QStringLiteral("%"), col[4], row[3]);
    QPushButton *decimal
        = addButton(QStringLiteral("Decimal"), QStringLiteral("."), col[1], row[3]);
    // The letter pi itself: no symbol-charset face is needed to draw it, and a screen reader
    // gets a word it can say.
    QPushButton *pi = addButton(QStringLiteral("Pi"), QString(greekSmallPi), col[2], row[3]);
    pi->setFont(pointFont(QStringLiteral("Times New Roman"), 11.25));
    pi->setAccessibleName(QStringLiteral("pi"));
    addOperatorButton(operatorKeys[5]); // x^y
    QPushButton *inverso
        = addButton(QStringLiteral("Inverso"), QStringLiteral("1/x"), col[5], row[2]);
    QPushButton *cuadrado
        = addButton(QStringLiteral("Cuadrado"), QStringLiteral("x^2"), col[5], row[0]);
    QPushButton *cubo = addButton(QStringLiteral("Cubo"), QStringLiteral("x^3"), col[5], row[1]);

    const auto onClick = [this](QPushButton *button, void (CalculatorEngine::*operation)()) {
        connect(button, &QPushButton::clicked, this, [this, operation] {
            (m_engine.*operation)();
            showReadout();
        });
    };
    onClick(decimal, &CalculatorEngine::Decimal);
    onClick(percent, &CalculatorEngine::Percent);
    onClick(cancel, &CalculatorEngine::Cancel);
    onClick(cancelEntry, &CalculatorEngine::CancelEntry);
    onClick(pi, &CalculatorEngine::Pi);
    onClick(cuadrado, &CalculatorEngine::Cuadrado);
    onClick(cubo, &CalculatorEngine::Cubo);
    onClick(inverso, &CalculatorEngine::Inverso);

    QList<QWidget *> focusOrder(m_number.begin(), m_number.end());
    focusOrder << cancel << cancelEntry << m_operator[1] << m_operator[3] << m_operator[2]
               << m_operator[0] << m_operator[4] << percent << decimal << pi << m_operator[7]
               << inverso << cuadrado << cubo;
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    m_number[0]->setFocus();

    // Keys reach the window through whichever button has the focus.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        m_buttonForKey.insert(button == pi ? QStringLiteral("pi") : button->text(), button);
        button->installEventFilter(this);
    }

    m_engine.Load();
    showReadout();
}

namespace {

// What each button does and its key, for screen readers: the captions alone are read as "x^y",
// "1/x" or "*".
QString buttonDescription(const QString &name)
{
    static const QHash<QString, QString> descriptions {
        { QStringLiteral("Number(0)"), QStringLiteral("Cifra 0 (tecla 0)") },
        { QStringLiteral("Number(1)"), QStringLiteral("Cifra 1 (tecla 1)") },
        { QStringLiteral("Number(2)"), QStringLiteral("Cifra 2 (tecla 2)") },
        { QStringLiteral("Number(3)"), QStringLiteral("Cifra 3 (tecla 3)") },
        { QStringLiteral("Number(4)"), QStringLiteral("Cifra 4 (tecla 4)") },
        { QStringLiteral("Number(5)"), QStringLiteral("Cifra 5 (tecla 5)") },
        { QStringLiteral("Number(6)"), QStringLiteral("Cifra 6 (tecla 6)") },
        { QStringLiteral("Number(7)"), QStringLiteral("Cifra 7 (tecla 7)") },
        { QStringLiteral("Number(8)"), QStringLiteral("Cifra 8 (tecla 8)") },
        { QStringLiteral("Number(9)"), QStringLiteral("Cifra 9 (tecla 9)") },
        { QStringLiteral("Decimal"), QStringLiteral("Separador decimal (teclas , y .)") },
        { QStringLiteral("Operator(1)"), QStringLiteral("Sumar (tecla +)") },
        { QStringLiteral("Operator(3)"), QStringLiteral("Restar (tecla -)") },
        { QStringLiteral("Operator(2)"), QStringLiteral("Multiplicar (teclas * y X)") },
        { QStringLiteral("Operator(0)"), QStringLiteral("Dividir (tecla /)") },
        { QStringLiteral("Operator(4)"), QStringLiteral("Igual (teclas Intro y =)") },
        { QStringLiteral("Operator(7)"), QStringLiteral("Potencia (tecla ^)") },
        { QStringLiteral("Percent"), QStringLiteral("Porcentaje (tecla %)") },
        { QStringLiteral("Cancel"), QStringLiteral("Borrar todo (tecla Esc)") },
        { QStringLiteral("CancelEntry"), QStringLiteral("Borrar entrada (tecla Supr)") },
        { QStringLiteral("Pi"), QStringLiteral("Número pi (tecla P)") },
        { QStringLiteral("Cuadrado"), QStringLiteral("Cuadrado (tecla Q)") },
        { QStringLiteral("Cubo"), QStringLiteral("Cubo") },
        { QStringLiteral("Inverso"), QStringLiteral("Inverso (tecla R)") },
    };
    return descriptions.value(name);
}

} // namespace

QPushButton *CalculatorWindow::addButton(
    const QString &name, const QString &caption, int leftTwips, int topTwips)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(buttonDescription(name));
    button->setGeometry(twipsRect(leftTwips, topTwips, buttonTwips, buttonTwips));
    button->setFont(pointFont(QStringLiteral("Times New Roman"), 9.75));
    return button;
}

void CalculatorWindow::numberClicked(int index)
{
    m_engine.Number(m_number[index]->text());
    showReadout();
}

void CalculatorWindow::operatorClicked(int index)
{
    m_engine.Operator(m_operator[index]->text());
    showReadout();
}

void CalculatorWindow::showReadout()
{
    Accessibility::setValueText(m_readout, m_engine.readout());
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && keyPressed(static_cast<QKeyEvent *>(event)))
        return true;
    // A click comes after the keys typed before it.
    if (event->type() == QEvent::MouseButtonPress)
        finishKeyClick();
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (!keyPressed(event))
        QWidget::keyPressEvent(event);
}

bool CalculatorWindow::keyPressed(QKeyEvent *event)
{
    finishKeyClick();
    if (event->matches(QKeySequence::Copy)) {
        copyReadout();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber();
        return true;
    }
    const QString key = keyForKeyboard(event->key(), event->modifiers());
    if (key.isEmpty())
        return false;
    // A button held down with the mouse or Space takes Escape as the end of that press, unclicked.
    const auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (event->key() == Qt::Key_Escape && focused && focused->isDown())
        return false;

    QPushButton *button = m_buttonForKey.value(key);
    if (!button) {
        pressKey(m_engine, key);
        showReadout();
        return true;
    }
    button->animateClick();
    m_keyClickedButton = button;
    return true;
}

// animateClick() releases the button, with its click, from a 100 ms timer on the button, and a
// second call while that runs only restarts the timer: two quick keys on one button would be one
// click, and keys on two buttons could click out of order. Running the timer's event now gives
// every key its own click, in the order typed.
void CalculatorWindow::finishKeyClick()
{
    QPushButton *button = std::exchange(m_keyClickedButton, nullptr);
    if (!button)
        return;
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(button)) {
        QTimerEvent release(timer.timerId);
        QCoreApplication::sendEvent(button, &release);
    }
}

void CalculatorWindow::copyReadout()
{
    const QString text = m_engine.readoutForCopy();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11 a copied text is also the selection that a middle click pastes elsewhere.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void CalculatorWindow::pasteNumber()
{
    const std::optional<double> value
        = readPastedNumber(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    if (!value) {
        m_services.SoundBeep();
        return;
    }
    m_engine.Pegar(*value);
    showReadout();
}
