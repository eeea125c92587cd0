// A copy killed in the middle of a save leaves its temporary file behind.
// The next start of the program clears such leftovers away, once they are
// older than a minute (a younger one may belong to a copy writing right
// now), and nothing else.
#include "RecorderFiles.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

using namespace zefro;
using namespace zefro::test;

namespace {

void age(const QString& path, int seconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

void put(const QString& path, const QByteArray& bytes, int ageSeconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    age(path, ageSeconds);
}

} // namespace

class TestKilledWriter : public QObject {
    Q_OBJECT
private slots:
    void leftoversOfAKilledSaveGoAtTheNextStart()
    {
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));
        const QByteArray users = "Ann, M1, H1, B1, T1\r";
        QVERIFY(textfile::writeAtomically(data + "/users.dat", users));

        // A recorder stopped inside its first save, then killed there.
        QProcess recorder;
        recorder.start(SESSION_RECORDER, {data, "0", "1", "1", "--hang-in-sync"});
        QVERIFY(recorder.waitForStarted());
        QString left;
        QElapsedTimer waited;
        waited.start();
        while (left.isEmpty() && waited.elapsed() < 20000) {
            for (const QString& name : QDir(data).entryList(QDir::Files | QDir::Hidden))
                if (textfile::isSaveTemporary(name))
                    left = name;
            QThread::msleep(2);
        }
        QVERIFY2(!left.isEmpty(), "the recorder never began a save");
        recorder.kill();
        QVERIFY(recorder.waitForFinished(10000));
        QVERIFY(QFile::exists(data + '/' + left));
        age(data + '/' + left, 120);

        // Around it: what must stay. Names of an earlier version's saves
        // ("NAME.XXXXXX") cannot be told from a person's backups, so both stay.
        const QStringList go = {left};
        const QStringList stay = {
            ".zef1-save-Young1",   // a copy may be writing it now
            ".zef1-save-Young2",   // half a minute old: the same
            ".zef1-save-abc",      // not the pattern
            "M1234567.123456",     // a history file whose name has a point
            "users.dat.backup",    // someone's copies
            "users.dat.Backup",
            "users.dat.bak001",
            "users.dat.2026v1",
            "users.dat.v2copy",
            "users.dat.q3ZpLk",
            "TTuse1.dat.copy01",
            "TTuse1.dat.Term01",
            "M200.old123",
            "M1.WgNZNE",
            "zef1.HLP.orig01",
            "M100.a1b2c3",
            "notes.WgNZNE",
            "M1234567.sums",       // the program's own answer records and settings
            "M-notreg.sums",
            "M1234567.settings",
            "M1",
        };
        for (const QString& name : stay)
            put(data + '/' + name, "kept\r", name == ".zef1-save-Young1" ? 0 : name == ".zef1-save-Young2" ? 30 : 120);
        QVERIFY(QFile::link(tmp.path() + "/elsewhere", data + "/.zef1-save-Linked"));
        age(data + "/users.dat", 120);

        // The program started again, to its start form and out.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZEFRO_DATA_DIR", data);
        env.insert("ZEFRO_STARTUP_TRACE", "exit");
        env.insert("XDG_RUNTIME_DIR", tmp.path());
        program.setProcessEnvironment(env);
        program.start(ZEFRO_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);

        for (const QString& name : go)
            QVERIFY2(!QFile::exists(data + '/' + name), qPrintable(name + " was left"));
        for (const QString& name : stay)
            QVERIFY2(QFile::exists(data + '/' + name), qPrintable(name + " was removed"));
        QVERIFY(QFileInfo(data + "/.zef1-save-Linked").isSymLink());
        QCOMPARE(*fileBytes(data + "/users.dat"), users);
    }
};

QTEST_GUILESS_MAIN(TestKilledWriter)
#include "tst_killed_writer.moc"
