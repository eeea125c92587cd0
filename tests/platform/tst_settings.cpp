// The settings' layers: the system's files, the user's file and the
// environment, the system's locks, and what is told of a file or value that
// cannot be used. Each case has its own XDG folders and home.
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

namespace {

using From = Settings::From;

// The QVERIFY here only returns from write itself, not from the test that called it. The bytes are
// flushed when f goes out of scope, so a Settings::read() after the call sees the whole file.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// "Key=value@from" for each key named, from being d, s, u or e.
QString seen(const Settings& s, const QStringList& keys)
{
    QStringList out;
    for (const QString& k : keys) {
        const Settings::Value& v = s.get(k);
        // Whatever is not one of the three named sources is shown as "e", the environment.
        const char* from = v.from == From::Default      ? "d"
                           : v.from == From::SystemFile ? "s"
                           : v.from == From::UserFile   ? "u"
                                                        : "e";
        // A locked value gets a trailing "!", so a system value that is locked reads
        // "DataFolder=/srv/class@s!". The arguments are put in together, so a percent sign inside
        // a value is not taken for a place marker.
        out << QStringLiteral("%1=%2@%3%4").arg(k, v.value, QLatin1String(from), v.locked ? "!" : "");
    }
    return out.join(u' ');
}

} // namespace

// Each test gets its settings through readWith, which also leaves the three paths below pointing
// at the files of its latest call. Checks that use the paths, or the home folder, must therefore
// come before the next readWith.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString system_;  // the first of XDG_CONFIG_DIRS
    QString system2_; // the second
    QString user_;

    // A null array means the file does not exist, while an empty but non-null one would write an
    // empty file. The environment belongs to the whole process and stays set after the return, so
    // a test may call Settings::read() again on the same folders.
    Settings readWith(const QByteArray& sys, const QByteArray& sys2, const QByteArray& user, const QByteArray& env)
    {
        // Counts over all tests and rows, so no case finds files left by another.
        static int n = 0;
        const QString root = dir_.path() + QStringLiteral("/case%1").arg(++n);
        system_ = root + "/etc/zefro1/zefro1.conf";
        system2_ = root + "/etc2/zefro1/zefro1.conf";
        user_ = root + "/home/.config/zefro1/zefro1.conf";
        if (!sys.isNull())
            write(system_, sys);
        if (!sys2.isNull())
            write(system2_, sys2);
        if (!user.isNull())
            write(user_, user);
        qputenv("HOME", (root + "/home").toUtf8());
        // Without this variable the user's folder falls back to .config under HOME, which is where
        // user_ points.
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_DIRS", (root + "/etc:" + root + "/etc2").toUtf8());
        qputenv("XDG_DATA_HOME", (root + "/share").toUtf8());
        // Cleared before env is applied, or a variable set by an earlier row would still be in
        // force.
        qunsetenv("ZEFRO_DATA_DIR");
        qunsetenv("ZEFRO_MEDIA_DIR");
        // Pairs are parted by spaces, so a value here cannot hold one. An empty env splits into
        // one empty piece, which the test for '=' skips.
        for (const QByteArray& kv : env.split(' '))
            if (kv.contains('='))
                qputenv(kv.left(kv.indexOf('=')).constData(), kv.mid(kv.indexOf('=') + 1));
        return Settings::read();
    }

private slots:
    void layers_data()
    {
        QTest::addColumn<QByteArray>("sys");
        QTest::addColumn<QByteArray>("sys2");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("problems");
        const QByteArray none;
        const QStringList folders{"DataFolder", "MediaFolder"};
        QTest::newRow("no file") << none << none << none << QByteArray() << QStringList{"Sound", "Language", "Scan"}
                                 << "Sound=on@d Language=@d Scan=off@d" << 0;
        // MediaFolder follows the data folder when nobody sets it, and still counts as a default:
        // the value is /srv/class but the mark is d.
        QTest::newRow("system file") << QByteArray("[General]\nDataFolder=/srv/class\nSound=off\n") << none << none
                                     << QByteArray() << (folders + QStringList{"Sound"})
                                     << "DataFolder=/srv/class@s MediaFolder=/srv/class@d Sound=off@s" << 0;
        QTest::newRow("user over system")
            << QByteArray("[General]\nDataFolder=/srv/class\nSound=off\n") << none
            << QByteArray("[General]\nDataFolder=/home/me/zef\nMediaFolder=/media/stick\n") << QByteArray()
            << (folders + QStringList{"Sound"})
            << "DataFolder=/home/me/zef@u MediaFolder=/media/stick@u Sound=off@s" << 0;
        // The files need no [General] line. The trailing slash of /tmp/zef/ is dropped, and a
        // relative path is accepted from the environment, though a relative DataFolder in a file
        // is a problem in a later row.
        QTest::newRow("environment over both")
            << QByteArray("DataFolder=/srv/class\n") << none << QByteArray("DataFolder=/home/me/zef\n")
            << QByteArray("ZEFRO_DATA_DIR=/tmp/zef/ ZEFRO_MEDIA_DIR=rel/media") << folders
            << "DataFolder=/tmp/zef@e MediaFolder=rel/media@e" << 0;
        // Three problems: the user's DataFolder, the user's Sound and ZEFRO_DATA_DIR each try to
        // set a locked key. Sound is locked without a system value, so its default is what holds.
        QTest::newRow("locked key") << QByteArray("[General]\nDataFolder=/srv/class\nLocked=DataFolder, Sound\n") << none
                                    << QByteArray("[General]\nDataFolder=/home/me/zef\nSound=off\nScale=2\n")
                                    << QByteArray("ZEFRO_DATA_DIR=/tmp/zef") << QStringList{"DataFolder", "Sound", "Scale"}
                                    << "DataFolder=/srv/class@s! Sound=on@d! Scale=2@u" << 3;
        // The user's Locked line is the one problem and locks nothing, so the environment still
        // wins.
        QTest::newRow("Locked only from the system")
            << none << none << QByteArray("[General]\nLocked=DataFolder\nDataFolder=/home/me/zef\n")
            << QByteArray("ZEFRO_DATA_DIR=/tmp/zef") << QStringList{"DataFolder"} << "DataFolder=/tmp/zef@e" << 1;
        // The second system file fills in what the first leaves out, and its lock holds too: Scan
        // stays two, and the user's Scan=one is the one problem.
        QTest::newRow("first system folder weighs most")
            << QByteArray("Sound=off\n") << QByteArray("Sound=on\nScan=two\nLocked=Scan\n") << QByteArray("Scan=one\n")
            << QByteArray() << QStringList{"Sound", "Scan"} << "Sound=off@s Scan=two@s!" << 1;
        // The unclosed section costs the whole system file, so Sound=off below it is lost, but the
        // user's file is still read.
        QTest::newRow("file that does not parse")
            << QByteArray("[General\nSound=off\n") << none << QByteArray("Scale=2\n") << QByteArray()
            << QStringList{"Sound", "Scale"} << "Sound=on@d Scale=2@u" << 1;
        // The length is given because the literal holds a zero byte, where a plain C string would
        // end: 10 bytes for the first line, 3 odd ones and 7 of text make 20. Even the good first
        // line is not taken.
        QTest::newRow("binary file") << QByteArray("Sound=off\n\xff\xfe\x00garbage", 20) << none << none << QByteArray()
                                     << QStringList{"Sound"} << "Sound=on@d" << 1;
        // All nine user lines are refused, one problem each. DataFolder is among them, though it
        // is not in the keys compared. Sound and ScanSeconds fall back to the system's values, the
        // others to their defaults.
        QTest::newRow("wrong types keep the layer below")
            << QByteArray("Sound=off\nScanSeconds=2\n") << none
            << QByteArray("Sound=maybe\nScanSeconds=7\nScale=3\nTimeFactor=x\nDataFolder=relative/path\n"
                          "Language=tlh\nScanPickKey=Ctrl+Q\nHighContrast=1\nDigits=roman\n")
            << QByteArray() << QStringList{"Sound", "ScanSeconds", "Scale", "TimeFactor", "Language", "ScanPickKey", "HighContrast", "Digits"}
            << "Sound=off@s ScanSeconds=2@s Scale=1@d TimeFactor=1@d Language=@d ScanPickKey=Space@d HighContrast=off@d Digits=locale@d" << 9;
        QTest::newRow("values as written, normalised")
            << none << none
            << QByteArray("Sound=OFF\nScanSeconds=0.5\nScale=1.50\nTimeFactor=3\nLanguage=pt-BR\nScanPickKey=f5\n"
                          "ScanStepKey=a\nHighContrast=On\nDataFolder=~/class\nDigits=Arabic-Indic\n")
            << QByteArray() << QStringList{"Sound", "ScanSeconds", "Scale", "TimeFactor", "Language", "ScanPickKey", "ScanStepKey", "HighContrast", "Digits"}
            << "Sound=off@u ScanSeconds=0.5@u Scale=1.5@u TimeFactor=3@u Language=pt_BR@u ScanPickKey=F5@u "
               "ScanStepKey=A@u HighContrast=on@u Digits=arabic-indic@u" << 0;
        // The clash is with the default pick key, Space, which the user never wrote. The step key
        // goes back to its own default, Return.
        QTest::newRow("pick and step the same key") << none << none << QByteArray("ScanStepKey=space\n") << QByteArray()
                                                    << QStringList{"ScanPickKey", "ScanStepKey"}
                                                    << "ScanPickKey=Space@d ScanStepKey=Return@d" << 1;
        // Sound=off under [Other] does not count as the Sound setting, so the default stays.
        QTest::newRow("unknown keys") << QByteArray("Sonud=off\n[Other]\nSound=off\n") << none << none << QByteArray()
                                      << QStringList{"Sound"} << "Sound=on@d" << 2;
        // The unknown name does not spoil the rest of the list: Sound is still locked, and the
        // user's attempt to set it is the second problem.
        QTest::newRow("unknown key in Locked") << QByteArray("Locked=Sound,Colour\n") << none << QByteArray("Sound=off\n")
                                               << QByteArray() << QStringList{"Sound"} << "Sound=on@d!" << 2;
    }

    void layers()
    {
        QFETCH(QByteArray, sys);
        QFETCH(QByteArray, sys2);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, env);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        QFETCH(int, problems);
        const Settings s = readWith(sys, sys2, user, env);
        QCOMPARE(seen(s, keys), expected);
        // The texts are gathered before the count is checked, so that a wrong count prints what
        // was told.
        QStringList told;
        for (const Settings::Problem& p : s.problems())
            told << p.text();
        QVERIFY2(int(s.problems().size()) == problems, qPrintable(told.join(u'\n')));
        // Every problem names the file or the variable it is about.
        for (const QString& t : told)
            QVERIFY2(t.contains(system_) || t.contains(system2_) || t.contains(user_) || t.contains("ZEFRO_"), qPrintable(t));
    }

    void defaultFoldersAndTheirUse()
    {
        const Settings s = readWith({}, {}, QByteArray("DataFolder=~/class\n"), {});
        QCOMPARE(s.value(u"DataFolder"), QDir::homePath() + "/class");
        QCOMPARE(s.value(u"MediaFolder"), QDir::homePath() + "/class");
        const DataFolder d = s.dataFolder();
        QCOMPARE(d.dataRoot(), QDir::homePath() + "/class");
        // This call moves HOME to a new folder, so the comparisons of s with QDir::homePath() had
        // to be made first.
        const Settings fresh = readWith({}, {}, {}, {});
        QCOMPARE(fresh.value(u"DataFolder"), QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/zef1");
        QVERIFY(!fresh.language().has_value());
        QVERIFY(fresh.soundAtStart());
        const Settings english = readWith(QByteArray("Language=en_GB\nSound=off\n"), {}, {}, {});
        // English is a language that was chosen, given as an empty string. That differs from no
        // value at all, which means no language was set.
        QCOMPARE(english.language(), std::optional<QString>(QString()));
        QVERIFY(!english.soundAtStart());
    }

    void aFileThatIsNoFileIsToldNotRead()
    {
        // Called only for the paths and the environment it sets; the result is dropped.
        readWith({}, {}, {}, {});
        QDir().mkpath(user_); // a folder at the file's name
        const Settings s = Settings::read();
        QCOMPARE(int(s.problems().size()), 1);
        QVERIFY(s.problems().front().text().contains(user_));
        // The folder at user_ is still there, so the unusable system file adds a second problem to
        // the first.
        write(system_, QByteArray(70 * 1024, 'x'));
        QCOMPARE(int(Settings::read().problems().size()), 2);
    }

    // The example the package ships, every key taken in: nothing to tell.
    void theShippedExampleReads()
    {
        QFile example(QStringLiteral(ZEFRO_EXAMPLE_CONF));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QByteArray bytes = example.readAll();
        // The replacements below look for a semicolon directly before the key at the start of a
        // line, so the example must be written that way.
        QVERIFY(bytes.contains("\n;DataFolder="));
        const Settings commented = readWith(bytes, {}, {}, {});
        QVERIFY(commented.problems().empty());
        bytes.replace("\n;Locked=", "\nLocked=");
        // The newline before and the '=' after keep one key from matching inside another: ";Scan="
        // leaves ";ScanSeconds=" alone.
        for (const QString& key : Settings::keys())
            bytes.replace("\n;" + key.toLatin1() + '=', "\n" + key.toLatin1() + '=');
        const Settings s = readWith(bytes, {}, {}, {});
        QStringList told;
        for (const Settings::Problem& p : s.problems())
            told << p.text();
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
        // A key the example leaves out would still have its default as source and fail here.
        for (const QString& key : Settings::keys())
            QVERIFY2(s.get(key).from == From::SystemFile, qPrintable(key));
        QVERIFY(s.get(u"DataFolder").locked);
    }

    void describeNamesEachKeyItsValueAndItsSource()
    {
        const Settings s = readWith(QByteArray("DataFolder=/srv/class\nLocked=DataFolder\n"), {},
                                    QByteArray("Sound=off\n"), QByteArray("ZEFRO_MEDIA_DIR=/media/m"));
        // Skipping empty parts drops the piece after a final newline, so the count can equal the
        // number of keys.
        const QStringList lines = s.describe().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), Settings::keys().size());
        // The fixed indexes rest on the order of the lines in describe(): DataFolder, MediaFolder,
        // one not compared here, Sound, Scan. A key put in among them shifts the numbers.
        QCOMPARE(lines[0], "DataFolder=/srv/class  (system file " + system_ + ", locked)");
        QCOMPARE(lines[1], QStringLiteral("MediaFolder=/media/m  (environment ZEFRO_MEDIA_DIR)"));
        QCOMPARE(lines[3], "Sound=off  (user file " + user_ + ")");
        QCOMPARE(lines[4], QStringLiteral("Scan=off  (default)"));
    }
};

// The guiless main makes a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
