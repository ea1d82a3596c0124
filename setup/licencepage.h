// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "wizardpage.h"

// The licence agreement page: shown once the user agreed.
class LicencePage : public WizardPage
{
    Q_OBJECT

public:
    explicit LicencePage(Wizard &wizard);
};
