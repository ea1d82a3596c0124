// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "alarmlogic.h"
#include "commondialog.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QTimer;
class ValueLabel;

// The alarm clock's window: the time label, the menu bar with "&Formato" and "&Salir", and the
// half-second timer. It passes its events to AlarmLogic; its own work is the font command.
//
// Object names, for tests and accessibility tools: the window is "AlarmForm", the time label
// "lblTime", the timer "Timer1", the commands "mnuFormat" and "mnuExit".
class AlarmWindow : public QMainWindow, private AlarmDisplay
{
    Q_OBJECT

public:
    // With no chooser given, the font command opens the program's own font dialog.
    explicit AlarmWindow(
        Services &services, FontChooser *fontChooser = nullptr, QWidget *parent = nullptr);
    ~AlarmWindow() override;

    const AlarmLogic &logic() const { return m_logic; }

public slots:
    // The half-second timer's tick; public so that tests can tick without waiting.
    void tick();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Return, keypad Enter and Space open the alarm prompt, as a click on the background does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void backgroundClicked();
    // The font command: the time label takes what the chooser returns.
    void chooseFont();
    void exitClicked();

    // AlarmDisplay
    bool isMinimized() const override;
    QString caption() const override;
    void setCaption(const QString &caption) override;
    QString timeLabelText() const override;
    void setTimeLabelText(const QString &text) override;
    void drawAttention() override;
    void endAttention() override;
    void queueStep(std::function<void()> step) override;

    Services &m_services;
    std::unique_ptr<FontChooser> m_ownChooser;
    CommonDialog m_commonDialog;
    AlarmLogic m_logic;
    ValueLabel *m_timeLabel = nullptr;
    QTimer *m_tickTimer = nullptr;
    QAction *m_fontCommand = nullptr;
    QAction *m_exitCommand = nullptr;
    bool m_placed = false;
};
