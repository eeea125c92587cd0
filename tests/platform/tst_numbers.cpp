/*
 * Checks how numbers become text and how typed text becomes numbers: rounding, general and
 * two-decimal forms, percentages, clock times, and the digits of other scripts. Times are handed
 * over as fractions of a day, so the tests divide seconds by 86400 first. Table slots ending in
 * _data feed the slot of the same name. The locale test changes LC_NUMERIC and LOCPATH for the
 * whole process and puts LC_NUMERIC back at its end.
 */
#include "drill/SessionClock.h"
#include "drill/SessionSetup.h"
#include "platform/Numbers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cfloat>
#include <clocale>
#include <string>

using namespace zefro;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void nearestEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // Ties go to the even neighbour: 0.5 down to 0, 1.5 up to 2, 2.5 down to 2. std::round
        // would give 1, 2 and 3 instead.
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("127.5") << 127.5 << 128.0;
        // Only an exact half is a tie; 2.51 goes to the nearer whole number, although that is odd.
        QTest::newRow("2.51") << 2.51 << 3.0;
    }
    void nearestEven()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(num::nearestEven(x), expected);
    }

    void generalForm()
    {
        // A float is written with at most seven significant digits. Widened to a double and
        // written with fifteen, this quotient would read 3.33333325386047, so the argument's type
        // matters.
        QCOMPARE(num::general(10.0f / 3.0f), QString("3.333333"));
        QCOMPARE(num::general(2.5f), QString("2.5"));
        QCOMPARE(num::general(4.0f), QString("4"));
        QCOMPARE(num::general(0.1f + 0.2f), QString("0.3"));
        QCOMPARE(num::general(0.5f), QString("0.5"));
        QCOMPARE(num::general(-7.0), QString("-7"));
        QCOMPARE(num::general(0.0), QString("0"));
        // The sum is stored as 0.30000000000000004; rounding to fifteen significant digits hides
        // the error.
        QCOMPARE(num::general(0.1 + 0.2), QString("0.3"));
        QCOMPARE(num::general(1234567.0 + 0.1234), QString("1234567.1234"));
        // Uses all fifteen digits, seven before the point and eight after it.
        QCOMPARE(num::general(9999999.0 * 0.12345678), QString("1234567.67654322"));
        // Sixteen digits are more than a double's fifteen, so the exponent form takes over. For a
        // float that happens above seven: 12345678 has eight digits, and its mantissa is rounded
        // to 1.234568.
        QCOMPARE(num::general(1e15), QString("1E+15"));
        QCOMPARE(num::general(12345678.0f), QString("1.234568E+07"));
    }

    void fixed2_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        // There is no zero before the point for values below one: ".00", not "0.00".
        QTest::newRow("0") << 0.0 << ".00";
        QTest::newRow("0.5") << 0.5 << ".50";
        QTest::newRow("0.75") << 0.75 << ".75";
        QTest::newRow("3.333333") << 3.333333 << "3.33";
        QTest::newRow("12.5") << 12.5 << "12.50";
        QTest::newRow("4") << 4.0 << "4.00";
        // Rounding has to work on the decimal text. The double nearest 2.675 lies slightly below
        // it, and so does the one for 1.005, so rounding the stored values would give 2.67 and
        // 1.00.
        QTest::newRow("half up 2.675") << 2.675 << "2.68";
        QTest::newRow("1.005 as written") << 1.005 << "1.01";
        QTest::newRow("0.004") << 0.004 << ".00";
        // The carry runs through every digit and lengthens the whole part from two digits to
        // three.
        QTest::newRow("99.999") << 99.999 << "100.00";
        QTest::newRow("1234.5") << 1234.5 << "1234.50";
    }
    void fixed2()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        // The float nearest 1.005 is about 1.004999995. Its seven-digit text is "1.005" again, so
        // it ends as 1.01 like the double.
        QCOMPARE(num::fixed2(x), text);
        // single-precision values read as their seven-digit text
        QCOMPARE(num::fixed2(static_cast<float>(x)), text);
    }

    void percent_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 3") << 2 << 3 << "67%";
        // 12.5 goes up to 13: a half is rounded up here, where nearestEven would give 12.
        QTest::newRow("1 of 8") << 1 << 8 << "13%";
        QTest::newRow("3 of 8") << 3 << 8 << "38%";
        QTest::newRow("10 of 10") << 10 << 10 << "100%";
        QTest::newRow("0 of 5") << 0 << 5 << "0%";
        // 0.58 * 100 comes out as 57.99999999999999 in binary, and 0.57 * 100 also falls just
        // short of 57. Cutting off the decimals would show 57% and 56%.
        QTest::newRow("29 of 50") << 29 << 50 << "58%";
        QTest::newRow("57 of 100") << 57 << 100 << "57%";
    }
    void percent()
    {
        QFETCH(int, correct);
        QFETCH(int, asked);
        QFETCH(QString, text);
        // The cast makes this a floating-point division; between two ints, 2 / 3 would be 0.
        QCOMPARE(num::percent(double(correct) / asked), text);
    }

    void hms_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00:00";
        QTest::newRow("75 s") << 75 << "00:01:15";
        QTest::newRow("2 min 5 s") << 125 << "00:02:05";
        QTest::newRow("10 h") << 36000 << "10:00:00";
        // The largest time within a day: the fraction is close to 1 but must not be rounded up to
        // a full day.
        QTest::newRow("last second of a day") << 86399 << "23:59:59";
    }
    void hms()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Few of these fractions are exact in binary, so cutting off the product could lose a
        // second; the result has to be the nearest one.
        QCOMPARE(num::hms(seconds / 86400.0), text);
    }

    void elapsedAcrossMidnight()
    {
        const double start = (10 * 3600 + 59 * 60 + 50) / 86400.0;
        // From 10:59:50 to 11:00:05, so seconds, minutes and hours all change although only 15
        // seconds pass.
        QCOMPARE(num::hms(ElapsedDayFraction(start, (11 * 3600 + 5) / 86400.0)), QString("00:00:15"));
        const double late = (23 * 3600 + 59 * 60 + 50) / 86400.0;
        // From 23:59:50 to 00:00:20. Plain subtraction gives -86370 / 86400, about -0.9997; with
        // one day added it is 30 seconds. An end earlier than the start therefore means the next
        // day.
        const double elapsed = ElapsedDayFraction(late, 20 / 86400.0);
        QVERIFY(elapsed > 0);
        QCOMPARE(num::hms(elapsed), QString("00:00:30"));
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks") << "   " << 0.0;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("12.7") << "12.7" << 12.7;
        QTest::newRow("leading blanks, sign") << "  -3" << -3.0;
        QTest::newRow("plus") << "+5" << 5.0;
        // Reading takes the longest beginning that forms a number and ignores the rest. Leading
        // blanks are skipped, and text without a number at its start gives 0, not an error.
        QTest::newRow("8x") << " 8x" << 8.0;
        QTest::newRow("1e3") << "1e3" << 1000.0;
        QTest::newRow("1E-2") << "1E-2" << 0.01;
        // An "e" counts as part of the number only if digits follow, so the 2 before it is kept.
        QTest::newRow("exponent without digits") << "2e" << 2.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("inner blank stops") << "1 2" << 1.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        // The C library's strtod would accept this word and would also read the hexadecimal row as
        // 26. Here neither is a number form: the "0" is read and the "x" stops it.
        QTest::newRow("NaN") << "NaN" << 0.0;
        QTest::newRow("hex prefix reads 0") << "0x1A" << 0.0;
        // readNumber itself knows 0-9 only. Digits of other scripts have to be converted before
        // they reach it, as the replies given to BoundFromReply further down are.
        QTest::newRow("arabic digits are not digits") << QString::fromUtf8("\u0661\u0662") << 0.0;
        // Values out of range are held at the largest double with their sign, so no infinity gets
        // into later arithmetic. Those too small become 0.
        QTest::newRow("too large") << "1e400" << DBL_MAX;
        QTest::newRow("too large negative") << "-1e400" << -DBL_MAX;
        QTest::newRow("too small") << "1e-400" << 0.0;
        // This is 1e-401 without an exponent: the underflow has to be caught in the digits as
        // well.
        QTest::newRow("too small, written out") << "0." + QString(400, '0') + "1" << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, reply);
        QFETCH(double, value);
        QCOMPARE(num::readNumber(reply), value);
    }

    // The application installs the user's locale; files and texts must keep
    // the point whatever it says.
    void ignoresTheLocale()
    {
        // Build a comma locale of our own, so the check does not depend on
        // which locales the machine has generated.
        QTemporaryDir dir;
        // The output folder is named after the locale because setlocale looks for a folder of that
        // name under LOCPATH. Whether this call worked shows in the setlocale check below.
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.path() + "/de_DE.UTF-8"});
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        const char* saved = setlocale(LC_NUMERIC, nullptr);
        // Copied into a string because a later setlocale call may overwrite the text that the
        // returned pointer refers to.
        const std::string keep = saved ? saved : "C";
        // The test packages bring localedef and its sources (locales): a
        // failure here is a broken set-up, not a reason to pass unchecked.
        QVERIFY2(setlocale(LC_NUMERIC, "de_DE.UTF-8"), "localedef could not make a comma locale");
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 2.5);
        QCOMPARE(QByteArray(probe), QByteArray("2,5")); // the trap is really set
        {
            QCOMPARE(num::general(2.5f), QString("2.5"));
            QCOMPARE(num::fixed2(3.333333), QString("3.33"));
            QCOMPARE(num::readNumber("12.7"), 12.7);
        }
        setlocale(LC_NUMERIC, keep.c_str());
    }

    // Arabic's digits and decimal separator: the desktop's country's unless
    // the setting says otherwise; every other language keeps its own (0-9).
    void figureLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("figure"); // 12.5 as shown
        using D = num::ArabicDigits;
        // The figure 12.5 in Arabic-Indic digits, with U+066B, the Arabic decimal separator, in
        // place of the point.
        const QString indic = QString::fromUtf8("\u0661\u0662\u066b\u0665");
        struct Row { const char* name; const char* language; D digits; const char* desktop; QString figure; };
        // The digit setting counts for Arabic only, so the first three rows keep their own form
        // even with ArabicIndic. With Locale the desktop's country decides: Morocco, Algeria and
        // Tunisia use 0-9 with a comma, and a desktop that is not Arabic falls back to
        // Arabic-Indic. Western changes the digits but leaves the separator to the country: a
        // point in Egypt, a comma in Morocco.
        const Row rows[] = {
            {"English", "", D::ArabicIndic, "ar_EG", "12.5"},
            {"German", "de", D::ArabicIndic, "ar_EG", "12,5"},
            {"Hebrew", "he", D::ArabicIndic, "ar_SA", "12.5"},
            {"Egypt", "ar", D::Locale, "ar_EG", indic},
            {"Saudi Arabia", "ar", D::Locale, "ar_SA", indic},
            {"Morocco", "ar", D::Locale, "ar_MA", "12,5"},
            {"Algeria", "ar", D::Locale, "ar_DZ", "12,5"},
            {"Tunisia", "ar", D::Locale, "ar_TN", "12,5"},
            {"not an Arabic desktop", "ar", D::Locale, "de_DE", indic},
            {"western in Egypt", "ar", D::Western, "ar_EG", "12.5"},
            {"western in Morocco", "ar", D::Western, "ar_MA", "12,5"},
            {"arabic-indic in Morocco", "ar", D::ArabicIndic, "ar_MA", indic},
            {"arabic-indic in Egypt", "ar", D::ArabicIndic, "ar_EG", indic},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << QString(r.language) << int(r.digits) << QString(r.desktop) << r.figure;
    }
    void figureLocale()
    {
        QFETCH(QString, language);
        QFETCH(int, digits);
        QFETCH(QString, desktop);
        QFETCH(QString, figure);
        const QLocale shown = num::figureLocale(language, num::ArabicDigits(digits), QLocale(desktop));
        QCOMPARE(shown.toString(12.5), figure);
    }

    void theSettingsWords()
    {
        // Case does not matter in the setting's words, and an unknown word such as "persian" gives
        // Locale instead of an error.
        QCOMPARE(num::arabicDigitsNamed("western"), num::ArabicDigits::Western);
        QCOMPARE(num::arabicDigitsNamed("Arabic-Indic"), num::ArabicDigits::ArabicIndic);
        QCOMPARE(num::arabicDigitsNamed("locale"), num::ArabicDigits::Locale);
        QCOMPARE(num::arabicDigitsNamed("persian"), num::ArabicDigits::Locale);
    }

    // What goes to a file or to the reader: 0-9, no marks of direction.
    void westernDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("western");
        // An invisible right-to-left mark stands before each slash. Left in, it would make two
        // dates that look alike differ as text.
        QTest::newRow("Egyptian date") << QString::fromUtf8("\u0662\u0662\u200f/\u0661\u0662\u200f/\u0662\u0660\u0662\u0666")
                                       << "22/12/2026";
        QTest::newRow("Persian digits") << QString::fromUtf8("\u06f1\u06f4\u06f0\u06f5") << "1405";
        QTest::newRow("Devanagari") << QString::fromUtf8("\u0967\u0966") << "10";
        // Four invisible direction characters, two before and two after the sum, all have to go
        // while the blanks inside it stay.
        QTest::newRow("isolated") << QString::fromUtf8("\u2066\u202d7 + 8\u202c\u2069") << "7 + 8";
        QTest::newRow("already western") << "03/11/2026" << "03/11/2026";
        // Only digits and direction marks are touched; Arabic letters are text and come back
        // unchanged.
        QTest::newRow("letters kept") << QString::fromUtf8("\u0623\u062d\u0645\u062f 2") << QString::fromUtf8("\u0623\u062d\u0645\u062f 2");
    }
    void westernDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, western);
        QCOMPARE(num::westernDigits(text), western);
    }

    // A pupil types the bounds with an Arabic keyboard's digits.
    void repliesInTheKeyboardsDigits()
    {
        // The expected values are written as qint16 because QCOMPARE wants both sides to be of the
        // same type.
        QCOMPARE(BoundFromReply(QString::fromUtf8("\u0669\u0669")), qint16(99));
        QCOMPARE(BoundFromReply(QString::fromUtf8("-\u0665")), qint16(-5));
        // Persian digits have code points of their own, U+06F0 onwards, so handling the
        // Arabic-Indic block alone would not cover this reply.
        QCOMPARE(BoundFromReply(QString::fromUtf8("\u06f1\u06f2")), qint16(12));
    }

    void readNumberOfAHugeReply()
    {
        // Length alone must not break the reading: 100000 digits end at the same bound as "1e400",
        // and as many letters give 0.
        QCOMPARE(num::readNumber(QString(100000, '7')), DBL_MAX);
        QCOMPARE(num::readNumber(QString(100000, 'x')), 0.0);
    }
};

// Creates no application object, so a slot added here cannot rely on one.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
