// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "wizardpage.h"

// The welcome page.
class WelcomePage : public WizardPage
{
    Q_OBJECT

public:
    explicit WelcomePage(Wizard &wizard);
};
