#pragma once

#include "wizardpage.h"

// The licence agreement page: shown once the user agreed.
class Form2 : public WizardPage
{
    Q_OBJECT

public:
    explicit Form2(Wizard &wizard);
};
