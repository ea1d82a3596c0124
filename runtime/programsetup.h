#pragma once

#include <QString>

// What every program of the family sets up once QApplication stands and before its first window:
// the program's icon (from its PNG artwork "<iconStem>-<size>.png"), which boxes that open with
// no window to belong to bear too, the large icon sizes handed over after each window's first
// frame, Qt's own texts in Spanish at the first context menu, the fall-back fonts and what
// screen readers are told.
void setUpProgram(const QString &iconStem);
