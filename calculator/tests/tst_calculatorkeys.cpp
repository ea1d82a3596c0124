// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorkeys.h"

#include "calculatorbuttons.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The key's name, so that a failure shows which key was found; empty for none.
QString nameOf(std::optional<CalculatorKey> key)
{
    if (!key)
        return QString();
    return *key == backspaceKey ? QStringLiteral("bs") : calculatorButtons()[*key].keyName();
}

} // namespace

// The keyboard's keys as calculator keys. The window runs the key found (see its tests); the
// rows name keys as calc-driver does (keyNamed), which the engine's tables use throughout.
class TestCalculatorKeys : public QObject
{
    Q_OBJECT

private slots:
    void keyForKeyboard_data();
    void keyForKeyboard();
    void typedTextCounts_data();
    void typedTextCounts();
    void eachButtonHasKeysOfItsOwn();
};

void TestCalculatorKeys::keyForKeyboard_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("key");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

    QTest::newRow("digit") << int(Qt::Key_7) << none << "7";
    QTest::newRow("zero") << int(Qt::Key_0) << none << "0";
    QTest::newRow("nine-on-keypad") << int(Qt::Key_9) << keypad << "9";
    QTest::newRow("period-is-decimal") << int(Qt::Key_Period) << none << ".";
    QTest::newRow("comma-is-decimal") << int(Qt::Key_Comma) << none << ".";
    QTest::newRow("keypad-decimal") << int(Qt::Key_Period) << keypad << ".";
    QTest::newRow("keypad-separator") << int(Qt::Key_Comma) << keypad << ".";
    QTest::newRow("plus-with-shift") << int(Qt::Key_Plus) << shift << "+";
    QTest::newRow("keypad-plus") << int(Qt::Key_Plus) << keypad << "+";
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-";
    QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << shift << "*";
    QTest::newRow("small-x-multiplies") << int(Qt::Key_X) << none << "*";
    QTest::newRow("capital-x-multiplies") << int(Qt::Key_X) << shift << "*";
    QTest::newRow("keypad-slash") << int(Qt::Key_Slash) << keypad << "/";
    QTest::newRow("return") << int(Qt::Key_Return) << none << "=";
    QTest::newRow("keypad-enter") << int(Qt::Key_Enter) << keypad << "=";
    QTest::newRow("equals") << int(Qt::Key_Equal) << none << "=";
    QTest::newRow("percent") << int(Qt::Key_Percent) << shift << "%";
    QTest::newRow("circumflex") << int(Qt::Key_AsciiCircum) << shift << "x^y";
    QTest::newRow("dead-circumflex") << int(Qt::Key_Dead_Circumflex) << shift << "x^y";
    QTest::newRow("y-is-the-power-on-every-layout") << int(Qt::Key_Y) << none << "x^y";
    QTest::newRow("q-squares") << int(Qt::Key_Q) << none << "x^2";
    QTest::newRow("capital-r-inverts") << int(Qt::Key_R) << shift << "1/x";
    QTest::newRow("p-is-pi") << int(Qt::Key_P) << none << "pi";
    QTest::newRow("escape-clears") << int(Qt::Key_Escape) << none << "C";
    QTest::newRow("delete-clears-entry") << int(Qt::Key_Delete) << none << "CE";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "bs";

    // No key at all.
    QTest::newRow("ctrl-digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << "";
    QTest::newRow("alt-digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("meta-digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::MetaModifier) << "";
    QTest::newRow("ctrl-keypad-enter")
        << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier) << "";
    QTest::newRow("space-stays-with-focused-button") << int(Qt::Key_Space) << none << "";
    QTest::newRow("cube-has-no-key") << int(Qt::Key_C) << none << "";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "";
    QTest::newRow("insert") << int(Qt::Key_Insert) << shift << "";
}

void TestCalculatorKeys::keyForKeyboard()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, key);
    QVERIFY(key.isEmpty() || keyNamed(key));
    QCOMPARE(nameOf(::keyForKeyboard(qtKey, modifiers)), key);
}

// What a key types, where it is not the key's own character. On Windows a dead ^ is no key of
// its own: the key after it types the "^", and that key's own character follows as a text
// without a key.
void TestCalculatorKeys::typedTextCounts_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::newRow("circumflex-typed-by-the-digit-after-it") << int(Qt::Key_1) << "^"
                                                            << "x^y";
    QTest::newRow("digit-typed-without-its-key") << 0 << "1"
                                                 << "1";
    QTest::newRow("circumflex-typed-by-space") << int(Qt::Key_Space) << "^"
                                               << "x^y";
    QTest::newRow("letter-typed-without-its-key") << 0 << "q"
                                                  << "x^2";
    QTest::newRow("key-with-its-own-character") << int(Qt::Key_7) << "7"
                                                << "7";
    QTest::newRow("other-character-without-its-key") << 0 << "¹"
                                                     << "";
    QTest::newRow("two-characters-without-a-key") << 0 << "12"
                                                  << "";
}

void TestCalculatorKeys::typedTextCounts()
{
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(nameOf(::keyForKeyboard(qtKey, Qt::NoModifier, text)), key);
    // With Ctrl held no text makes a key.
    QCOMPARE(nameOf(::keyForKeyboard(qtKey, Qt::ControlModifier, text)), QString());
}

// The pad's table, which the window, pressKey() and keyForKeyboard() all read: every row filled
// in, each button found by its own key name, and no key of the keyboard given to two buttons.
void TestCalculatorKeys::eachButtonHasKeysOfItsOwn()
{
    QSet<QString> objectNames;
    QSet<int> keyboardKeys;
    for (std::size_t index = 0; index < calculatorButtons().size(); ++index) {
        const CalculatorButton &button = calculatorButtons()[index];
        QVERIFY(button.objectName && button.caption && button.operation && button.key
            && button.description);
        const QString name = QString::fromLatin1(button.objectName);
        QVERIFY2(!objectNames.contains(name), qPrintable(name));
        objectNames.insert(name);
        QVERIFY2(keyNamed(button.keyName()) == index, qPrintable(name));
        for (const Qt::Key key : button.keyboardKeys) {
            if (key == 0)
                continue;
            QVERIFY2(!keyboardKeys.contains(key), qPrintable(name));
            keyboardKeys.insert(key);
            QCOMPARE(nameOf(::keyForKeyboard(key, Qt::NoModifier)), button.keyName());
        }
    }
    // Backspace edits the typed number and has no button.
    QVERIFY(!keyboardKeys.contains(Qt::Key_Backspace));
    QVERIFY(keyNamed(u"bs") == backspaceKey);
}

QTEST_GUILESS_MAIN(TestCalculatorKeys)
#include "tst_calculatorkeys.moc"
