#include "platform/Numbers.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <cfloat>
#include <cmath>
#include <charconv>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace zefro::num {

double nearestEven(double x) { return std::nearbyint(x); }

static QString generalForm(double x, int digits)
{
    if (x == 0)
        return QStringLiteral("0");
    // to_chars, unlike printf, ignores the locale that the application
    // installs: the files must always hold a point.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits).ptr;
    QString s = QString::fromLatin1(buf, end - buf);
    const qsizetype e = s.indexOf('e');
    if (e >= 0) {
        // VB-style exponent: E+15, E-05
        QString exponent = s.mid(e + 1);
        const QChar sign = exponent.front();
        exponent.remove(0, 1);
        s = s.left(e) + 'E' + sign + exponent.rightJustified(2, '0');
    }
    return s;
}

QString general(float x) { return generalForm(x, 7); }
QString general(double x) { return generalForm(x, 15); }

// |x| rounded to `places` decimals, a half going up, taken from x's first
// `digits` significant decimal digits (so 1.005 with 15 digits gives 1.01, as
// the decimal text reads). Returns the scaled whole number and the sign.
static bool roundScaled(double x, int digits, int places, unsigned long long& scaled)
{
    if (!std::isfinite(x) || x == 0) {
        scaled = 0;
        return false;
    }
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, digits - 1).ptr = 0;
    std::string mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            mantissa += *p;
    const int exponent = std::atoi(p + 1);
    const int whole = exponent + 1 + places; // digits left of the rounding point
    if (whole > 19) {
        scaled = ~0ULL; // beyond any value the program shows
        return x < 0;
    }
    unsigned long long value = 0;
    for (int i = 0; i < whole; ++i)
        value = value * 10 + (i < static_cast<int>(mantissa.size()) ? mantissa[i] - '0' : 0);
    const int next = whole >= 0 && whole < static_cast<int>(mantissa.size()) ? mantissa[whole] - '0' : 0;
    if (next >= 5)
        ++value;
    scaled = value;
    return x < 0;
}

QString percent(double ratio)
{
    unsigned long long v;
    const bool negative = roundScaled(ratio * 100, 15, 0, v);
    return (negative && v ? QStringLiteral("-") : QString()) + QString::number(v) + '%';
}

static QString fixed2Form(double x, int digits)
{
    unsigned long long v;
    const bool negative = roundScaled(x, digits, 2, v);
    QString s = negative && v ? QStringLiteral("-") : QString();
    if (v / 100)
        s += QString::number(v / 100);
    s += '.';
    s += QStringLiteral("%1").arg(v % 100, 2, 10, QChar('0'));
    return s;
}

QString fixed2(float x) { return fixed2Form(x, 7); }
QString fixed2(double x) { return fixed2Form(x, 15); }

QString hms(double dayFraction)
{
    long long total = std::llround(dayFraction * 86400.0);
    total = ((total % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QChar('0'))
        .arg(total / 60 % 60, 2, 10, QChar('0'))
        .arg(total % 60, 2, 10, QChar('0'));
}

ScannedNumber scanNumber(QStringView s, qsizetype from, bool dExponent)
{
    ScannedNumber out;
    out.end = from;
    qsizetype i = from;
    std::string text;
    auto isDigit = [&](qsizetype k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        text += s[i++].toLatin1();
    bool anyDigit = false;
    while (isDigit(i)) {
        text += s[i++].toLatin1();
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        text += '.';
        ++i;
        while (isDigit(i)) {
            text += s[i++].toLatin1();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return out;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || (dExponent && (s[i] == 'd' || s[i] == 'D')))) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            exponent += s[k++].toLatin1();
        if (isDigit(k)) {
            while (isDigit(k))
                exponent += s[k++].toLatin1();
            text += exponent;
            i = k;
        }
    }
    out.end = i;
    out.text = std::move(text);
    return out;
}

namespace {

// from_chars takes no plus sign.
std::from_chars_result convert(const std::string& text, double& value)
{
    const char* first = text.c_str();
    if (*first == '+')
        ++first;
    return std::from_chars(first, text.c_str() + text.size(), value);
}

} // namespace

std::optional<double> readWholeNumber(QStringView token, bool dExponent)
{
    const ScannedNumber n = scanNumber(token, 0, dExponent);
    if (n.text.empty() || n.end != token.size())
        return std::nullopt;
    double value = 0;
    if (convert(n.text, value).ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double readNumber(const QString& reply)
{
    const QString& s = reply;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const std::string text = scanNumber(s, i).text;
    if (text.empty())
        return 0;
    double value = 0;
    if (convert(text, value).ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow, so
        // tell the two apart by the decimal exponent of the first digit.
        const std::size_t ePos = text.find('e');
        const std::string mantissa = text.substr(0, ePos);
        long long exponent = 0;
        if (ePos != std::string::npos) {
            const std::string digits = text.substr(ePos + 1);
            const bool negativeExp = !digits.empty() && digits[0] == '-';
            for (char c : digits)
                if (c >= '0' && c <= '9')
                    exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
            if (negativeExp)
                exponent = -exponent;
        }
        long long firstDigit = 0; // power of ten of the first nonzero digit
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t nonzero = mantissa.find_first_of("123456789");
        if (nonzero != std::string::npos)
            firstDigit = nonzero < point ? static_cast<long long>(point - nonzero) - 1
                                         : -static_cast<long long>(nonzero - point);
        const bool tiny = firstDigit + exponent < 0;
        value = tiny ? 0.0 : (text[0] == '-' ? -DBL_MAX : DBL_MAX);
    }
    return value;
}

namespace {

ArabicDigits& arabicDigits()
{
    static ArabicDigits digits = ArabicDigits::Locale;
    return digits;
}

} // namespace

void setArabicDigits(ArabicDigits digits) { arabicDigits() = digits; }

ArabicDigits arabicDigitsNamed(const QString& setting)
{
    if (setting.compare(QLatin1String("western"), Qt::CaseInsensitive) == 0)
        return ArabicDigits::Western;
    if (setting.compare(QLatin1String("arabic-indic"), Qt::CaseInsensitive) == 0)
        return ArabicDigits::ArabicIndic;
    return ArabicDigits::Locale;
}

QLocale figureLocale(const QString& language, ArabicDigits digits, const QLocale& desktop)
{
    if (language.isEmpty())
        return QLocale::c();
    const QLocale spoken(language);
    if (spoken.language() != QLocale::Arabic)
        return spoken;
    // The desktop's own Arabic says which digits and which separator go
    // together in its country; the setting may overrule its digits.
    const bool desktopArabic = desktop.language() == QLocale::Arabic;
    const bool desktopWestern = desktop.zeroDigit() == QLatin1String("0");
    switch (digits) {
    case ArabicDigits::Locale: return desktopArabic ? desktop : spoken;
    case ArabicDigits::ArabicIndic:
        return desktopArabic && !desktopWestern ? desktop : QLocale(QLocale::Arabic, QLocale::Egypt);
    case ArabicDigits::Western: return desktopArabic && desktopWestern ? desktop : QLocale::c();
    }
    return spoken;
}

QLocale shownLocale()
{
    // The desktop's country by its locale's name, its figures as that
    // country writes them: the system's own figures may come from another
    // setting (LC_NUMERIC=C beside LANGUAGE=ar).
    QLocale locale = figureLocale(UiLanguage(), arabicDigits(), QLocale(QLocale::system().name()));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QChar shownDecimalPoint()
{
    const QString point = shownLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QString shownDigits(const QString& text)
{
    const QString zero = shownLocale().zeroDigit();
    if (zero.size() != 1 || zero.front() == QLatin1Char('0'))
        return text;
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(zero.front().unicode() + (c.unicode() - '0'));
    }
    return out;
}

QString westernDigits(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The marks of direction: LRM, RLM, ALM, and the embeddings,
        // overrides and isolates.
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    }
    return out;
}

QString asWritten(const QString& arithmetic)
{
    if (DirectionOf(UiLanguage()) != Qt::RightToLeft)
        return arithmetic;
    // Isolated from the sentence (U+2066 ... U+2069) and laid out left to
    // right inside (U+202D ... U+202C): Arabic-Indic digits would otherwise
    // put the sum's second number first even in a left-to-right run.
    return QString(QChar(0x2066)) + QChar(0x202D) + arithmetic + QChar(0x202C) + QChar(0x2069);
}

QString shown(const QString& figure)
{
    QString out = figure;
    out.replace(QLatin1Char('.'), shownDecimalPoint());
    return shownDigits(out);
}

QString shownFixed2(double x) { return shown(fixed2(x)); }

QString shownPercent(const QString& number)
{
    //: The percent form of the language: %1 is a whole number ("33%", "33 %").
    return QCoreApplication::translate("Figures", "%1%").arg(shown(number));
}

QString shownPercentOf(double ratio)
{
    QString designed = percent(ratio);
    designed.chop(1); // its "%"
    return shownPercent(designed);
}

} // namespace zefro::num
