// A pupil's own settings file: what is read from it, what is refused, and
// how it is rewritten.
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "users/PupilRecords.h"
#include "users/PupilSettings.h"
#include "users/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

using Values = QMap<QString, QString>;

// The four stems of one pupil, built from the number 123, lead PupilSettingsFileName to the
// settings file, so what put() writes and what the functions under test open is the same file. The
// parse and format tests work on bytes alone; the reading and writing tests take a fresh
// TempDataFolder.
class TestPupilSettings : public QObject {
    Q_OBJECT

    const std::array<QString, 4> stems = StemsForNumber(QStringLiteral("123"));

    // Writes with plain QFile instead of WritePupilSetting, so a test can place content the writer
    // would refuse. A failed QVERIFY in here returns from put() and not from the calling test.
    void put(const TempDataFolder& d, const QByteArray& bytes)
    {
        QDir().mkpath(d.folder.dataRoot());
        QFile f(d.file(PupilSettingsFileName(stems)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    // A row holds the file's bytes, the values that must survive and the number of problems told.
    // parse() compares the count of problems and not their wording.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Values>("values");
        QTest::addColumn<int>("problems");
        QTest::newRow("every key") << QByteArray("[General]\nScan=two\nScanSeconds=0.5\nScanPickKey=F5\n"
                                                 "ScanStepKey=F6\nScale=2\nHighContrast=on\nTimeFactor=3\n")
                                   << Values{{"Scan", "two"},         {"ScanSeconds", "0.5"}, {"ScanPickKey", "F5"},
                                             {"ScanStepKey", "F6"},   {"Scale", "2"},         {"HighContrast", "on"},
                                             {"TimeFactor", "3"}}
                                   << 0;
        // Written by hand on Windows: CRLF, blanks, comments, a case of its own.
        QTest::newRow("by hand") << QByteArray("; Ann\r\n[General]\r\n  TimeFactor = 1.50 \r\n\r\nHighContrast=ON\r\n")
                                 << Values{{"TimeFactor", "1.5"}, {"HighContrast", "on"}} << 0;
        // Keys before any group line count as settings, and a last line without a line end is
        // still read.
        QTest::newRow("no group line") << QByteArray("TimeFactor=2") << Values{{"TimeFactor", "2"}} << 0;
        // What is not a pupil's setting is told and passed over, the rest kept.
        QTest::newRow("a folder is the class's")
            << QByteArray("DataFolder=/tmp\nTimeFactor=2\n") << Values{{"TimeFactor", "2"}} << 1;
        // Four refused lines give four problems. "on" is a value for HighContrast but not for
        // Scan.
        QTest::newRow("values out of range") << QByteArray("TimeFactor=10\nScale=3\nScanSeconds=0.1\nScan=on\n")
                                             << Values{} << 4;
        // The foreign group costs one problem and its TimeFactor is lost; reading resumes at
        // [General].
        QTest::newRow("another group") << QByteArray("[Other]\nTimeFactor=2\n[General]\nScale=1.5\n")
                                       << Values{{"Scale", "1.5"}} << 1;
        // Key names are compared without regard to case, so Space and space clash. Both entries
        // are dropped, not just the second, and the pair counts as one problem.
        QTest::newRow("one key for both switches")
            << QByteArray("ScanPickKey=Space\nScanStepKey=space\nScan=one\n") << Values{{"Scan", "one"}} << 1;
        QTest::newRow("a line without =") << QByteArray("TimeFactor\n") << Values{} << 1;
        // The length 6 is needed: the literal begins with a zero byte, and without a length
        // QByteArray would stop there and repeat the "empty" row.
        QTest::newRow("not text") << QByteArray("\x00\xff\xfe=\x01\n", 6) << Values{} << 1;
        QTest::newRow("empty") << QByteArray() << Values{} << 0;
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        const PupilSettings s = ParsePupilSettings(bytes);
        QTEST(s.values, "values");
        QTEST(int(s.problems.size()), "problems");
    }

    // A QMap iterates in key order, which would put HighContrast first. The expected bytes begin
    // with Scan, so the formatter keeps an order of its own.
    void formatReadsBack()
    {
        const Values v{{"Scan", "one"}, {"TimeFactor", "1.5"}, {"HighContrast", "on"}};
        const QByteArray bytes = FormatPupilSettings(v);
        QCOMPARE(bytes, QByteArray("[General]\nScan=one\nHighContrast=on\nTimeFactor=1.5\n"));
        QCOMPARE(ParsePupilSettings(bytes).values, v);
    }

    // Empty values with an empty reason mean there was nothing to read; empty values with a reason
    // mean the file was refused.
    void readRefusesWhatIsNotAFile()
    {
        TempDataFolder d;
        // No file: no settings and nothing to tell.
        PupilSettings s = ReadPupilSettings(d.folder, stems);
        QVERIFY(s.values.isEmpty() && s.reason.isEmpty());

        put(d, "TimeFactor=2\n");
        QCOMPARE(ReadPupilSettings(d.folder, stems).values, (Values{{"TimeFactor", "2"}}));

        // A link in its place may point at another account's files.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("other");
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("TimeFactor=3\n");
        t.close();
        // The file has to go first, because QFile::link does not replace an existing name.
        QVERIFY(QFile::remove(d.file(PupilSettingsFileName(stems))));
        QVERIFY(QFile::link(target, d.file(PupilSettingsFileName(stems))));
        s = ReadPupilSettings(d.folder, stems);
        QVERIFY(s.values.isEmpty());
        QVERIFY(!s.reason.isEmpty());
        QString error;
        // Writing is refused as well, and the link must still be there afterwards with the same
        // target, not replaced by a new file.
        QVERIFY(!WritePupilSetting(d.folder, stems, "TimeFactor", "2", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFileInfo(d.file(PupilSettingsFileName(stems))).symLinkTarget(), target);

        // Megabytes are no settings of ours, and are not read.
        QVERIFY(QFile::remove(d.file(PupilSettingsFileName(stems))));
        // The link was removed first, or put() would have written through it into the other file.
        // The size is 13 + 65536 = 65549 bytes, and the valid first line shows that no part of a
        // refused file is used.
        put(d, "TimeFactor=2\n" + QByteArray(64 * 1024, ';'));
        s = ReadPupilSettings(d.folder, stems);
        QVERIFY(s.values.isEmpty());
        QVERIFY(s.reason.contains("too large"));
    }

    void writeSetsAndRemovesOneKey()
    {
        TempDataFolder d;
        QDir().mkpath(d.folder.dataRoot());
        QString error;
        // Values are stored in one normal form: 2.0 becomes 2, and ON below becomes on. Key names
        // get no such help, so "highcontrast" is refused.
        QVERIFY2(WritePupilSetting(d.folder, stems, "TimeFactor", "2.0", &error), qPrintable(error));
        QVERIFY2(WritePupilSetting(d.folder, stems, "highcontrast", "on", &error) == false, "keys as written");
        QVERIFY(WritePupilSetting(d.folder, stems, "HighContrast", "ON", &error));
        QCOMPARE(textfile::readBytes(d.file(PupilSettingsFileName(stems))).value(),
                 QByteArray("[General]\nHighContrast=on\nTimeFactor=2\n"));
        // A null value removes the key and leaves the others in the file.
        QVERIFY(WritePupilSetting(d.folder, stems, "TimeFactor", QString(), &error));
        QCOMPARE(ReadPupilSettings(d.folder, stems).values, (Values{{"HighContrast", "on"}}));
        // A value the pupil's program could not use is refused, the file kept.
        QVERIFY(!WritePupilSetting(d.folder, stems, "Scale", "4", &error));
        QVERIFY(error.contains("Scale"));
        QVERIFY(!WritePupilSetting(d.folder, stems, "DataFolder", "/tmp", &error));
        QCOMPARE(ReadPupilSettings(d.folder, stems).values, (Values{{"HighContrast", "on"}}));
        // No temporary file is left beside it.
        QCOMPARE(QDir(d.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden).filter(textfile::kSavePrefix),
                 QStringList());
    }
};

QTEST_MAIN(TestPupilSettings)
#include "tst_pupil_settings.moc"
