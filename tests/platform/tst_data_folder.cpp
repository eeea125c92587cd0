#include "fakes/Fakes.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QTest>

using namespace zefro;

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void environmentChoosesTheFolder()
    {
        QTemporaryDir dir;
        qputenv("ZEFRO_DATA_DIR", (dir.path() + "/d/").toUtf8());
        qunsetenv("ZEFRO_MEDIA_DIR");
        DataFolder f = DataFolder::fromEnvironment();
        QCOMPARE(f.dataRoot(), dir.path() + "/d");
        QCOMPARE(f.mediaRoot(), dir.path() + "/d");
        qputenv("ZEFRO_MEDIA_DIR", (dir.path() + "/m").toUtf8());
        QCOMPARE(DataFolder::fromEnvironment().mediaRoot(), dir.path() + "/m");

        qunsetenv("ZEFRO_DATA_DIR");
        qputenv("XDG_DATA_HOME", (dir.path() + "/xdg").toUtf8());
        QCOMPARE(DataFolder::fromEnvironment().dataRoot(), dir.path() + "/xdg/zef1");
    }

    void mapsTheFixedFolders_data()
    {
        QTest::addColumn<QString>("dosPath");
        QTest::addColumn<QString>("local");
        // "<D>" and "<M>" stand for the two folders
        QTest::newRow("users") << "c:\\zef1\\users.dat" << "<D>/users.dat";
        QTest::newRow("upper case") << "C:\\ZEF1\\TTuse1.dat" << "<D>/TTuse1.dat";
        QTest::newRow("stem with a point") << "c:\\zef1\\M1234567.89" << "<D>/M1234567.89";
        QTest::newRow("media") << "a:\\m1.mdi" << "<M>/m1.mdi";
        QTest::newRow("climbing out") << "c:\\zef1\\..\\x" << "";
        QTest::newRow("sub folder") << "c:\\zef1\\a\\b" << "";
        QTest::newRow("slash inside") << "c:\\zef1\\a/b" << "";
        QTest::newRow("empty name") << "c:\\zef1\\" << "";
        QTest::newRow("other drive") << "d:\\zef1\\users.dat" << "";
        QTest::newRow("control character") << "c:\\zef1\\a\tb" << "";
    }
    void mapsTheFixedFolders()
    {
        QFETCH(QString, dosPath);
        QFETCH(QString, local);
        test::TempDataFolder t;
        if (local.startsWith("<D>"))
            local = t.folder.dataRoot() + local.mid(3);
        else if (local.startsWith("<M>"))
            local = t.folder.mediaRoot() + local.mid(3);
        QCOMPARE(t.folder.map(dosPath), local);
    }

    void plainFileNames()
    {
        for (const char* good : {"M-notreg", "T1234567.125", "..a", "Ann Lee", "\xc3\xa9l\xc3\xa8ve"})
            QVERIFY2(DataFolder::isPlainFileName(QString::fromUtf8(good)), good);
        for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "c:x", "a\rb", "a\x7f"})
            QVERIFY2(!DataFolder::isPlainFileName(QString::fromUtf8(bad)), bad);
    }

    void folderIsCreatedOnFirstNeed()
    {
        test::TempDataFolder t;
        QVERIFY(!QFileInfo::exists(t.folder.dataRoot()));
        const QString path = t.folder.dataFile("users.dat");
        QVERIFY(QFileInfo(t.folder.dataRoot()).isDir());
        QCOMPARE(path, t.folder.dataRoot() + "/users.dat");
    }

    void decodesUtf8ElseWindows1252()
    {
        QCOMPARE(textfile::decode("Ann,M1"), QString("Ann,M1"));
        QCOMPARE(textfile::decode("Z\xc3\xbc" "rich"), QString::fromUtf8("Z\u00fcrich"));
        QCOMPARE(textfile::decode("Z\xfc" "rich \x80"), QString::fromUtf8("Z\u00fcrich \u20ac"));
        QCOMPARE(textfile::encode(QString::fromUtf8("\u0418\u0440\u0430")), QByteArray("\xd0\x98\xd1\x80\xd0\xb0"));
    }

    void atomicWriteReplacesOrKeepsTheOldFile()
    {
        test::TempDataFolder t;
        const QString path = t.folder.dataFile("users.dat");
        QVERIFY(textfile::writeAtomically(path, "old\r"));
        QCOMPARE(*textfile::readBytes(path), QByteArray("old\r"));
        QVERIFY(textfile::writeAtomically(path, "new\r\n"));
        QCOMPARE(*textfile::readBytes(path), QByteArray("new\r\n"));

        QString error;
        QVERIFY(!textfile::writeAtomically(t.folder.dataRoot() + "/no/such/dir/f", "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!textfile::writeAtomically(QString(), "x", &error));
        QVERIFY(!textfile::readBytes(t.folder.dataRoot() + "/missing").has_value());
        // nothing but the file itself is left in the folder
        QCOMPARE(QDir(t.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden), QStringList{"users.dat"});
    }

    void lockIsExclusiveWhileHeld()
    {
        test::TempDataFolder t;
        const QByteArray path = QFile::encodeName(t.folder.dataRoot() + "/.zef1.lock");
        auto othersCanLock = [&] {
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
            const bool ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        {
            DataLock first(t.folder);
            QVERIFY(first.isLocked());
            QVERIFY(!othersCanLock());
        }
        QVERIFY(othersCanLock());
        // A folder where the lock file cannot be made gives no lock, at once.
        test::TempDataFolder bad;
        QVERIFY(textfile::writeAtomically(bad.dir.path() + "/file", "x"));
        DataFolder inFile(bad.dir.path() + "/file/data", bad.dir.path());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!DataLock(inFile).isLocked());
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
