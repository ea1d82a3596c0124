#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace {

// Marks an area as pressable and keeps its click handler; a child of the area, so it lives as
// long as the area does.
class PressHandler : public QObject
{
public:
    PressHandler(QWidget *area, std::function<void()> press)
        : QObject(area)
        , m_press(std::move(press))
    {
    }

    const std::function<void()> &press() const { return m_press; }

private:
    std::function<void()> m_press;
};

PressHandler *pressHandlerOf(QWidget *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *handler = dynamic_cast<PressHandler *>(child))
            return handler;
    }
    return nullptr;
}

// A plain area that reacts to a click, as a button with a press action.
class PressableAccessible : public QAccessibleWidget
{
public:
    explicit PressableAccessible(QWidget *area)
        : QAccessibleWidget(area, QAccessible::Button)
    {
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
        if (PressHandler *handler = pressHandlerOf(widget()))
            QMetaObject::invokeMethod(widget(), handler->press(), Qt::QueuedConnection);
    }
};

// A label with a name of its own shows a value: the name says what the value is, the description
// and the text are the value itself. A reader presenting the label says the name and then the
// description ("Resultado, 10"); one reviewing the window's text reads the text.
//
// The text is a single line, placed as the label's alignment places it, so that a reader can
// show where each character is.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ValueLabelAccessible(QLabel *label)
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
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString value() const { return label()->text(); }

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

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QLabel")) {
        if (widget->accessibleName().isEmpty())
            return nullptr;
        return new ValueLabelAccessible(static_cast<QLabel *>(widget));
    }
    // Qt asks once per class, from the widget's own up to its bases, so by the time it asks for
    // QWidget the kinds it knows better (dialogs, main windows, buttons) have been answered.
    if (className == QLatin1String("QWidget")) {
        if (pressHandlerOf(widget))
            return new PressableAccessible(widget);
        return new PlainWidgetAccessible(widget);
    }
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    QAccessible::installFactory(interfaceFor);
}

void setValueText(QLabel *label, const QString &text)
{
    const QString previous = label->text();
    if (text == previous)
        return;
    label->setText(text);
    // The events are made only for a listening reader: the clock's label changes every second.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent descriptionChanged(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
    QAccessibleTextUpdateEvent textChanged(label, 0, previous, text);
    QAccessible::updateAccessibility(&textChanged);
}

void makePressable(QWidget *area, const QString &name, std::function<void()> press)
{
    // The handler first: naming the area may already make its interface.
    new PressHandler(area, std::move(press));
    area->setAccessibleName(name);
}

} // namespace Accessibility
