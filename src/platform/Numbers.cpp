#include "platform/Numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zefro::num {

double nearestEven(double x) { return std::nearbyint(x); }

static QString generalForm(double x, int digits)
{
    if (x == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, x);
    QString s = QString::fromLatin1(buf);
    s.replace('e', 'E');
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
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(x));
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

double readNumber(const QString& reply)
{
    const QString s = reply;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    std::string text;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        text += s[i++].toLatin1();
    auto isDigit = [&](qsizetype k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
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
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            exponent += s[k++].toLatin1();
        if (isDigit(k)) {
            while (isDigit(k))
                exponent += s[k++].toLatin1();
            text += exponent;
        }
    }
    double value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value))
        value = std::signbit(value) ? -DBL_MAX : DBL_MAX;
    return value;
}

} // namespace zefro::num
