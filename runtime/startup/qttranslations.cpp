// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "qttranslations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Beside the program first, where a Windows package puts them, then where Qt keeps its own.
void loadQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_es");
    if (translator->load(
            name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))
        || translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Loads the translations as the first context menu is asked for, before the widget that is
// asked makes its menu, then steps aside.
class FirstContextMenu : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu && !m_loaded) {
            m_loaded = true;
            loadQtTranslations();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    bool m_loaded = false;
};

} // namespace

void installQtTranslations()
{
    QCoreApplication::instance()->installEventFilter(
        new FirstContextMenu(QCoreApplication::instance()));
}
