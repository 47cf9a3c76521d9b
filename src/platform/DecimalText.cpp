/*
 * Exact decimal arithmetic done on text, with no floating point anywhere. simpleView reads the
 * plain form "[-]digits[.digits]" as slices of the input, and parseGeneral reads the wider form
 * with "+" and an exponent. normalizedDecimalText ties the two together: its canonical output
 * always has the plain form. Comparison and addition first normalize any text the fast path cannot
 * read, then view the canonical copy. Addition lines both numbers up to the same width, adds or
 * subtracts the digit strings, and normalizes the result again.
 */
#include "platform/DecimalText.h"

#include <algorithm>

namespace tcezq {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A decimal number in the shape "[-]digits[.digits]", seen without copying: the
// integer digits without leading zeros and the fraction digits.
struct View {
    bool negative = false;
    QStringView integer;
    QStringView fraction;
    // Compared with integer.size(), this shows whether leading zeros were written.
    qsizetype integerDigits = 0;   // as written, leading zeros included
};

// Rejects "+", exponents, ".5" and "1.". Leading zeros are kept out of integer, so "007.50" gives
// integer "7", fraction "50" and integerDigits 3, and "0" gives an empty integer.
bool simpleView(QStringView text, View& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    out.negative = i < n && text[i] == u'-';
    if (out.negative)
        ++i;
    const qsizetype intStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const qsizetype intEnd = i;
    if (intEnd == intStart)
        return false;
    qsizetype fracStart = i;
    if (i < n && text[i] == u'.') {
        fracStart = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        if (i == fracStart)
            return false;
    }
    if (i != n)
        return false;
    qsizetype lead = intStart;
    while (lead < intEnd && text[lead] == u'0')
        ++lead;
    out.integer = text.sliced(lead, intEnd - lead);
    out.fraction = text.sliced(fracStart, i - fracStart);
    out.integerDigits = intEnd - intStart;
    return true;
}

bool isZero(const View& v)
{
    // The integer slice is empty exactly when it held only zeros, so "-0.00" counts as zero.
    return v.integer.isEmpty() && std::all_of(v.fraction.begin(), v.fraction.end(), [](QChar c) { return c == u'0'; });
}

int compareViews(const View& a, const View& b)
{
    // A minus sign on zero is ignored, so "-0" equals "0".
    const bool negA = a.negative && !isZero(a);
    const bool negB = b.negative && !isZero(b);
    if (negA != negB)
        return negA ? -1 : 1;
    int magnitude = 0;
    // With leading zeros stripped, a longer integer part means a larger magnitude. At equal
    // length, text order is numeric order. Fractions are compared digit by digit, padding the
    // shorter one with '0', so "1.5" equals "1.50".
    if (a.integer.size() != b.integer.size()) {
        magnitude = a.integer.size() < b.integer.size() ? -1 : 1;
    } else if (const int c = a.integer.compare(b.integer); c != 0) {
        magnitude = c < 0 ? -1 : 1;
    } else {
        const qsizetype len = std::max(a.fraction.size(), b.fraction.size());
        for (qsizetype i = 0; i < len && magnitude == 0; ++i) {
            const QChar x = i < a.fraction.size() ? a.fraction[i] : QChar(u'0');
            const QChar y = i < b.fraction.size() ? b.fraction[i] : QChar(u'0');
            if (x != y)
                magnitude = x < y ? -1 : 1;
        }
    }
    // Between two negatives, the larger magnitude is the smaller number.
    return negA ? -magnitude : magnitude;
}

// The general form: optional "+" or "-", digits with an optional point (either side
// may be empty, not both), optional exponent. Gives the digits around the point after
// applying the exponent.
bool parseGeneral(QStringView text, bool& negative, QString& integer, QString& fraction)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    QString digits;
    qsizetype point = -1;
    // A second '.' ends this loop, and the i != n check then rejects the text. A lone "." has no
    // digits and fails.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            digits.append(c);
        else if (c == u'.' && point < 0)
            point = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return false;
    if (point < 0)
        point = digits.size();

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        // "1E" and "1E-" fail here because an exponent needs at least one digit.
        if (i >= n)
            return false;
        long long exponent = 0;
        for (; i < n; ++i) {
            // The limit is tested before each further digit, so the exponent cannot grow past
            // 1000009. This bounds the zeros added below.
            if (!isDigit(text[i]) || exponent > 100000)
                return false;
            exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        // "1.5E3": digits "15", point 1+3=4, two zeros appended, giving integer "1500". "1.5E-2":
        // point -1, so one zero is prepended, giving digits "015", point 0, integer "" and
        // fraction "015".
        point += expNegative ? -exponent : exponent;
        if (point < 0) {
            digits.prepend(QString(-point, u'0'));
            point = 0;
        } else if (point > digits.size()) {
            digits.append(QString(point - digits.size(), u'0'));
        }
    }
    if (i != n)
        return false;
    integer = digits.left(point);
    fraction = digits.mid(point);
    return true;
}

// Digits of a magnitude aligned on a common number of fraction digits.
QString alignedDigits(const View& v, qsizetype integerWidth, qsizetype fractionWidth)
{
    // The integer part is padded on the left and the fraction on the right, so both operands have
    // the same length. "12.5" and "3.75" become "1250" and "0375".
    QString digits(integerWidth - v.integer.size(), u'0');
    digits.append(v.integer);
    digits.append(v.fraction);
    digits.append(QString(fractionWidth - v.fraction.size(), u'0'));
    return digits;
}

// a + b or a - b (a >= b) of two digit strings of the same length; one more leading
// digit for the carry of a sum.
QString addDigits(const QString& a, const QString& b, bool subtract)
{
    // The output is one digit longer, to hold the final carry. When subtracting, the caller
    // ensures a >= b, so the borrow ends at 0. "1250"+"0375" gives "01625".
    QString out(a.size() + 1, u'0');
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        int d = (a[i].unicode() - u'0') + (subtract ? -1 : 1) * (b[i].unicode() - u'0') + carry;
        carry = 0;
        if (d < 0) {
            d += 10;
            carry = -1;
        } else if (d > 9) {
            d -= 10;
            carry = 1;
        }
        out[i + 1] = QChar(u'0' + d);
    }
    out[0] = QChar(u'0' + carry);
    return out;
}

} // namespace

QString addDecimalText(QStringView a, QStringView b)
{
    const QString na = normalizedDecimalText(a);
    const QString nb = normalizedDecimalText(b);
    if (na.isNull() || nb.isNull())
        return QString();
    View x, y;
    // Normalized text always has the plain form, so these views succeed. They slice na and nb,
    // which live until the function returns.
    simpleView(na, x);
    simpleView(nb, y);
    const qsizetype integerWidth = std::max(x.integer.size(), y.integer.size());
    const qsizetype fractionWidth = std::max(x.fraction.size(), y.fraction.size());
    QString dx = alignedDigits(x, integerWidth, fractionWidth);
    QString dy = alignedDigits(y, integerWidth, fractionWidth);
    bool negative = x.negative;
    QString digits;
    // With equal signs, the magnitudes are added and x's sign kept. Otherwise the smaller
    // magnitude is taken from the larger, and the result gets the larger one's sign.
    // "-12.5"+"3.75": "1250"-"0375" gives "00875", so "-008.75".
    if (x.negative == y.negative) {
        digits = addDigits(dx, dy, false);
    } else if (dx >= dy) {   // same length: text order is numeric order
        digits = addDigits(dx, dy, true);
    } else {
        digits = addDigits(dy, dx, true);
        negative = y.negative;
    }
    // The point sits fractionWidth digits from the right. The final normalize drops the carry
    // zeros, so "-008.75" gives "-8.75", and "-000.00" gives "0.00".
    const qsizetype point = digits.size() - fractionWidth;
    QString text = negative ? QStringLiteral("-") : QString();
    text += digits.left(point);
    if (fractionWidth > 0)
        text += QLatin1Char('.') + digits.mid(point);
    return normalizedDecimalText(text);
}

QString normalizedDecimalText(QStringView text)
{
    if (View v; simpleView(text, v)) {
        // The text is canonical when it has no leading zeros, or a single "0" before the fraction
        // ("0", "0.5"). "00" and "-0" go through the full parse.
        const bool noExtraZeros = v.integerDigits == v.integer.size() || (v.integer.isEmpty() && v.integerDigits == 1);
        if (noExtraZeros && !(v.negative && isZero(v)))
            return text.toString();   // already canonical
    }
    bool negative = false;
    QString integer, fraction;
    if (!parseGeneral(text, negative, integer, fraction))
        return QString();
    qsizetype lead = 0;
    while (lead < integer.size() && integer[lead] == u'0')
        ++lead;
    integer.remove(0, lead);
    // This View is built only so isZero can test for negative zero.
    const View v{negative, integer, fraction, integer.size()};

    QString out;
    if (negative && !isZero(v))
        out.append(u'-');
    // An empty integer part becomes "0", so ".5" gives "0.5".
    out.append(integer.isEmpty() ? QStringLiteral("0") : integer);
    if (!fraction.isEmpty()) {
        out.append(u'.');
        out.append(fraction);
    }
    return out;
}

int compareDecimalText(QStringView a, QStringView b)
{
    View x, y;
    // When both texts have the plain form, they are compared in place with no allocation.
    if (simpleView(a, x) && simpleView(b, y))
        return compareViews(x, y);
    const QString na = normalizedDecimalText(a);
    const QString nb = normalizedDecimalText(b);
    if (na.isNull() || nb.isNull())
        return na.isNull() == nb.isNull() ? 0 : (na.isNull() ? -1 : 1);
    simpleView(na, x);
    simpleView(nb, y);
    return compareViews(x, y);
}

} // namespace tcezq
