#pragma once

#include <QLabel>

// A one-line label whose text never runs over its frame: a text wider than the inside of the
// frame is cut at the edge it is aligned away from, so a right-aligned number keeps its newest
// digits in view. QLabel itself draws such a text across its frame.
class ReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
