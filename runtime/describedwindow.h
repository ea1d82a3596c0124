#pragma once

#include <QWidget>

// A top-level window that screen readers present as a dialog described by its texts: the labels
// it holds itself, in their order, each with its runs of white space collapsed (a run of spaces
// that breaks a line on screen is read as one space). Readers read a dialog's texts when it
// gains focus, so the window's texts are heard as it opens. Accessibility::install() gives
// readers that view; on screen it is a plain window.
class DescribedWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DescribedWindow(Qt::WindowFlags flags = Qt::Window);

    QString description() const;
};
