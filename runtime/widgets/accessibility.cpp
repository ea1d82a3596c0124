// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "accessibility.h"

#include "widgets/describedwindow.h"
#include "widgets/pressablearea.h"
#include "widgets/resultannouncer.h"
#include "widgets/valuelabel.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>

namespace {

// A pressable area is a button with a press action, described by the value it shows.
class PressableAccessible : public QAccessibleWidget
{
public:
    explicit PressableAccessible(PressableArea *area)
        : QAccessibleWidget(area, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        const ValueLabel *label = area()->describingLabel();
        // Nothing before the label shows its first value.
        if (type == QAccessible::Description && label && !label->value().isEmpty()
            && area()->accessibleDescription().isEmpty())
            return label->accessibleName() + u' ' + label->value();
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Queued: the reader's call returns before the handler opens its modal box.
        QMetaObject::invokeMethod(area(), &PressableArea::pressed, Qt::QueuedConnection);
    }

private:
    PressableArea *area() const { return static_cast<PressableArea *>(widget()); }
};

// A value label: the name says what the value is, the description and the text are the value
// itself. A reader presenting the label says the name and then the description ("Resultado,
// 10"); one reviewing the window's text reads the text.
//
// The text is a single line, placed as the label's alignment places it, so that a reader can
// show where each character is.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ValueLabelAccessible(ValueLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return value();
        return QAccessibleWidget::text(type);
    }

    // Read only: no selection, and no caret to move.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void scrollToSubstring(int, int) override { }

    QString text(int startOffset, int endOffset) const override
    {
        return value().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(value().size()); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset)
        return {};
    }

    QRect characterRect(int offset) const override
    {
        const QString shown = value();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QRect line = textLine();
        const int left = line.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(
            left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = label()->mapFromGlobal(point);
        const QRect line = textLine();
        if (!line.contains(local))
            return -1;
        const QString shown = value();
        const QFontMetrics metrics(label()->font());
        for (int offset = 0; offset < shown.size(); ++offset) {
            if (local.x() < line.left() + metrics.horizontalAdvance(shown.left(offset + 1)))
                return offset;
        }
        return -1;
    }

private:
    ValueLabel *label() const { return static_cast<ValueLabel *>(widget()); }
    QString value() const { return label()->value(); }

    // Where the label draws its line of text, in its own coordinates.
    QRect textLine() const
    {
        const QFontMetrics metrics(label()->font());
        const QRect contents = label()->contentsRect().adjusted(
            label()->margin(), label()->margin(), -label()->margin(), -label()->margin());
        const QSize size(metrics.horizontalAdvance(value()), metrics.height());
        return QStyle::alignedRect(label()->layoutDirection(),
            QStyle::visualAlignment(label()->layoutDirection(), label()->alignment()), size,
            contents);
    }
};

// A plain widget is a pane, or a window while it is a top-level one. Asked each time: a widget
// made without a parent and put into a window later may have had its interface made before.
class PlainWidgetAccessible : public QAccessibleWidget
{
public:
    explicit PlainWidgetAccessible(QWidget *widget)
        : QAccessibleWidget(widget)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

// A window presented as a dialog, described by its texts.
class DescribedWindowAccessible : public QAccessibleWidget
{
public:
    explicit DescribedWindowAccessible(DescribedWindow *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<DescribedWindow *>(widget())->description();
        return QAccessibleWidget::text(type);
    }
};

// What a key did as readers hear it, wherever the focus is: a notification that shows, named by
// the label (none for a refused key), described by the value or the refusal, placed on the
// label.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(ResultAnnouncer *announcer)
        : QAccessibleObject(announcer)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return announcer()->name();
        case QAccessible::Description:
            return announcer()->text();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->label())->rect();
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->label());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    ResultAnnouncer *announcer() const { return static_cast<ResultAnnouncer *>(object()); }
};

// Keyed on the class names, as Qt asks from the object's own class up to its bases: each of the
// family's kinds states what readers get, whatever the order its name and text were given in.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("ResultAnnouncer"))
        return new AnnouncementAccessible(static_cast<ResultAnnouncer *>(object));
    if (!object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ValueLabel"))
        return new ValueLabelAccessible(static_cast<ValueLabel *>(object));
    if (className == QLatin1String("PressableArea"))
        return new PressableAccessible(static_cast<PressableArea *>(object));
    if (className == QLatin1String("DescribedWindow"))
        return new DescribedWindowAccessible(static_cast<DescribedWindow *>(object));
    // A plain QWidget, or a class of ours made on it: Qt asks for QWidget only once the kinds it
    // knows better (dialogs, main windows, buttons) and ours above have not answered.
    if (className == QLatin1String("QWidget"))
        return new PlainWidgetAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace Accessibility
