// A save is durable when it returns: after a power cut each file is the old
// version or the new one. So, for every file a session's end writes, the
// system calls come in this order: the temporary file created (never through
// a link), written, synced, closed, renamed over the file, and then the
// folder synced. Traced with strace around a recorder's session. The answer
// record, saved right before the history, leaves its folder's sync to the
// history's save: its rename is synced by the next folder sync, before the
// session's end returns.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDurableSave : public QObject {
    Q_OBJECT
private slots:
    void eachSaveIsSyncedRenamedAndItsFolderSynced_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("files");
        // A first session: the history file made, then written with the
        // session, and the level's top three.
        QTest::newRow("history") << "0" << QStringList{} << QStringList{"M1", "M1", "TTuse1.dat"};
        // Copy 1's first click is on 2 + 1.
        QTest::newRow("with answers") << "1" << QStringList{"--answers"} << QStringList{"M1.sums", "M1", "M1", "TTuse1.dat"};
    }
    void eachSaveIsSyncedRenamedAndItsFolderSynced()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, options);
        QFETCH(QStringList, files);
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir tmp;
        const QString data = QDir(tmp.path()).canonicalPath() + "/data";
        QVERIFY(QDir().mkpath(data));
        const QString log = tmp.path() + "/trace";
        QProcess p;
        p.start(strace, QStringList{"-f", "-qq", "-y", "-s", "0", "-o", log, "-e",
                                    "trace=openat,write,fsync,fdatasync,close,rename,renameat,renameat2",
                                    SESSION_RECORDER, data, id, "1", "1"} + options);
        QVERIFY(p.waitForFinished(60000));
        if (p.exitCode() != 0 && p.readAllStandardError().contains("ptrace"))
            QSKIP("strace may not trace here");
        QCOMPARE(p.exitCode(), 0);

        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the calls on the data folder and the files in it.
        QStringList calls;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw);
            if (!line.contains("<" + data))
                continue;
            calls << line.mid(line.indexOf(' ') + 1).trimmed(); // without the pid
        }

        const QRegularExpression created("^openat\\(\\d+<([^>]*)>, \"(\\.zef1-save-\\w{6})\", O_WRONLY\\|O_CREAT\\|O_EXCL\\|O_NOFOLLOW");
        const QRegularExpression renamed("^renameat2?\\(\\d+<[^>]*>, \"(\\.zef1-save-\\w{6})\", \\d+<[^>]*>, \"([^\"]+)\"");
        QStringList saved;
        bool unsynced = false; // a rename whose folder sync is still to come
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls[i].startsWith("fsync(") && calls[i].contains("<" + data + ">)"))
                unsynced = false;
            const auto c = created.match(calls[i]);
            if (!c.hasMatch())
                continue;
            const QString temp = data + '/' + c.captured(2);
            // Then, in this order: writes, one sync, the close, the rename,
            // the folder's sync.
            qsizetype k = i + 1;
            int writes = 0;
            while (k < calls.size() && calls[k].startsWith("write(") && calls[k].contains("<" + temp + ">")) {
                ++writes;
                ++k;
            }
            QVERIFY2(writes >= 1, qPrintable(calls.mid(i, 6).join('\n')));
            QVERIFY2(k < calls.size() && QRegularExpression("^f(data)?sync\\(\\d+<" + QRegularExpression::escape(temp) + ">").match(calls[k]).hasMatch(),
                     qPrintable(calls.mid(i, 6).join('\n')));
            ++k;
            QVERIFY2(k < calls.size() && calls[k].startsWith("close(") && calls[k].contains("<" + temp + ">"),
                     qPrintable(calls.mid(i, 6).join('\n')));
            ++k;
            const auto r = k < calls.size() ? renamed.match(calls[k]) : QRegularExpressionMatch();
            QVERIFY2(r.hasMatch() && r.captured(1) == c.captured(2), qPrintable(calls.mid(i, 6).join('\n')));
            ++k;
            saved << r.captured(2);
            if (r.captured(2).endsWith(".sums") && !(k < calls.size() && calls[k].startsWith("fsync("))) {
                unsynced = true; // the next save syncs the folder
                continue;
            }
            QVERIFY2(k < calls.size() && calls[k].startsWith("fsync(") && calls[k].contains("<" + data + ">)"),
                     qPrintable(calls.mid(i, 7).join('\n')));
        }
        QVERIFY2(!unsynced, "a rename was never followed by its folder's sync");
        QCOMPARE(saved, files);
    }
};

QTEST_GUILESS_MAIN(TestDurableSave)
#include "tst_durable_save.moc"
