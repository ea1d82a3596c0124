#include "calculatorkeys.h"

#include "calculatorengine.h"

#include <QHash>

namespace {

using Operation = void (CalculatorEngine::*)();

const QHash<QString, Operation> &plainKeys()
{
    static const QHash<QString, Operation> keys = {
        { QStringLiteral("."), &CalculatorEngine::Decimal },
        { QStringLiteral("%"), &CalculatorEngine::Percent },
        { QStringLiteral("C"), &CalculatorEngine::Cancel },
        { QStringLiteral("CE"), &CalculatorEngine::CancelEntry },
        { QStringLiteral("pi"), &CalculatorEngine::Pi },
        { QStringLiteral("x^2"), &CalculatorEngine::Cuadrado },
        { QStringLiteral("x^3"), &CalculatorEngine::Cubo },
        { QStringLiteral("1/x"), &CalculatorEngine::Inverso },
        { QStringLiteral("bs"), &CalculatorEngine::Retroceso },
    };
    return keys;
}

bool isOperatorCaption(const QString &key)
{
    return key == u"+" || key == u"-" || key == u"*" || key == u"/" || key == u"=" || key == u"x^y";
}

} // namespace

bool pressKey(CalculatorEngine &engine, const QString &key)
{
    if (key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9') {
        engine.Number(key);
        return true;
    }
    if (isOperatorCaption(key)) {
        engine.Operator(key);
        return true;
    }
    const Operation operation = plainKeys().value(key);
    if (!operation)
        return false;
    (engine.*operation)();
    return true;
}

QString keyForKeyboard(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return QString(QChar(u'0' + (qtKey - Qt::Key_0)));
    switch (qtKey) {
    // Both separators mean the decimal point, whatever the locale writes.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return QStringLiteral(".");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_Asterisk:
    case Qt::Key_X:
        return QStringLiteral("*");
    case Qt::Key_Slash:
        return QStringLiteral("/");
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal:
        return QStringLiteral("=");
    case Qt::Key_Percent:
        return QStringLiteral("%");
    // A Spanish layout has ^ only as a dead key, which arrives on its own outside text fields.
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
        return QStringLiteral("x^y");
    case Qt::Key_Q:
        return QStringLiteral("x^2");
    case Qt::Key_R:
        return QStringLiteral("1/x");
    case Qt::Key_P:
        return QStringLiteral("pi");
    case Qt::Key_Escape:
        return QStringLiteral("C");
    case Qt::Key_Delete:
        return QStringLiteral("CE");
    case Qt::Key_Backspace:
        return QStringLiteral("bs");
    default:
        return QString();
    }
}
