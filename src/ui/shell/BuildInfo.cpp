#include "ui/shell/BuildInfo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace tcezq {

QString buildInfo()
{
    return QStringLiteral(TCEZQ_VERSION);
}

namespace {

// The locale's long time format without its time-zone part: the caption shows the
// wall-clock time of the file, as "hh:mm:ss" would on the desktop.
QString longTimeWithoutZone(const QLocale& locale, const QTime& time)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return locale.toString(time, format.trimmed());
}

} // namespace

QString mainCaption(const QString& programFile)
{
    const QFileInfo info(programFile);
    if (programFile.isEmpty() || !info.exists())
        return QStringLiteral("FrmPrincipaltcezq");
    // The program's locale: pt_BR from start-up on (dd/MM/yyyy HH:mm:ss).
    const QLocale locale;
    const QDateTime modified = info.lastModified();
    return QStringLiteral("QUBA 8.0 - MODULO TCE - ZQ - Atualizado dia ")
        + locale.toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + longTimeWithoutZone(locale, modified.time())
        + QStringLiteral(" - Versão: ") + buildInfo();
}

QString applicationTitle()
{
    return QStringLiteral("TCE/ZQ (Vrs: ") + buildInfo() + QLatin1Char(')');
}

} // namespace tcezq
