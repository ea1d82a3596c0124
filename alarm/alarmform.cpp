#include "alarmform.h"

#include "accessibility.h"
#include "fontdialog.h"
#include "twips.h"

#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// The window's client area, below the menu bar; a press on it (not on the label) is a click on
// the window's background. Screen readers see it as a button that does what a click does.
class Background : public QWidget
{
public:
    explicit Background(std::function<void()> clicked)
        : m_clicked(std::move(clicked))
    {
        Accessibility::makePressable(this, QStringLiteral("Fijar alarma"), [this] { m_clicked(); });
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
};

// Return, keypad Enter and Space, with no modifier, do what a click on the background does. A
// held key opens the prompt once: its repeats are not new presses.
bool opensAlarmPrompt(const QKeyEvent &event)
{
    if (event.isAutoRepeat() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
        || event.key() == Qt::Key_Space;
}

// Flags for the font chooser: screen and printer fonts, with the effects.
constexpr int FontChooserFlags = 259;
static_assert(
    FontChooserFlags == (FontFlags::ScreenFonts | FontFlags::PrinterFonts | FontFlags::Effects));

} // namespace

AlarmForm::AlarmForm(Services &services, FontChooser *fontChooser, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_ownChooser(fontChooser ? nullptr : std::make_unique<DialogFontChooser>())
    , dlgCommonDialog(fontChooser ? *fontChooser : *m_ownChooser, this)
    , m_logic(services, *this)
{
    setObjectName(QStringLiteral("AlarmForm"));
    setWindowTitle(QStringLiteral("Reloj con alarma"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    mnuFormat = menuBar()->addAction(QStringLiteral("&Formato"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuExit = menuBar()->addAction(QStringLiteral("&Salir"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // The menu bar keeps the desktop's menu font; the window font is used by no control.
    menuBar()->setFont(QApplication::font(menuBar()));
    connect(mnuFormat, &QAction::triggered, this, &AlarmForm::ApplyChosenFont);
    connect(mnuExit, &QAction::triggered, this, &AlarmForm::exitClicked);

    auto *background = new Background([this] { backgroundClicked(); });
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsToPixels(2010), twipsToPixels(780));
    setCentralWidget(background);

    // A fixed label: a large font is clipped, it never makes the label or the window grow.
    lblTime = new QLabel(background);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    // Screen readers say "Hora" and then the time (named before its first text, so that readers
    // take it as a value).
    lblTime->setAccessibleName(QStringLiteral("Hora"));
    lblTime->setGeometry(
        twipsToPixels(120), twipsToPixels(120), twipsToPixels(1695), twipsToPixels(435));
    // Fixed in size too, so that a new text (once a second) asks no relayout of its parent.
    lblTime->setFixedSize(lblTime->size());
    // It fills its own background, the window's colour, so a new text repaints the label alone
    // and not the window and the client area beneath it.
    lblTime->setAutoFillBackground(true);
    lblTime->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    lblTime->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label handles no click, and a press on it is no click on the background either.
    lblTime->setAttribute(Qt::WA_NoMousePropagation);
    dlgCommonDialog.opensOn(lblTime);

    setFixedSize(sizeHint());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    // Queued: Qt holds back a timer's next timeout until the handling of the last one has
    // returned, and the alarm's message box opens inside a tick. Handled from the event queue,
    // a tick leaves the timer free at once, so the ticks go on while the box is open.
    connect(Timer1, &QTimer::timeout, this, &AlarmForm::Timer1_Timer, Qt::QueuedConnection);
    Timer1->start();

    m_logic.Load();
}

AlarmForm::~AlarmForm() = default;

void AlarmForm::Timer1_Timer()
{
    m_logic.Tick();
}

void AlarmForm::backgroundClicked()
{
    m_logic.AlarmPrompt();
}

void AlarmForm::keyPressEvent(QKeyEvent *event)
{
    if (opensAlarmPrompt(*event)) {
        event->accept();
        m_logic.AlarmPrompt();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AlarmForm::ApplyChosenFont()
{
    dlgCommonDialog.CancelError = true;
    // From here an error ends the command at once: what has been applied stays applied.
    dlgCommonDialog.Flags = FontChooserFlags;
    if (!dlgCommonDialog.ShowFont())
        return;

    // Each value is applied on its own, in this order; one the label cannot take ends it there.
    QFont font = lblTime->font();
    if (dlgCommonDialog.FontName.isEmpty())
        return;
    font.setFamily(dlgCommonDialog.FontName);
    lblTime->setFont(font);
    if (!isFontSizeInRange(dlgCommonDialog.FontSize))
        return;
    font.setPointSizeF(dlgCommonDialog.FontSize);
    lblTime->setFont(font);
    if (!dlgCommonDialog.Color.isValid())
        return;
    QPalette palette = lblTime->palette();
    palette.setColor(QPalette::WindowText, dlgCommonDialog.Color);
    lblTime->setPalette(palette);
    // The four effects cannot fail, so they go to the label together.
    font.setBold(dlgCommonDialog.FontBold);
    font.setItalic(dlgCommonDialog.FontItalic);
    font.setUnderline(dlgCommonDialog.FontUnderline);
    font.setStrikeOut(dlgCommonDialog.FontStrikethru);
    lblTime->setFont(font);
}

void AlarmForm::exitClicked()
{
    m_services.EndProgram();
}

void AlarmForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_logic.HandleResize();
}

void AlarmForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_logic.HandleResize();
}

void AlarmForm::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_logic.HandleResize();
    }
    QMainWindow::showEvent(event);
}

void AlarmForm::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, also while an alarm is set.
    event->accept();
    m_services.EndProgram();
}

bool AlarmForm::isMinimized() const
{
    return QMainWindow::isMinimized();
}

QString AlarmForm::caption() const
{
    return windowTitle();
}

void AlarmForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString AlarmForm::timeLabelText() const
{
    return lblTime->text();
}

void AlarmForm::setTimeLabelText(const QString &text)
{
    Accessibility::setValueText(lblTime, text);
}

void AlarmForm::drawAttention()
{
    // Until the window is next active; the desktop decides how (a flashing task bar entry, an
    // urgent mark). Nothing happens while the window is active and shown.
    QApplication::alert(this);
}
