// The real clock against the system's own: the time of day in whole seconds
// as a fraction of a day, today's date, and the date in the short form of
// the locale the program runs under.
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace zefro;

namespace {

// Run as a child under a locale of its own: prints today's date in ISO form,
// then the clock's short date.
constexpr const char* kPrintDate = "--print-short-date";

double secondsOf(double dayFraction) { return dayFraction * 86400.0; }

} // namespace

class TestSystemClock : public QObject {
    Q_OBJECT
private slots:
    // Read between two readings of the system's time: the clock's seconds
    // lie between the two, whole, and never ahead of the system.
    void timeOfDayIsTheSystemsInWholeSeconds()
    {
        const SystemClock clock;
        for (int i = 0; i < 50; ++i) {
            const QTime before = QTime::currentTime();
            const double t = clock.timeOfDay();
            const QTime after = QTime::currentTime();
            if (after < before)
                continue;  // across midnight
            QVERIFY(t >= 0 && t < 1);
            const double s = secondsOf(t);
            QVERIFY2(std::abs(s - std::round(s)) < 1e-6, qPrintable(QString::number(s, 'f', 6)));
            const long long whole = std::llround(s);
            QVERIFY2(whole >= before.msecsSinceStartOfDay() / 1000 && whole <= after.msecsSinceStartOfDay() / 1000,
                     qPrintable(QStringLiteral("%1 s read between %2 and %3")
                                    .arg(whole)
                                    .arg(before.toString("hh:mm:ss.zzz"), after.toString("hh:mm:ss.zzz"))));
            QTest::qWait(3);
        }
    }

    // Two readings within one second are equal; across a second they differ
    // by exactly one second.
    void secondsResolution()
    {
        const SystemClock clock;
        const double first = clock.timeOfDay();
        QTRY_VERIFY_WITH_TIMEOUT(clock.timeOfDay() != first, 2500);
        const double second = clock.timeOfDay();
        if (second < first)
            QSKIP("the day ended between the readings");
        QCOMPARE(std::round(secondsOf(second - first)), 1.0);
    }

    void todayIsTheSystemsDate()
    {
        const SystemClock clock;
        const QDate before = QDate::currentDate();
        const QDate today = clock.today();
        QVERIFY(today == before || today == QDate::currentDate());
    }

    // The short date form of the locale the program is started under, not
    // the long form and not one fixed form.
    void shortDateFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::newRow("American English") << "en_US.UTF-8" << "M/d/yy";
        QTest::newRow("German") << "de_DE.UTF-8" << "dd.MM.yy";
    }
    void shortDateFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith("LC_") || name == "LANGUAGE")
                env.remove(name);
        env.insert("LANG", locale);
        env.insert("LC_TIME", locale);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {kPrintDate});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
        QVERIFY2(out.size() >= 2, qPrintable(out.join('|')));
        const QDate today = QDate::fromString(out[0], Qt::ISODate);
        QVERIFY(today.isValid());
        QCOMPARE(out[1], today.toString(format));
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kPrintDate) == 0) {
        QCoreApplication app(argc, argv);
        const SystemClock clock;
        const QDate today = clock.today();
        const QString shown = clock.shortDate();
        if (clock.today() != today)
            return 1;  // midnight passed: the two need not match
        std::printf("%s\n%s\n", qPrintable(today.toString(Qt::ISODate)), shown.toUtf8().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSystemClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_system_clock.moc"
