/*
 * Builds the padded text and number fields of fixed-layout lines, and the line-count and size
 * columns of a written file; only countLines touches the disk.
 */
#include "generation/FieldRoutines.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>

namespace tcezq {

QString spaces(int x)
{
    return x > 0 ? QString(x, QLatin1Char(' ')) : QString();
}

QString zeroFilled(int x, const QString& value)
{
    return x > 0 ? QString(x, QLatin1Char('0')) + value : value;
}

// For example, fitText("A\r\nB", 5) gives "A B  ": the CR LF pair becomes one blank before
// padding, and a field already wider than width gets no blanks.
QString fitText(const QString& field, int width)
{
    QString value = field;
    value.remove(QStringLiteral("#$D#$A"));
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return value + spaces(width - int(value.size()));
}

// Worked examples: "1.234,56" at width 8 gives digits "123456" and "00123456"; "-12,50" at width 6
// gives "-1250", one zero missing, so "-01250". The minus counts towards width.
QString fitNumber(const QString& field, int width)
{
    QString digits = field;
    digits.remove(QLatin1Char('.'));
    digits.remove(QLatin1Char(','));
    const int missing = width - int(digits.size());
    if (missing <= 0)
        return digits;
    if (digits.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + QString(missing, QLatin1Char('0')) + digits.mid(1);
    return QString(missing, QLatin1Char('0')) + digits;
}

bool isAlphanumeric(const QString& x)
{
    qsizetype begin = 0;
    qsizetype end = x.size();
    while (begin < end && x.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && x.at(end - 1) == QLatin1Char(' '))
        --end;
    // The trimmed length is checked from the start of the untrimmed text, so a
    // leading blank is itself an invalid character.
    const qsizetype length = end - begin;
    // Example: " AB" trims to begin 1, end 3 and length 2, but the loop reads x[0], a blank, so
    // the result is true; "AB  " reads 'A' and 'B' and gives false.
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = x.at(i).unicode();
        const bool asciiAlnum = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
                                || (c >= u'a' && c <= u'z');
        if (!asciiAlnum)
            return true;
    }
    return false;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

qint64 countLines(const QString& fileName)
{
    QFile file(fileName);
    const auto failure = [&] {
        return AppError(QStringLiteral("Não foi possível ler o arquivo %1.")
                            .arg(QDir::toNativeSeparators(fileName)));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw failure();
    qint64 lines = 0;
    // Only LF is counted as a line end, so a CR LF pair counts once and a lone CR counts as an
    // ordinary character.
    bool openLine = false; // characters read since the last line end
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            throw failure();
        if (n == 0)
            break;
        for (qint64 i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                ++lines;
                openLine = false;
            } else {
                openLine = true;
            }
        }
    }
    if (openLine)
        ++lines;
    // Example: "H\nA\nB" counts two LFs and then the open last line, three lines in all, and
    // returns 2. An empty file returns 0.
    return lines > 0 ? lines - 1 : 0;
}

QString sizeInKb(qint64 bytes)
{
    if (bytes < 0)
        bytes = 0;
    qint64 kb = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // Rounds half to even: 1536 bytes is 1 Kb plus 512, and 1 is odd, so "2 Kb"; 2560 stays "2
    // Kb"; 1537 has 513 over, so "2 Kb".
    if (rest > 512 || (rest == 512 && kb % 2 == 1))
        ++kb;
    return QString::number(kb) + QStringLiteral(" Kb");
}

} // namespace tcezq
