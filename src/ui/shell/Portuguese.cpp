/*
 * Sets pt_BR as the default locale, then finds Qt's Brazilian Portuguese catalogue in Qt's
 * translations folder and installs it into the application.
 */
#include "ui/shell/Portuguese.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tcezq {

namespace {

QLocale brazil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

QString portugueseTranslationsFile()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase holds the widgets' texts; qt_pt_BR is the catalogue that includes it.
    for (const char* name : {"qtbase_pt_BR.qm", "qt_pt_BR.qm"}) {
        const QFileInfo file(folder + QLatin1Char('/') + QLatin1String(name));
        if (file.isFile())
            return file.filePath();
    }
    return QString();
}

bool usePortuguese(QCoreApplication& app)
{
    // The locale is set first, so dates and numbers are Brazilian even when no catalogue is found.
    QLocale::setDefault(brazil());
    const QString file = portugueseTranslationsFile();
    if (file.isEmpty())
        return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        // A catalogue that fails to load is freed instead of being installed empty.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tcezq
