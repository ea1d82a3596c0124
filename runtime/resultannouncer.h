#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class ValueLabel;

// Makes screen readers speak each new value of a value label, such as the calculator's readout
// after "=". Orca speaks a change only where it happens on the focused object, so the value
// ("Resultado: 3") is added to the description of the widget that has the focus in the label's
// window ("Cifra 1 (tecla 1). Resultado: 3"); that widget gets its own description back once the
// focus has left it. Nothing shows on screen. Made as a child of the label.
class ResultAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(ValueLabel *label);
    ~ResultAnnouncer() override;

private:
    void announce(const QString &value);
    void focusChanged(QWidget *old);
    void restore(QWidget *widget, const QString &description);

    ValueLabel *m_label;
    QPointer<QWidget> m_speaker; // the widget whose description carries the value
    QString m_ownDescription; // the speaker's description before the value was added
};
