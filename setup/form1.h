#pragma once

#include "wizardpage.h"

// The welcome page.
class Form1 : public WizardPage
{
    Q_OBJECT

public:
    explicit Form1(Wizard &wizard);
};
