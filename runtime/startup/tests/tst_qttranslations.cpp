// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "localeguard.h"
#include "services/qtservices.h"
#include "startup/qttranslations.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

// Qt's own texts read in Spanish under an English desktop: the context menus Qt's widgets bring,
// opened as a right click opens them.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void promptFieldMenuIsSpanish();
    void scrollBarMenuIsSpanish();

private:
    static QStringList contextMenuTexts(QWidget *widget);
};

void TestQtTranslations::initTestCase()
{
    installQtTranslations();
}

// Right-clicks the widget and returns the texts of the menu that opens, without the shortcut
// texts and separators, then closes it. Some widgets open their menu with exec(), some with
// popup(): the menu is read from the event loop either way.
QStringList TestQtTranslations::contextMenuTexts(QWidget *widget)
{
    QStringList texts;
    bool read = false;
    QTimer::singleShot(0, widget, [&texts, &read] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text().section(QLatin1Char('\t'), 0, 0);
            }
            menu->close();
        }
        read = true;
    });
    const QPoint middle = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &click);
    if (!QTest::qWaitFor([&read] { return read; }, 5000))
        return { QStringLiteral("(the menu was never read)") };
    return texts;
}

void TestQtTranslations::promptFieldMenuIsSpanish()
{
    LocaleGuard english(LocaleGuard::english());
    QStringList texts;
    QTimer::singleShot(0, this, [&texts] {
        auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(prompt);
        auto *field = prompt->findChild<QLineEdit *>();
        QVERIFY(field);
        texts = contextMenuTexts(field);
        prompt->reject();
    });
    QtServices services;
    services.AskText(QStringLiteral("Hora de la alarma"), QStringLiteral("Alarma de Horiva"),
        QStringLiteral("7:30"));

    const QStringList spanish = { QStringLiteral("&Deshacer"), QStringLiteral("&Rehacer"),
        QStringLiteral("Cor&tar"), QStringLiteral("&Copiar"), QStringLiteral("&Pegar"),
        QStringLiteral("Borrar"), QStringLiteral("Seleccionar todo") };
    QCOMPARE(texts, spanish);
}

// A scroll bar's own menu is in Spanish under an English locale, as the scroll bars of the font
// chooser's lists show it.
void TestQtTranslations::scrollBarMenuIsSpanish()
{
    LocaleGuard english(LocaleGuard::english());
    QScrollBar scrollBar(Qt::Vertical);
    scrollBar.resize(16, 200);
    scrollBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrollBar));
    const QStringList texts = contextMenuTexts(&scrollBar);
    const QStringList spanish = { QStringLiteral("Desplazar hasta aquí"),
        QStringLiteral("Parte superior"), QStringLiteral("Parte inferior"),
        QStringLiteral("Una página hacia arriba"), QStringLiteral("Una página hacia abajo"),
        QStringLiteral("Desplazar hacia arriba"), QStringLiteral("Desplazar hacia abajo") };
    QCOMPARE(texts, spanish);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
