#pragma once

// Qt's own texts (the context menus of text fields and scroll bars, and every other text Qt's
// widgets bring with them) in Spanish, whatever the desktop's language, from Qt's own Spanish
// translations (qtbase_es). Call once, after QApplication is made. Where the translations are
// not installed, Qt's texts stay as they are.
void installQtTranslations();
