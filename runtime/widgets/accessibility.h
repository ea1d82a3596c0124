// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

// What screen readers are told about the family's windows, beyond what Qt tells them itself.
// Qt's bridge to the desktop's accessibility bus (AT-SPI on Linux) loads only while that bus is
// up. install() adds a factory that Qt consults when it first makes a widget's accessible
// interface, keyed on the widget's class; the rest is done by those interfaces, when a reader
// asks.
//
// Once installed:
// - A top-level plain QWidget is a window (a frame), named by its caption; Qt alone would call it
//   an unnamed pane ("filler").
// - A ValueLabel is a value under its name: readers get the name ("Resultado"), and the value as
//   the label's description and as its text.
// - A PressableArea is a button whose press action emits its pressed() once the reader's call has
//   returned (the handler may open a modal box, and the reader must not wait for it), described
//   by the value label it was given.
// - A DescribedWindow is a dialog described by its texts.
// - A ResultAnnouncer is a notification, named by its value label and described by the value
//   (or unnamed and described by a refusal), that shows to readers at each announcement. Its
//   parent is the label, which does not list it among its children: it is heard, not browsed.
namespace Accessibility {

// Once per program, after QApplication is made.
void install();

} // namespace Accessibility
