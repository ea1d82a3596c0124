// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "widgets/valuelabel.h"

// The calculator's readout: a one-line value label ("Resultado" to screen readers) whose text
// never runs over its frame: a text wider than the inside of the frame is cut at the edge it is
// aligned away from, so a right-aligned number keeps its newest digits in view. QLabel itself may
// draw such a text across its frame, depending on the style.
class ReadoutLabel : public ValueLabel
{
    Q_OBJECT

public:
    explicit ReadoutLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
