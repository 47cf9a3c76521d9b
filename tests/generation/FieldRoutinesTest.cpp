/*
 * Table-driven tests pin down the helpers that build fixed-width fields and read generated files.
 * fitText and fitNumber pad to a width but never cut. zeroFilled and spaces build fillers,
 * isAlphanumeric flags characters outside ASCII letters and digits, and isLeapYear and sizeInKb
 * handle dates and sizes. countLines reads a real file from disk. Each table row carries a name
 * that SCOPED_TRACE attaches to any failure, so a broken row does not hide the others, and the
 * countLines tests share a fixture that writes every case to its own file in a temporary folder.
 */
#include "generation/FieldRoutines.h"

#include "QtPrinters.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// One row of the padding tables: campo is the input text, tamanho is passed as the width to
// fitText and fitNumber and as the count to zeroFilled, and expected is the exact result; name
// only labels the trace.
struct PadCase {
    const char* name;
    QString campo;
    int tamanho;
    QString expected;
};

TEST(fitText, PadsOnTheRightAndNeverCuts)
{
    // The width is a floor, not a limit: shorter values get blanks on the right, longer ones come
    // back unchanged, and a width of zero or below returns the input as it is. Accented letters
    // count as one character each, so AÇO at width 5 gains two blanks.
    const PadCase cases[] = {
        {"shorter value gets blanks", "ABC", 5, "ABC  "},
        {"longer value comes back whole", "ABCDEF", 5, "ABCDEF"},
        {"value exactly as wide", "ABCDE", 5, "ABCDE"},
        {"empty value is all blanks", "", 3, "   "},
        {"zero width leaves the value", "ABC", 0, "ABC"},
        {"negative width leaves the value", "ABC", -4, "ABC"},
        {"accented letters count one each", QString::fromUtf8("AÇO"), 5, QString::fromUtf8("AÇO  ")},
        {"inner and trailing blanks are kept", "A B ", 6, "A B   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitText(c.campo, c.tamanho), c.expected);
    }
}

TEST(fitText, RemovesTheLiteralMarkerBeforePaddingSoTheWidthHolds)
{
    // The six-character sequence #$D#$A is dropped wherever it appears before the width is
    // applied, so AB#$D#$ACD becomes ABCD and then gets four blanks to reach 8. A partial #$D# is
    // left alone, and removal still happens when the rest is already past the width.
    const PadCase cases[] = {
        {"marker inside the value", "AB#$D#$ACD", 8, "ABCD    "},
        {"marker repeated", "#$D#$AX#$D#$A#$D#$A", 3, "X  "},
        {"marker in a value longer than the width", "ABCDEF#$D#$AGH", 5, "ABCDEFGH"},
        {"only part of the marker stays", "A#$D#B", 7, "A#$D#B "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitText(c.campo, c.tamanho), c.expected);
    }
}

TEST(fitText, LineBreaksBecomeOneBlankSoTheLineIsNotSplit)
{
    // Each CR and each LF becomes one blank, except a CR directly followed by LF, which together
    // become one; LF then CR is two breaks and so two blanks. Padding comes after, so RUA A CENTRO
    // is 12 characters and gets three blanks to reach 15.
    const PadCase cases[] = {
        {"CR LF pair", "RUA A\r\nCENTRO", 15, "RUA A CENTRO   "},
        {"lone LF", "A\nB", 4, "A B "},
        {"lone CR", "A\rB", 3, "A B"},
        {"LF CR is two breaks", "A\n\rB", 4, "A  B"},
        {"trailing break", "AB\r\n", 4, "AB  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString result = fitText(c.campo, c.tamanho);
        EXPECT_EQ(result, c.expected);
        // Checked apart from the exact text: no line-end character may survive, so the field
        // cannot split its record line in two.
        EXPECT_FALSE(result.contains(QLatin1Char('\r')) || result.contains(QLatin1Char('\n')));
    }
}

TEST(fitNumber, RemovesSeparatorsAndFillsWithZerosAfterTheSign)
{
    // Commas and points are both removed before zero filling, so either decimal separator works
    // and the decimals stay as digits. Zeros go after a leading minus: -5,50 becomes -550, four
    // characters, so ten zeros follow the sign to reach 14. A result longer than the width is
    // never cut, so 1.234.567,89 at 5 keeps all nine digits.
    const PadCase cases[] = {
        {"amount 1234,56 at 14", "1234,56", 14, "00000000123456"},
        {"zero amount at 14", "0,00", 14, "00000000000000"},
        {"negative amount keeps the sign first", "-5,50", 14, "-0000000000550"},
        {"13 digits at 14", "12345678901,23", 14, "01234567890123"},
        {"point as decimal separator", "12345678901.23", 14, "01234567890123"},
        {"digit string as long as the width", "12345678901234", 14, "12345678901234"},
        {"separators removed even when too long", "1.234.567,89", 5, "123456789"},
        {"exactly the width after removing separators", "123.456.789,01", 11, "12345678901"},
        {"code at width 2", "1", 2, "01"},
        {"source at width 3", "", 3, "000"},
        {"line number at width 10", "2", 10, "0000000002"},
        {"negative exactly as wide", "-123", 4, "-123"},
        {"negative with grouping", "-1.234,50", 14, "-0000000123450"},
        {"zero width", "12,34", 0, "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitNumber(c.campo, c.tamanho), c.expected);
    }
}

TEST(Zero, PutsCountZerosBeforeTheTextAndNeverCuts)
{
    // zeroFilled takes the count first and the text second, and the count is how many zeros are
    // prepended rather than a target width, so 123456 with count 1 grows to seven characters.
    const PadCase cases[] = {
        {"negative count leaves the text", "7", -2, "7"},
        {"zero count leaves the text", "7", 0, "7"},
        {"three zeros", "7", 3, "0007"},
        {"zeros before an empty text", "", 2, "00"},
        {"does not cut a long text", "123456", 1, "0123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zeroFilled(c.tamanho, c.campo), c.expected);
    }
}

TEST(spaces, GivesThatManyBlanks)
{
    EXPECT_EQ(spaces(3), QStringLiteral("   "));
    EXPECT_EQ(spaces(1), QStringLiteral(" "));
    // Zero and negative counts give an empty QString instead of failing.
    EXPECT_EQ(spaces(0), QString());
    EXPECT_EQ(spaces(-5), QString());
    // 255 is checked both by length and by counting blanks, so every character must be a plain
    // space.
    EXPECT_EQ(spaces(255).size(), 255);
    EXPECT_EQ(spaces(255).count(QLatin1Char(' ')), 255);
}

TEST(VerifAlfaNum, TrueForAnyCharacterThatIsNotAnAsciiLetterOrDigit)
{
    struct Case {
        const char* name;
        QString x;
        bool expected;
    };
    // The result is true as soon as any character is outside A-Z, a-z and 0-9, leading and inner
    // blanks included, but trailing blanks are ignored: AB with a trailing blank and a padded
    // invoice number are false, while AB with a leading blank is true. Empty and all-blank text
    // are false, and a tab is not treated as a blank.
    const Case cases[] = {
        {"leading blank", " AB", true},
        {"trailing blank", "AB ", false},
        {"accented letter", QString::fromUtf8("AÇO"), true},
        {"empty", "", false},
        {"all blanks", "    ", false},
        {"letters and digits", "NF123abc", false},
        {"every letter of the alphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         false},
        {"blank inside", "AB CD", true},
        {"punctuation", "12.3", true},
        {"hyphen", "AB-1", true},
        {"padded invoice number", "123         ", false},
        {"two leading blanks on a short text", "  A", true},
        {"tab is not a blank", "AB\t", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAlphanumeric(c.x), c.expected);
    }
}

TEST(isLeapYear, FollowsTheGregorianRule)
{
    struct Case {
        int year;
        bool leap;
    };
    const Case cases[] = {{1900, false}, {2000, true}, {2016, true}, {2015, false},
                          {2014, false}, {2024, true}, {2100, false}, {2400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(isLeapYear(c.year), c.leap);
        // Each year is also compared with QDate::isLeapYear, which covers the century cases 1900,
        // 2100 and 2400.
        EXPECT_EQ(isLeapYear(c.year), QDate::isLeapYear(c.year));
    }
}

TEST(SizeInKb, RoundsToTheNearestWholeKilobyteHalfToEven)
{
    struct Case {
        qint64 bytes;
        const char* expected;
    };
    // Bytes are divided by 1024 and rounded to the nearest whole number, with halves going to the
    // even one. So 512 is 0.5 and gives 0, 1536 is 1.5 and gives 2, 2560 is 2.5 and gives 2, and
    // 3584 is 3.5 and gives 4. One byte past a half, as with 513 or 2561, rounds up.
    const Case cases[] = {
        {0, "0 Kb"},    {300, "0 Kb"},  {511, "0 Kb"},  {512, "0 Kb"},  {513, "1 Kb"},
        {1024, "1 Kb"}, {1536, "2 Kb"}, {2560, "2 Kb"}, {2561, "3 Kb"}, {3584, "4 Kb"},
        {1048576, "1024 Kb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(sizeInKb(c.bytes), QString::fromLatin1(c.expected));
    }
}

class CountLinesTest : public ::testing::Test {
protected:
    // Writes the bytes to a new file named after an increasing counter, so each table row gets its
    // own file in the shared folder. A failed open is recorded as a failure, but the path is still
    // returned. The QFile closes when it goes out of scope, so the data is on disk before
    // countLines reads it.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("file%1.TXT").arg(++count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(CountLinesTest, CountsTheLinesAfterTheFirst)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 expected;
    };
    // The first line is never counted: a header alone gives 0, and a header plus a trailer gives
    // 1. A last line with no line end still counts, blank lines count, and bare LF ends work like
    // CR LF.
    const Case cases[] = {
        {"empty file", "", 0},
        {"header only", "0RECEITA   \r\n", 0},
        {"header and trailer", "0RECEITA   \r\n9 0000000002\r\n", 1},
        {"last line without a line end", "H\r\nA\r\nT", 2},
        {"LF line ends", "H\nA\nB\nT\n", 3},
        {"blank lines count", "H\r\n\r\n\r\nT\r\n", 3},
        {"one line without a line end", "H", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countLines(write(c.bytes)), c.expected);
    }
}

TEST_F(CountLinesTest, CountsALargeFile)
{
    QByteArray bytes;
    const QByteArray line = QByteArray(280, 'X') + "\r\n";
    for (int i = 0; i < 1000; ++i)
        bytes += line;
    // 1000 lines of 280 characters plus CR LF give 999 once the first line is left out.
    EXPECT_EQ(countLines(write(bytes)), 999);
}

TEST_F(CountLinesTest, MissingFileThrowsNamingIt)
{
    const QString path = dir.filePath(QStringLiteral("DES0114S.TXT"));
    try {
        countLines(path);
        FAIL() << "no error for a missing file";
    } catch (const AppError& e) {
        // The AppError message must carry the path in native separators and end with a period.
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível ler o arquivo ")
                                   + QDir::toNativeSeparators(path) + QLatin1Char('.'));
    }
}

} // namespace
