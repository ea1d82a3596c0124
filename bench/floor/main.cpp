// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// A bare Qt Widgets window, a label and 24 buttons, with nothing else: what any program built on
// the same toolkit cannot undercut. With --tick the label shows the time, refreshed by a 500 ms
// timer like a clock's, for the idle cost of a minimal clock.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool tick = argc > 1 && std::strcmp(argv[1], "--tick") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    auto *grid = new QGridLayout(&window);
    auto *label = new QLabel(QStringLiteral("0"), &window);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, 0, 0, 1, 6);
    for (int i = 0; i < 24; ++i)
        grid->addWidget(new QPushButton(QString::number(i), &window), 1 + i / 6, i % 6);

    QTimer timer;
    if (tick) {
        // setText returns early when the text is unchanged, so this repaints once a second.
        QObject::connect(&timer, &QTimer::timeout, label,
            [label] { label->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
        timer.start(500);
    }
    window.show();
    return app.exec();
}
