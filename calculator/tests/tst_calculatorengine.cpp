// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorengine.h"
#include "calculatorkeys.h"
#include "localeguard.h"
#include "texts/numbertexts.h"
#include "texts/pastednumber.h"
#include "services/recordingservices.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <limits>

namespace {

// Each recorded service call is compared as a whole text. These three are the only warnings the
// engine may raise, and randomKeysNeverShowNonNumbers requires every one of them to appear.
const QString divideByZero
    = QStringLiteral("message: No se puede dividir entre cero | 48 | Calculadora");
const QString overflow = QStringLiteral("message: Desbordamiento | 48 | Calculadora");
const QString undefinedResult = QStringLiteral("message: Resultado no definido | 48 | Calculadora");

// Runs the key named as calc-driver names it ("8", "x^2", "bs"); false for a name of no key.
bool pressKeyNamed(CalculatorEngine &engine, const QString &name)
{
    // keyNamed takes the names calc-driver uses, so the key strings in the data go through the
    // same lookup. An unknown name presses nothing, and callers that check the result fail and
    // report the name.
    const std::optional<CalculatorKey> key = keyNamed(name);
    if (key)
        pressKey(engine, *key);
    return key.has_value();
}

} // namespace

// Drives CalculatorEngine through named keys and pastes under a fixed locale. It checks the
// readouts, the recorded service calls, the engine's state and the key effect the engine reports.
class TestCalculatorEngine : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void errorsLeaveStateAlone_data();
    void errorsLeaveStateAlone();
    void operandCountStopsAtMaximum();
    void operandsSurviveLoadButNotCancel();
    void separatorFollowsLocale();
    void pasteShowsNumberAsPiDoes();
    void keysAfterPaste_data();
    void keysAfterPaste();
    void readoutForCopy_data();
    void readoutForCopy();
    void randomKeysNeverShowNonNumbers_data();
    void randomKeysNeverShowNonNumbers();
    void whatReadersAreTold_data();
    void whatReadersAreTold();
};

void TestCalculatorEngine::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("readouts"); // the readout after each key
    // The service calls expected over the whole row, in order: warning messages or "beep".
    QTest::addColumn<QStringList>("messages");

    // 10^8 squared: the first result written in the exponent form.
    const struct
    {
        // Shared by the rows that go on from 1E+16. Each of those rows appends its own keys and
        // readouts to these.
        QString keys = QStringLiteral("1 0 0 0 0 0 0 0 0 x^2");
        QStringList readouts = { "1,", "10,", "100,", "1000,", "10000,", "100000,", "1000000,",
            "10000000,", "100000000,", "1E+16" };
    } big;

    // Entering numbers.
    QTest::newRow("digits-grow-integer-part")
        << "1 2" << QStringList { "1,", "12," } << QStringList();
    // The readout shows the entry as it was typed, so a leading zero stays.
    QTest::newRow("leading-zero-stays") << "0 5" << QStringList { "0,", "05," } << QStringList();
    // In the Spanish locale the separator is ",", and a whole number being typed shows it at its
    // end. Here "." only sets decimal mode, so the readout does not change until the next digit.
    QTest::newRow("decimal-after-digit")
        << "1 . 5" << QStringList { "1,", "1,", "1,5" } << QStringList();
    QTest::newRow("decimal-first") << ". 5" << QStringList { "0,", "0,5" } << QStringList();
    // A minus on an empty entry is a sign. It shows as "-0," until a digit replaces the zero.
    QTest::newRow("minus-as-sign")
        << "- 5 3" << QStringList { "-0,", "-5,", "-53," } << QStringList();
    QTest::newRow("minus-then-decimal")
        << "- . 5" << QStringList { "-0,", "-0,", "-0,5" } << QStringList();
    QTest::newRow("second-decimal-changes-nothing")
        << "1 . 5 . 2" << QStringList { "1,", "1,", "1,5", "1,5", "1,52" } << QStringList();

    // Chaining strictly left to right.
    QTest::newRow("add-then-multiply")
        << "8 + 2 = * 3 =" << QStringList { "8,", "8,", "2,", "10", "10", "3,", "30" }
        << QStringList();
    // The result is 30, not 14: pressing * first computes 8 + 2 = 10 and shows it, then = computes
    // 10 * 3.
    QTest::newRow("no-precedence")
        << "8 + 2 * 3 =" << QStringList { "8,", "8,", "2,", "10", "3,", "30" } << QStringList();
    // After an operator, the minus starts a negative operand, shown as "-" alone; 5 + (-3) gives
    // 2.
    QTest::newRow("minus-after-operator-is-sign")
        << "5 + - 3 =" << QStringList { "5,", "5,", "-", "-3,", "2" } << QStringList();
    // After "=", the minus is an operator again: 10 - 3 gives 7.
    QTest::newRow("minus-after-equals-is-operator")
        << "8 + 2 = - 3 =" << QStringList { "8,", "8,", "2,", "10", "10", "3,", "7" }
        << QStringList();
    // With no first operand, + only records the operator. The = then leaves the typed "5," in
    // view, separator included.
    QTest::newRow("operator-before-number-only-recorded")
        << "+ 5 =" << QStringList { "0,", "5,", "5," } << QStringList();
    // A second = repeats nothing: the 10 stays 10.
    QTest::newRow("equals-twice") << "8 + 2 = =" << QStringList { "8,", "8,", "2,", "10", "10" }
                                  << QStringList();
    // A digit after "=" starts a new entry. The next + takes 5 as its first operand, and 5 + 1
    // gives 6.
    QTest::newRow("number-after-equals-replaces-result")
        << "8 + 2 = 5 + 1 =" << QStringList { "8,", "8,", "2,", "10", "5,", "5", "1,", "6" }
        << QStringList();
    QTest::newRow("power") << "2 x^y 1 0 =" << QStringList { "2,", "2,", "1,", "10,", "1024" }
                           << QStringList();
    // A large power keeps its fifteenth digit on every platform (387^98 is
    // 3,9416183567733534…E+253; a pow a few dozen units in the last place off shows …336).
    QTest::newRow("large-power-fifteenth-digit")
        << "3 8 7 x^y 9 8 ="
        << QStringList { "3,", "38,", "387,", "387,", "9,", "98,", "3,94161835677335E+253" }
        << QStringList();
    // Results show fifteen significant digits, so 1/3 reads 0,333333333333333.
    QTest::newRow("division") << "1 / 3 =" << QStringList { "1,", "1,", "3,", "0,333333333333333" }
                              << QStringList();
    // What is shown is what is read back: 1/3 continues from the fifteen digits shown.
    QTest::newRow("shown-value-is-used") << "1 / 3 = * 3 ="
                                         << QStringList { "1,", "1,", "3,", "0,333333333333333",
                                                "0,333333333333333", "3,", "0,999999999999999" }
                                         << QStringList();

    // Division by zero keeps the first operand and its text.
    QTest::newRow("divide-by-zero-shows-error")
        << "8 / 0 = 2 =" << QStringList { "8,", "8,", "0,", "8,", "2,", "2" }
        << QStringList { divideByZero };
    // The second / after the refused division takes 8 as its first operand, so 8 / 2 gives 4.
    QTest::newRow("divide-by-zero-then-divide")
        << "8 / 0 / 2 =" << QStringList { "8,", "8,", "0,", "8,", "2,", "4" }
        << QStringList { divideByZero };
    // The running result 10 outlasts the failed division and is what = shows again.
    QTest::newRow("divide-running-result-by-zero")
        << "8 + 2 / 0 =" << QStringList { "8,", "8,", "2,", "10", "0,", "10" }
        << QStringList { divideByZero };

    // Percent turns the pending operation into a multiplication.
    QTest::newRow("percent-of-product")
        << "5 0 * 1 0 % =" << QStringList { "5,", "50,", "50,", "1,", "10,", "0,1", "5" }
        << QStringList();
    // Traced: 50 + 10 % makes the entry 10/100 = 0,1, and = then computes 50 * 0,1 = 5.
    QTest::newRow("percent-replaces-addition")
        << "5 0 + 1 0 % =" << QStringList { "5,", "50,", "50,", "1,", "10,", "0,1", "5" }
        << QStringList();
    // After C, 5 % shows 5/100 = 0,05. Then 2 = gives 0, the product with the cleared first
    // operand 0.
    QTest::newRow("percent-without-first-operand")
        << "C 5 % 2 =" << QStringList { "0,", "5,", "0,05", "2,", "0" } << QStringList();
    // With two operands counted a percent raises the count to 3: operators then compute nothing.
    QTest::newRow("percent-third-operand-stops-computing")
        << "5 + 1 0 % % + 3 = C 1 + 1 ="
        << QStringList { "5,", "5,", "1,", "10,", "0,1", "0,001", "0,001", "3,", "3,", "0,", "1,",
               "1,", "1,", "2" }
        << QStringList();

    // Clearing.
    QTest::newRow("clear-entry-keeps-operation")
        << "8 + 5 CE 2 =" << QStringList { "8,", "8,", "5,", "0,", "2,", "10" } << QStringList();
    QTest::newRow("clear-entry-then-operator")
        << "8 + 5 CE + 2 =" << QStringList { "8,", "8,", "5,", "0,", "0,", "2,", "2" }
        << QStringList();
    // C forgets both the 8 and the +, so = after 2 computes nothing and leaves the entry "2," as
    // typed.
    QTest::newRow("clear-forgets-operation")
        << "8 + 5 C 2 =" << QStringList { "8,", "8,", "5,", "0,", "2,", "2," } << QStringList();

    // Function keys.
    QTest::newRow("pi-then-digit")
        << "pi 5" << QStringList { "3,14159265358979", "35," } << QStringList();
    // A function result stays editable. A digit continues its whole part, as "95," shows in the
    // next row. Here "." sets decimal mode without writing a separator, so the 5 is appended to
    // give "95".
    QTest::newRow("square-then-decimal-digit")
        << "3 x^2 . 5" << QStringList { "3,", "9", "9", "95" } << QStringList();
    QTest::newRow("square-then-digit")
        << "3 x^2 5" << QStringList { "3,", "9", "95," } << QStringList();
    // The leading minus belongs to the typed number, so (-2)^3 gives -8.
    QTest::newRow("cube") << "- 2 x^3" << QStringList { "-0,", "-2,", "-8" } << QStringList();
    QTest::newRow("reciprocal") << "4 1/x" << QStringList { "4,", "0,25" } << QStringList();
    QTest::newRow("function-result-is-operand")
        << "3 x^2 + 1 =" << QStringList { "3,", "9", "9", "1,", "10" } << QStringList();
    // The square of 1E+16 is 1E+32, still shown in the exponent form.
    QTest::newRow("square-exponent-form")
        << big.keys + " x^2" << big.readouts + QStringList { "1E+32" } << QStringList();

    // A typed key never changes a number's exponent: a digit, "." or Backspace onto a shown
    // exponent is refused with the beep; any other key works as ever.
    QTest::newRow("digit-onto-exponent-refused")
        << "1 0 0 0 0 0 0 x^2 x^2 x^2 5"
        << QStringList { "1,", "10,", "100,", "1000,", "10000,", "100000,", "1000000,",
               "1000000000000", "1E+24", "1E+48", "1E+48" }
        << QStringList { "beep" };
    // Each refused key beeps once, so two refused keys give two beeps.
    QTest::newRow("decimal-onto-exponent-refused")
        << big.keys + " . 5" << big.readouts + QStringList { "1E+16", "1E+16" }
        << QStringList { "beep", "beep" };
    // The sum 1E+16 + 1 still shows 1E+16: at fifteen significant digits the added 1 is not
    // visible.
    QTest::newRow("operator-on-exponent-works")
        << big.keys + " + 1 =" << big.readouts + QStringList { "1E+16", "1,", "1E+16" }
        << QStringList();
    QTest::newRow("digit-after-exponent-result-starts-a-number")
        << big.keys + " = 5" << big.readouts + QStringList { "1E+16", "5," } << QStringList();
    // Backspace on an exponent from a function key is not refused. There is no beep, and the
    // readout stays as it was.
    QTest::newRow("bs-onto-function-exponent-does-nothing")
        << big.keys + " bs" << big.readouts + QStringList { "1E+16" } << QStringList();

    // Results that are not finite numbers.
    QTest::newRow("reciprocal-of-zero")
        << "0 1/x" << QStringList { "0,", "0," } << QStringList { divideByZero };
    // A minus alone reads as zero here, so its reciprocal is a division by zero and the "-" stays.
    QTest::newRow("reciprocal-of-sign-alone")
        << "5 + - 1/x" << QStringList { "5,", "5,", "-", "-" } << QStringList { divideByZero };
    // 999^999 is beyond the range of a double. The overflow warning is raised and the readout
    // keeps "999,".
    QTest::newRow("power-overflows")
        << "9 9 9 x^y 9 9 9 ="
        << QStringList { "9,", "99,", "999,", "999,", "9,", "99,", "999,", "999," }
        << QStringList { overflow };
    // 2 - 4 gives -2, and (-2)^0,5 has no real value. The warning is the undefined result, and -2
    // is shown again.
    QTest::newRow("negative-base-fractional-exponent")
        << "2 - 4 = x^y . 5 =" << QStringList { "2,", "2,", "4,", "-2", "-2", "0,", "0,5", "-2" }
        << QStringList { undefinedResult };
    // 0 to the power -1 is reported as an overflow, not as a division by zero, and the readout
    // keeps "0,".
    QTest::newRow("zero-to-negative-power")
        << "0 x^y - 1 =" << QStringList { "0,", "0,", "-", "-1,", "0," }
        << QStringList { overflow };
    // Squaring 1E+256 overflows, so the fifth x^2 warns and leaves 1E+256 on the screen.
    QTest::newRow("square-overflows")
        << big.keys + " x^2 x^2 x^2 x^2 x^2"
        << big.readouts + QStringList { "1E+32", "1E+64", "1E+128", "1E+256", "1E+256" }
        << QStringList { overflow };
    // A number typed with 310 digits reads beyond the range of a double.
    QString hugeKeys = QStringLiteral("1");
    // infinite holds the readout after each of the 310 keys: "1,", then "10,", and so on up to a 1
    // with 309 zeros.
    QStringList infinite = { QStringLiteral("1,") };
    for (int zeros = 1; zeros < 310; ++zeros) {
        hugeKeys += QStringLiteral(" 0");
        infinite << QStringLiteral("1") + QString(zeros, u'0') + u',';
    }
    // The last of those readouts: the text that reads as infinite.
    const QString hugeText = infinite.constLast();
    // A finite result is shown even where an operand was infinite.
    QTest::newRow("divided-by-infinite-operand")
        << "5 / " + hugeKeys + " =" << QStringList { "5,", "5," } + infinite + QStringList { "0" }
        << QStringList();
    // Percent of the infinite entry fails with an overflow and leaves its text shown.
    QTest::newRow("percent-of-infinite-changes-nothing")
        << hugeKeys + " %" << infinite + QStringList { hugeText } << QStringList { overflow };
    // The sum with an infinite operand overflows. The readout then shows the text captured for
    // that operand, not INF.
    QTest::newRow("infinite-operand-sum-shows-captured-text")
        << hugeKeys + " + 1 =" << infinite + QStringList { hugeText, "1,", hugeText }
        << QStringList { overflow };

    // Backspace edits the number being typed and nothing else.
    QTest::newRow("bs-removes-last-decimal-digit")
        << "1 . 2 5 bs" << QStringList { "1,", "1,", "1,2", "1,25", "1,2" } << QStringList();
    // Backspace on the separator only leaves decimal mode, since a whole number shows its
    // separator anyway. The next 5 then joins the whole part, giving "15,".
    QTest::newRow("bs-on-separator-leaves-decimal-mode")
        << "1 . bs 5" << QStringList { "1,", "1,", "1,", "15," } << QStringList();
    // The third Backspace only leaves decimal mode. The fourth removes the 1, which clears the
    // entry to "0,".
    QTest::newRow("bs-down-to-cleared-entry")
        << "1 . 2 5 bs bs bs bs"
        << QStringList { "1,", "1,", "1,2", "1,25", "1,2", "1,", "1,", "0," } << QStringList();
    QTest::newRow("bs-removes-last-integer-digit")
        << "1 2 3 bs" << QStringList { "1,", "12,", "123,", "12," } << QStringList();
    QTest::newRow("bs-keeps-sign")
        << "- 4 5 bs" << QStringList { "-0,", "-4,", "-45,", "-4," } << QStringList();
    QTest::newRow("bs-last-digit-clears-entry")
        << "- 5 bs" << QStringList { "-0,", "-5,", "0," } << QStringList();
    // The first Backspace only undoes the decimal mode that "." set. The second clears the entry,
    // sign included.
    QTest::newRow("bs-sign-and-zero-clear-entry")
        << "- . bs bs" << QStringList { "-0,", "-0,", "-0,", "0," } << QStringList();
    // "95" was typed in decimal mode without a separator. The two Backspaces remove the 5 and then
    // the 9, which clears the entry.
    QTest::newRow("bs-without-separator-in-decimal-mode")
        << "3 x^2 . 5 bs bs" << QStringList { "3,", "9", "9", "95", "9", "0," } << QStringList();
    QTest::newRow("bs-then-digit-goes-on-typing")
        << "1 2 bs 3" << QStringList { "1,", "12,", "1,", "13," } << QStringList();
    // pi then 5 made "35,", so Backspace leaves "3,": only the whole part stays editable.
    QTest::newRow("bs-edits-digits-typed-onto-pi")
        << "pi 5 bs" << QStringList { "3,14159265358979", "35,", "3," } << QStringList();
    QTest::newRow("bs-keeps-pending-operation")
        << "8 + 2 5 bs =" << QStringList { "8,", "8,", "2,", "25,", "2,", "10" } << QStringList();
    // Once the entry is cleared, further Backspaces do nothing, and the next digit starts a new
    // number.
    QTest::newRow("bs-after-cleared-entry-waits-for-digit")
        << "1 2 bs bs bs 3" << QStringList { "1,", "12,", "1,", "0,", "0,", "3," } << QStringList();
    QTest::newRow("bs-at-start-does-nothing") << "bs" << QStringList { "0," } << QStringList();
    QTest::newRow("bs-after-operator-does-nothing")
        << "1 2 + bs" << QStringList { "1,", "12,", "12,", "12," } << QStringList();
    QTest::newRow("bs-after-sign-does-nothing")
        << "5 + - bs" << QStringList { "5,", "5,", "-", "-" } << QStringList();
    QTest::newRow("bs-after-equals-does-nothing")
        << "8 + 2 = bs" << QStringList { "8,", "8,", "2,", "10", "10" } << QStringList();
    QTest::newRow("bs-after-percent-does-nothing")
        << "5 0 % bs" << QStringList { "5,", "50,", "0,5", "0,5" } << QStringList();
    QTest::newRow("bs-after-pi-does-nothing")
        << "pi bs" << QStringList { "3,14159265358979", "3,14159265358979" } << QStringList();
    // The reciprocal of 144 shows as 0,00694444444444444: fifteen significant digits after the
    // leading zeros.
    QTest::newRow("bs-after-function-key-does-nothing")
        << "1 2 x^2 bs 1/x bs"
        << QStringList { "1,", "12,", "144", "144", "0,00694444444444444", "0,00694444444444444" }
        << QStringList();
    // A key that fails still ends the typing.
    QTest::newRow("bs-after-failed-key-does-nothing")
        << hugeKeys + " % bs" << infinite + QStringList { hugeText, hugeText }
        << QStringList { overflow };
}

void TestCalculatorEngine::keys()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, readouts);
    QFETCH(QStringList, messages);
    // LocaleGuard sets the Spanish locale, whose "," separator every expected readout uses.
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    CalculatorEngine engine(services);
    // Each test calls Load before its first key. The readout before any key is "0,".
    engine.Load();
    QCOMPARE(engine.readout(), QStringLiteral("0,"));

    const QStringList keyList = keys.split(u' ', Qt::SkipEmptyParts);
    // One readout is expected per key, so a row whose lists differ in length fails here.
    QCOMPARE(keyList.size(), readouts.size());
    QStringList shown;
    for (const QString &key : keyList) {
        QVERIFY2(pressKeyNamed(engine, key), qPrintable(key));
        shown << engine.readout();
    }
    QCOMPARE(shown, readouts);
    // RecordingServices lists each message and beep the keys caused, in order. They are compared
    // with the row's messages.
    QCOMPARE(services.calls(), messages);
}

void TestCalculatorEngine::errorsLeaveStateAlone_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("failingKey");

    // A sign alone reads as zero, so its reciprocal fails.
    QTest::newRow("reciprocal-of-zero-after-sign") << "-"
                                                   << "1/x";
    // CE after an operator leaves an entry that reads as zero, so its reciprocal is a division by
    // zero.
    QTest::newRow("reciprocal-of-cleared-entry") << "5 + CE"
                                                 << "1/x";
    // 10^7 squared five times is 10^224. The failing sixth square would be 10^448, which
    // overflows.
    QTest::newRow("square-overflow") << "1 0 0 0 0 0 0 0 x^2 x^2 x^2 x^2 x^2"
                                     << "x^2";
    // A number typed with 310 digits: beyond the range of a double.
    QTest::newRow("percent-of-infinite-readout")
        << QStringLiteral("1") + QStringLiteral(" 0").repeated(309) << "%";
}

// A function key or percent that fails changes nothing at all, InputState included.
void TestCalculatorEngine::errorsLeaveStateAlone()
{
    QFETCH(QString, keys);
    QFETCH(QString, failingKey);
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    for (const QString &key : keys.split(u' '))
        pressKeyNamed(engine, key);
    // The setup keys must raise nothing, so the single call counted below is the failing key's own
    // warning.
    QVERIFY(services.takeCalls().isEmpty());
    const QString readout = engine.readout();
    // Taken by value, since the engine's own state is what the failing key could change.
    const CalculatorEngine::State before = engine.state();

    pressKeyNamed(engine, failingKey);
    QCOMPARE(services.calls().size(), 1);
    QCOMPARE(engine.readout(), readout);
    const CalculatorEngine::State &after = engine.state();
    QCOMPARE(after.InputState, before.InputState);
    QCOMPARE(after.OperandCount, before.OperandCount);
    QCOMPARE(after.DecimalMode, before.DecimalMode);
    QCOMPARE(after.PendingOperator, before.PendingOperator);
}

void TestCalculatorEngine::operandCountStopsAtMaximum()
{
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    // 40000 percents is more than the largest qint16, 32767, so the count has to stop at that
    // maximum.
    for (int i = 0; i < 40000; ++i)
        engine.Percent();
    QCOMPARE(engine.state().OperandCount, std::numeric_limits<qint16>::max());
    // An operator at the maximum does not raise the count any further.
    engine.Operator(QStringLiteral("+"));
    QCOMPARE(engine.state().OperandCount, std::numeric_limits<qint16>::max());
    // Cancel brings the count back to zero from the maximum.
    engine.Cancel();
    QCOMPARE(engine.state().OperandCount, qint16(0));
}

void TestCalculatorEngine::operandsSurviveLoadButNotCancel()
{
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    for (const char *key : { "8", "+", "2", "=" })
        pressKeyNamed(engine, QString::fromLatin1(key));
    // A second Load after 8 + 2 = keeps the operands. The first is the result 10, and the second
    // is still the captured text "2,".
    engine.Load();
    QCOMPARE(engine.state().Operand1.toNumber(), 10.0);
    QCOMPARE(engine.state().Operand2.toText(), QStringLiteral("2,"));
    // = leaves a space as the pending operator, and Load keeps it.
    QCOMPARE(engine.state().PendingOperator, QStringLiteral(" "));

    engine.Cancel();
    // Cancel leaves the first operand a Number of value 0, not an Empty one, and the second reads
    // as 0.
    QCOMPARE(engine.state().Operand1.kind(), Operand::Kind::Number);
    QCOMPARE(engine.state().Operand1.toNumber(), 0.0);
    QCOMPARE(engine.state().Operand2.toNumber(), 0.0);
    QCOMPARE(engine.readout(), QStringLiteral("0,"));
}

// The separator is read afresh on every key, so a change of locale shows at the next key.
void TestCalculatorEngine::separatorFollowsLocale()
{
    const LocaleGuard guard(LocaleGuard::english());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    // In the English locale the separator is ".", so the first readout is "0.".
    QCOMPARE(engine.readout(), QStringLiteral("0."));
    for (const char *key : { "1", ".", "5", "+", "1", "=" })
        pressKeyNamed(engine, QString::fromLatin1(key));
    QCOMPARE(engine.readout(), QStringLiteral("2.5"));

    // The default locale changes in the middle of the test. After C, the next digit already shows
    // the Spanish ",".
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    engine.Cancel();
    pressKeyNamed(engine, QStringLiteral("7"));
    QCOMPARE(engine.readout(), QStringLiteral("7,"));
}

// A pasted number is shown as pi is: the next operator takes it as an operand, and the next
// digit goes on editing it, Backspace too, as if it had been typed.
void TestCalculatorEngine::pasteShowsNumberAsPiDoes()
{
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    for (const char *key : { "8", "+" })
        QVERIFY(pressKeyNamed(engine, QString::fromLatin1(key)));
    const CalculatorEngine::State before = engine.state();

    // 1234,5 is pasted after 8 +. It is shown with its decimal, in decimal mode, and the pending
    // addition and operand count are untouched.
    engine.Paste(1234.5);
    QCOMPARE(engine.readout(), QStringLiteral("1234,5"));
    QCOMPARE(engine.state().InputState, CalculatorEngine::InputTag::Nums);
    QCOMPARE(engine.state().OperandCount, before.OperandCount);
    QCOMPARE(engine.state().PendingOperator, before.PendingOperator);
    QVERIFY(engine.state().DecimalMode);
    // Backspace removes the 5 and leaves "1234,", so = then computes 8 + 1234 = 1242.
    pressKeyNamed(engine, QStringLiteral("bs"));
    QCOMPARE(engine.readout(), QStringLiteral("1234,"));
    pressKeyNamed(engine, QStringLiteral("="));
    QCOMPARE(engine.readout(), QStringLiteral("1242"));

    // A pasted whole number is continued by the next digit: 2 then 5 make 25.
    engine.Paste(2);
    pressKeyNamed(engine, QStringLiteral("5"));
    QCOMPARE(engine.readout(), QStringLiteral("25,"));

    // Infinity and NaN are ignored without a word. The readout stays "25," and no warning or beep
    // is recorded.
    engine.Paste(std::numeric_limits<double>::infinity());
    engine.Paste(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(engine.readout(), QStringLiteral("25,"));
    QVERIFY(services.calls().isEmpty());
}

void TestCalculatorEngine::keysAfterPaste_data()
{
    QTest::addColumn<QString>("before"); // keys typed before the paste
    QTest::addColumn<QString>("pasted"); // the clipboard's text; empty for no paste
    QTest::addColumn<QString>("after"); // keys typed after it
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QStringList>("messages");

    // The keys after a paste continue the pasted number as if it had been typed, whatever
    // decimal mode the keys before it left.
    QTest::newRow("whole-after-decimal-typing") << "1 . 5"
                                                << "7"
                                                << "3 . 5"
                                                << "73,5" << QStringList();
    QTest::newRow("whole-after-nothing") << ""
                                         << "7"
                                         << "3 . 5"
                                         << "73,5" << QStringList();
    // A pasted fraction sets decimal mode, even though the keys before it were whole, so the 3
    // gives 7,253.
    QTest::newRow("fraction-after-whole-typing") << "1 2"
                                                 << "7,25"
                                                 << "3"
                                                 << "7,253" << QStringList();
    // The pasted 0,5 is continued by the 1, and 8 + 0,51 gives 8,51.
    QTest::newRow("fraction-after-operator") << "8 +"
                                             << "0,5"
                                             << "1 ="
                                             << "8,51" << QStringList();
    // In Spanish the "." groups digits, so "1.234" reads as 1234 and the 5 makes 12345.
    QTest::newRow("grouped-paste") << ""
                                   << "1.234"
                                   << "5"
                                   << "12345," << QStringList();
    // Backspace takes back a character of it, as of a typed number.
    QTest::newRow("bs-after-fraction-paste") << ""
                                             << "1234,5"
                                             << "bs bs 6"
                                             << "12346," << QStringList();
    // Backspace on a pasted 1234 gives "123" with no separator, unlike a typed whole number.
    QTest::newRow("bs-after-whole-paste") << ""
                                          << "1234"
                                          << "bs"
                                          << "123" << QStringList();
    // Removing the only digit of a pasted -5 clears the entry, sign included.
    QTest::newRow("bs-after-paste-down-to-cleared-entry") << ""
                                                          << "-5"
                                                          << "bs"
                                                          << "0," << QStringList();
    // A pasted number shown with an exponent is not edited: 0,000001 shows 1E-06, and a 5
    // would make it 1E-065.
    QTest::newRow("digit-onto-pasted-exponent-refused")
        << ""
        << "0,000001"
        << "5 bs ."
        << "1E-06" << QStringList { "beep", "beep", "beep" };
    QTest::newRow("operator-after-pasted-exponent-works") << ""
                                                          << "0,000001"
                                                          << "* 2 ="
                                                          << "2E-06" << QStringList();
    // A refused paste changes nothing: the typing goes on.
    QTest::newRow("refused-paste-keeps-typing") << "1 . 5"
                                                << "1 2"
                                                << "3"
                                                << "1,53" << QStringList();
    // The largest double shows digits that read back finite, so 1/x has a result.
    QTest::newRow("largest-typed-then-inverse")
        << "1 0 x^y 3 0 8 = * 1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 = 1/x"
        << ""
        << ""
        << "5,56268464626802E-309" << QStringList();
    // Pasted rather than typed, the largest double gives the same reciprocal as the row before.
    QTest::newRow("largest-pasted-then-inverse") << ""
                                                 << "1.7976931348623157e308"
                                                 << "1/x"
                                                 << "5,56268464626802E-309" << QStringList();
    // Twice the largest double overflows. The readout keeps the pasted number, shown with fifteen
    // digits.
    QTest::newRow("largest-pasted-then-doubled")
        << ""
        << "1.7976931348623157e308"
        << "* 2 ="
        << "1,79769313486231E+308" << QStringList { overflow };
}

void TestCalculatorEngine::keysAfterPaste()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, readout);
    QFETCH(QStringList, messages);
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    for (const QString &key : before.split(u' ', Qt::SkipEmptyParts))
        QVERIFY2(pressKeyNamed(engine, key), qPrintable(key));
    // As the window does: a text that is no number is refused and changes nothing.
    if (const std::optional<double> value = readPastedNumber(pasted))
        engine.Paste(*value);
    // An empty text is refused like any other, so rows with no paste go straight on to these keys.
    for (const QString &key : after.split(u' ', Qt::SkipEmptyParts))
        QVERIFY2(pressKeyNamed(engine, key), qPrintable(key));
    QCOMPARE(engine.readout(), readout);
    QCOMPARE(services.calls(), messages);
}

void TestCalculatorEngine::readoutForCopy_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("copied");

    QTest::newRow("typed-number-loses-separator") << "8"
                                                  << "8";
    QTest::newRow("decimal-stays") << "3 . 5"
                                   << "3,5";
    // A sign alone copies as "-0": the trailing separator of "-0," is dropped.
    QTest::newRow("sign-and-zero") << "-"
                                   << "-0";
    QTest::newRow("result") << "1 / 4 ="
                            << "0,25";
    // 15 * 10^19 gives 1,5E+20, which is copied in the same exponent form as it is shown.
    QTest::newRow("exponent-with-fraction") << "1 5 * 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ="
                                            << "1,5E+20";
    QTest::newRow("exponent") << "1 0 0 0 0 0 0 0 0 x^2"
                              << "1E+16";
}

void TestCalculatorEngine::readoutForCopy()
{
    QFETCH(QString, keys);
    QFETCH(QString, copied);
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    for (const QString &key : keys.split(u' '))
        QVERIFY2(pressKeyNamed(engine, key), qPrintable(key));
    const QString readout = engine.readout();
    QCOMPARE(engine.readoutForCopy(), copied);
    // Copying leaves the shown readout as it was.
    QCOMPARE(engine.readout(), readout);
}

void TestCalculatorEngine::randomKeysNeverShowNonNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

// Long random key runs: no crash, never "INF" or "NAN" shown, only the three warnings and the
// beep, and every readout is a text the engine itself reads back as a number (or the sign
// alone), with nothing after an exponent. Every key
// is drawn as often as any other, which is enough for the power keys to drive numbers past the
// double range: the runs must meet each of the three warnings at least once.
void TestCalculatorEngine::randomKeysNeverShowNonNumbers()
{
    QFETCH(QLocale, locale);
    const LocaleGuard guard(locale);
    // The separator is escaped because a "." in a pattern would match any character.
    const QString separator = QRegularExpression::escape(locale.decimalPoint());
    // Nothing ever follows an exponent: no key edits it.
    const QRegularExpression readoutForm(
        QStringLiteral("^-$|^-?[0-9]*(%1[0-9]*)?(E[+-][0-9]+)?$").arg(separator));
    const QStringList keys = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "*",
        "/", "=", "x^y", "%", "C", "CE", "pi", "x^2", "x^3", "1/x" };
    const QStringList warnings = { divideByZero, overflow, undefinedResult };

    QSet<QString> warningsSeen;
    // The fixed seed makes the 300 runs of 400 keys the same on every machine, so a failure can be
    // replayed from the printed keys.
    QRandomGenerator random(42);
    for (int run = 0; run < 300; ++run) {
        RecordingServices services;
        CalculatorEngine engine(services);
        engine.Load();
        QStringList pressed;
        for (int i = 0; i < 400; ++i) {
            // bounded gives each of the 24 keys the same chance. Backspace is not among them.
            const QString key = keys.at(random.bounded(keys.size()));
            pressed << key;
            pressKeyNamed(engine, key);
            const QString &readout = engine.readout();
            // The pattern alone would let through texts the engine cannot read, so TextToNumber
            // must also give a number.
            if (!readoutForm.match(readout).hasMatch() || std::isnan(TextToNumber(readout)))
                QFAIL(qPrintable(
                    QStringLiteral("readout \"%1\" after %2").arg(readout, pressed.join(u' '))));
        }
        for (const QString &call : services.calls()) {
            if (call == u"beep")
                continue; // a key refused on an exponent
            QVERIFY2(warnings.contains(call), qPrintable(call));
            warningsSeen.insert(call);
        }
    }
    // Every one of the three warnings must have been seen somewhere across all the runs.
    QCOMPARE(warningsSeen.size(), warnings.size());
}

void TestCalculatorEngine::whatReadersAreTold_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("effects"); // after each key: t(yped), r(esult), x (refused)

    QTest::newRow("entry-keys-are-typed") << "1 2 . 5 bs"
                                          << "ttttt";
    QTest::newRow("operators-and-equals-are-results") << "1 2 + 7 = - 3 ="
                                                      << "ttrtrrtr";
    QTest::newRow("function-keys-are-results") << "2 x^2 x^3 1/x pi %"
                                               << "trrrrr";
    QTest::newRow("clearing-is-a-result") << "5 CE 5 C"
                                          << "trtr";
    // A Backspace that clears the entry to "0," still counts as typed, while C and CE count as
    // results.
    QTest::newRow("bs-that-clears-the-entry-is-typed") << "5 bs"
                                                       << "tt";
    QTest::newRow("digit-after-a-result-is-typed") << "3 x^2 5 . 1"
                                                   << "trttt";
    // The digit and "." on the exponent are refused. The Backspace after them does nothing and
    // counts as typed, with no beep, and + is a result again.
    QTest::newRow("keys-refused-on-an-exponent") << "1 0 0 0 0 0 0 0 0 x^2 5 . bs +"
                                                 << "tttttttttrxxtr";
}

// Screen readers echo the keys typed into the entry themselves; results are told to them, and
// so is a refused key.
void TestCalculatorEngine::whatReadersAreTold()
{
    QFETCH(QString, keys);
    QFETCH(QString, effects);
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();
    // Before any key the effect is Typed, so the window would tell readers nothing at start-up.
    QCOMPARE(engine.lastKeyEffect(), CalculatorEngine::KeyEffect::Typed);

    QString seen;
    for (const QString &key : keys.split(u' ')) {
        QVERIFY2(pressKeyNamed(engine, key), qPrintable(key));
        switch (engine.lastKeyEffect()) {
        case CalculatorEngine::KeyEffect::Typed:
            seen += u't';
            break;
        case CalculatorEngine::KeyEffect::Result:
            seen += u'r';
            break;
        case CalculatorEngine::KeyEffect::Refused:
            seen += u'x';
            break;
        }
    }
    QCOMPARE(seen, effects);
    // Each refused key beeps once, so the beeps recorded match the x's in the row.
    QCOMPARE(services.calls().count(QStringLiteral("beep")), effects.count(u'x'));

    // A paste counts as a result, so its number is told to readers.
    engine.Paste(7);
    QCOMPARE(engine.lastKeyEffect(), CalculatorEngine::KeyEffect::Result);
}

QTEST_GUILESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
