// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

// Qt's own texts in Spanish, whatever the desktop's language, from Qt's own Spanish translations
// (qtbase_es): from translations/ beside the program where a Windows package puts them, else
// from where Qt keeps its own. In these programs Qt's texts show only in the menus its widgets
// open on a right click or the menu key (text fields, scroll bars: Deshacer, Copiar, Pegar...),
// so the catalogue is loaded just before the first such menu opens rather than at start. Call
// once, after QApplication is made. Where the translations are not installed, Qt's texts stay as
// they are.
void installQtTranslations();
