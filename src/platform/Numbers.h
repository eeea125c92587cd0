#pragma once
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// One helper for each way the program turns numbers into text and back.
namespace zefro::num {

// Nearest whole number, halves to the even neighbour (2.5 gives 2).
double nearestEven(double x);

// General number form: up to 7 (single) or 15 (double) significant digits,
// no trailing zeros, no point when whole, a point as decimal separator.
QString general(float x);
QString general(double x);

// "0%": the ratio times 100, a half rounding up.
QString percent(double ratio);

// "####.00": no leading zero (0.75 gives .75), always two decimals.
QString fixed2(float x);
QString fixed2(double x);

// The digits Arabic is shown in (the Digits setting): as the desktop's
// locale writes them (Arabic-Indic in Egypt, Western in Morocco), or always
// Western (0-9) or Arabic-Indic. Another language shows 0-9 whatever it says.
enum class ArabicDigits { Locale, Western, ArabicIndic };
void setArabicDigits(ArabicDigits digits);
// "locale", "western", "arabic-indic" as the setting reads; else Locale.
ArabicDigits arabicDigitsNamed(const QString& setting);

// The locale whose digits and decimal separator figures are shown in, for
// LANGUAGE (empty for English: C), the setting and the desktop's locale.
QLocale figureLocale(const QString& language, ArabicDigits digits, const QLocale& desktop);

// A figure as the language on screen writes it: FIGURE, made by one of the
// forms above, with the decimal separator and the digits of the language
// the program speaks (a comma in German, Arabic-Indic digits in Egypt).
// Files keep the point and 0-9.
QString shown(const QString& figure);
// TEXT's digits 0-9 in the digits shown (a date, a count in a sentence); its
// points and commas as they are.
QString shownDigits(const QString& text);
// TEXT with every decimal digit of any script as 0-9 and without the marks
// that only steer the direction of a text: a desktop's date for a file, a
// number typed with the keyboard's own digits, for the reader below.
QString westernDigits(const QString& text);
// A sum in a sentence ("7 + 8"), kept left to right as arithmetic is
// written when the language is written right to left, where the sentence's
// direction would put the 8 first; as it is otherwise.
QString asWritten(const QString& arithmetic);
QString shownFixed2(double x);
// A whole percent, NUMBER, in the language's percent form ("33%" in
// English, "33 %" in German and French).
QString shownPercent(const QString& number);
// The "0%" form of the ratio in the language's percent form.
QString shownPercentOf(double ratio);
// The decimal separator of the language the program speaks.
QChar shownDecimalPoint();
// The locale whose figures the forms above write, for what formats figures
// itself (the graph's axes): figureLocale of the language installed, the
// setting and the desktop, never with a group separator (1000 seconds, not
// "1.000").
QLocale shownLocale();

// "hh:mm:ss" of a fraction of a day.
QString hms(double dayFraction);

// The one reader of numbers in text, whether typed or read from a file.
// A number is an optional sign, digits, an optional point and digits (a
// digit in one of the two), and an exponent (E, or D as well when
// DEXPONENT) with an optional sign, taken only when digits follow it.
struct ScannedNumber {
    qsizetype end = 0;  // just past the number; FROM when there is none
    std::string text;   // the number in C form, sign and exponent E included
};
ScannedNumber scanNumber(QStringView s, qsizetype from, bool dExponent = false);

// A number that is all of TOKEN; none when anything else is there, or when
// its value is beyond a double's range (too large, or too small to be told
// from 0).
std::optional<double> readWholeNumber(QStringView token, bool dExponent = false);

// The number written at the start of a reply: leading blanks, then a
// number. A reply without one reads as 0; one too large for a double reads
// as the largest, one too small as 0.
double readNumber(const QString& reply);

} // namespace zefro::num
