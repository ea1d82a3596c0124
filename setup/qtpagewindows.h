// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "wizard.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

// The pages as real windows. Each is created when shown and deletes itself when closed.
class QtPageWindows : public PageWindows
{
public:
    // onFinish runs when no page is left open: by default it ends the event loop.
    explicit QtPageWindows(std::function<void()> onFinish = nullptr);
    ~QtPageWindows() override;
    QtPageWindows(const QtPageWindows &) = delete;
    QtPageWindows &operator=(const QtPageWindows &) = delete;

    void showPage(Page page, Wizard &wizard) override;
    void closePage(Page page) override;
    void finish() override;

private:
    std::array<QPointer<QWidget>, 3> m_pages;
    std::function<void()> m_onFinish;
};
