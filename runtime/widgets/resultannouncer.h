#pragma once

#include <QObject>
#include <QString>

class ValueLabel;

// Makes screen readers speak each new value of a value label, such as the calculator's readout
// after "=", wherever the focus is. Readers follow the focused object and say nothing of a label
// that changes beside it; what they do speak as it comes, whatever has the focus, is a
// notification. So each new value is shown to them as a notification named by the label
// ("Resultado") and described by the value; nothing shows on screen. Made as a child of the label;
// Accessibility::install() gives readers the notification.
class ResultAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(ValueLabel *label);

    ValueLabel *label() const { return m_label; }
    // The value last announced.
    QString value() const { return m_value; }

private:
    void announce(const QString &value);

    ValueLabel *m_label;
    QString m_value;
};
