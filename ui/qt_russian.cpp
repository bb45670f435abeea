#include "qt_russian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void LoadQtRussian()
{
    // The translator is the application's child: it goes when Run tears the
    // application down, and a new one needs its own.
    const char name[] = "qtbase_ru";
    if (!qApp || qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(name);
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
