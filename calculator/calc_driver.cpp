// calc-driver: replays calculator keys read from standard input and prints, for each key, the
// message boxes it showed and then the readout text.
#include "calculatorengine.h"
#include "driverarguments.h"
#include "recordingservices.h"

#include <QLocale>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

using Key = std::function<void(CalculatorEngine &, const QString &)>;

// The table is built once, on the first call, and maps each key name to its engine call; digits
// and operators pass the key text on as the caption, so "x^y" reaches Operator exactly as typed.
const std::map<QString, Key> &keys()
{
    static const std::map<QString, Key> table = [] {
        std::map<QString, Key> t;
        for (char digit = '0'; digit <= '9'; ++digit)
            t[QString(QLatin1Char(digit))]
                = [](CalculatorEngine &e, const QString &k) { e.Number(k); };
        for (const char *op : { "+", "-", "*", "/", "=", "x^y" })
            t[QString::fromLatin1(op)]
                = [](CalculatorEngine &e, const QString &k) { e.Operator(k); };
        t[QStringLiteral(".")] = [](CalculatorEngine &e, const QString &) { e.Decimal(); };
        t[QStringLiteral("%")] = [](CalculatorEngine &e, const QString &) { e.Percent(); };
        t[QStringLiteral("C")] = [](CalculatorEngine &e, const QString &) { e.Cancel(); };
        t[QStringLiteral("CE")] = [](CalculatorEngine &e, const QString &) { e.CancelEntry(); };
        t[QStringLiteral("pi")] = [](CalculatorEngine &e, const QString &) { e.Pi(); };
        t[QStringLiteral("x^2")] = [](CalculatorEngine &e, const QString &) { e.Cuadrado(); };
        t[QStringLiteral("x^3")] = [](CalculatorEngine &e, const QString &) { e.Cubo(); };
        t[QStringLiteral("1/x")] = [](CalculatorEngine &e, const QString &) { e.Inverso(); };
        return t;
    }();
    return table;
}

// Exit status 2 serves both refused arguments and an unknown key.
int usage(QTextStream &err)
{
    err << "usage: calc-driver [--locale NAME] < keys\n"
           "keys: 0-9 . + - * / = x^y % C CE x^2 x^3 1/x pi, separated by white space\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!applyDriverArguments(argc, argv))
        return usage(err);

    RecordingServices services;
    CalculatorEngine engine(services);
    // Load puts the state at its start before the first key: no operands counted, and a space as
    // the pending operator.
    engine.Load();

    QTextStream in(stdin);
    QString key;
    // The comma operator reads one word and then tests it: at the end of input nothing is read,
    // key stays empty and the loop ends, which is why key is cleared after each key, else the last
    // word would be replayed forever.
    while (!(in >> key, key.isEmpty())) {
        const auto found = keys().find(key);
        if (found == keys().end()) {
            // Readouts already written go out before the error, so they come first when both
            // streams share a terminal.
            out.flush();
            err << "calc-driver: unknown key \"" << key << "\"\n";
            return usage(err);
        }
        found->second(engine, key);
        for (const QString &call : services.takeCalls())
            out << call << '\n';
        out << engine.readout() << '\n';
        key.clear();
    }
    return 0;
}
