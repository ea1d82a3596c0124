// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "wizardpage.h"

// The copy page: starts the copier.
class CopyPage : public WizardPage
{
    Q_OBJECT

public:
    explicit CopyPage(Wizard &wizard);
};
