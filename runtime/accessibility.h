#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// What screen readers are told about the family's windows, beyond what Qt tells them itself.
// Qt's bridge to the desktop's accessibility bus (AT-SPI on Linux) loads only while that bus is
// up. install() adds a factory that Qt consults when it first makes a widget's accessible
// interface; the rest is done by those interfaces, when a reader asks.
//
// Once installed:
// - A top-level plain QWidget is a window (a frame), named by its caption; Qt alone would call it
//   an unnamed pane ("filler").
// - A label given an accessible name of its own is a value under that name: readers get the name
//   ("Resultado"), and the text shown as the label's description and as its text. Qt makes the
//   interface at the label's first text or name, so name it before giving it a text.
// - An area made pressable below is a button whose press action runs the area's click handler.
namespace Accessibility {

// Once per program, after QApplication is made.
void install();

// Shows text in a named value label, and tells screen readers that its value changed.
void setValueText(QLabel *label, const QString &text);

// Exposes an area that reacts to a click as a button named name. Its press action runs press,
// the handler a click runs, once the reader's call has returned: the handler may open a modal
// box, and the reader must not wait for the box to close.
void makePressable(QWidget *area, const QString &name, std::function<void()> press);

} // namespace Accessibility
