// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

// A top-level window that screen readers present as a dialog described by its texts: the labels
// given to describeWith(), in that order. Readers present a dialog with its description as it
// gains focus, so the window's texts are heard as it opens. Accessibility::install() gives
// readers that view; on screen it is a plain window.
class DescribedWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DescribedWindow(Qt::WindowFlags flags = Qt::Window);

    // Adds label's text, as it is now, to the description. Readers get the text with each run of
    // white space collapsed (a run of spaces that breaks a line on screen is read as one space),
    // and take the label for the window's own, no longer reading it apart as loose text.
    void describeWith(QLabel *label);

    // The texts of the describing labels that are not hidden, one sentence after another.
    QString description() const;

private:
    QList<QPointer<QLabel>> m_describingLabels;
};
