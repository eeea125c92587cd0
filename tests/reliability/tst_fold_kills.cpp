// The start-up fold of kept sessions is killed (SIGKILL) at random moments,
// hundreds of times; after each kill a normal start folds what is left. Every
// kept session must then stand in its history, the top three and the answer
// record exactly once:
// the files end byte for byte as after one fold that was never interrupted.
#include "RecorderFiles.h"
#include "answers/Answers.h"
#include "answers/RecordSink.h"
#include "fakes/Fakes.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"
#include "users/KeptResults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <limits>
#include <map>

using namespace zefro;
using namespace zefro::test;

namespace {

// Ann's level 1 and Bob's level 2, with files from earlier sessions.
const std::map<QString, QByteArray> kSeed = {
    {"M1", "80,2,01/12/2026\r80,2,01/12/2026\r\r\r\n"},
    {"B2", "70,3,01/12/2026\r70,3,01/12/2026\r\r\r\n"},
    {"TTuse1.dat", "Cy,85,3,01/12/2026\rDee,75,2,01/12/2026\r0,0,0,01/12/2026\r\r\n"},
    {"TTuse2.dat", "Cy,65,3,01/12/2026\r0,0,0,01/12/2026\r0,0,0,01/12/2026\r\r\n"},
    {"M1.sums", "zefro1-sums,1,1\r\n7+8,1,1,0,0,0,0,0,0,R900,900,\r\n"},
    {"B2.sums", "zefro1-sums,1,2\r\nno-carry,1,1,0,0,0,0,0,0,R900,900,\r\n"},
};

// Ten sessions kept by a copy that found the folder busy: six of Ann's, four
// of Bob's, some of them good enough for the top three.
void seed(const QString& dir)
{
    QDir().mkpath(dir);
    for (const auto& [name, bytes] : kSeed)
        QVERIFY(textfile::writeAtomically(dir + '/' + name, bytes));
    const DataFolder data(dir, dir);
    for (int i = 0; i < 10; ++i) {
        const bool ann = i % 5 < 3;
        KeptResult r;
        r.when = 1766400000000 + i;
        r.level = ann ? 1 : 2;
        r.stem = ann ? "M1" : "B2";
        r.name = ann ? "Ann" : "Bob";
        r.percent = qint16(50 + 5 * i);
        r.seconds = 1.5f + float(i);
        r.date = QStringLiteral("s%1").arg(i);
        // Two first clicks each, one of them on a sum every session shares.
        std::vector<answers::SumAnswer> clicks;
        if (ann)
            clicks = {{7, 8, i % 2 == 0, i % 2 == 0 ? std::nullopt : std::optional<double>(16), 1000 + i},
                      {double(i % 9 + 1), 3, true, std::nullopt, 500}};
        else
            clicks = {{27, 15, false, 32, 4000 + i}, {23, 45, true, std::nullopt, 2000}};
        r.answers = answers::AnswerListBytes(clicks);
        QVERIFY(KeepResult(data, r));
    }
}

QStringList keptIn(const QString& dir)
{
    return QDir(dir).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Files | QDir::Hidden);
}

std::map<QString, QByteArray> filesOf(const QString& dir)
{
    std::map<QString, QByteArray> out;
    for (const auto& entry : kSeed)
        out[entry.first] = fileBytes(dir + '/' + entry.first).value_or("<missing>");
    return out;
}

// A normal start's pass over the folder, in this process.
bool normalStart(const QString& dir)
{
    FakePlatform fx;
    DataFolder data(dir, dir);
    const Platform pf{fx.clock, fx.random, fx.prompter, data, fx.tones, fx.media, fx.printer, fx.help};
    const answers::RecordSink sink;
    return FoldAndEnsureTopThree(pf, "ZEFRO #1", 1, true, &sink) && fx.prompter.shown.empty();
}

} // namespace

class TestFoldKills : public QObject {
    Q_OBJECT
private slots:
    void killedFoldsApplyEachSessionOnce()
    {
        const int kills = qEnvironmentVariableIntValue("ZEFRO_FOLD_KILLS") > 0
                              ? qEnvironmentVariableIntValue("ZEFRO_FOLD_KILLS") : 300;
        // ZEFRO_FOLD_SEED=N replays a run's kill moments (the seed it printed).
        bool given = false;
        const quint32 chosen = qEnvironmentVariable("ZEFRO_FOLD_SEED").toUInt(&given);
        const quint32 seed = given ? chosen : QRandomGenerator::global()->generate();
        qInfo("seed %u%s; ZEFRO_FOLD_SEED=%u replays it", seed, given ? " (given)" : "", seed);
        QRandomGenerator rng(seed);

        QTemporaryDir tmp;
        // The files as one fold, never interrupted, leaves them.
        const QString reference = tmp.path() + "/reference";
        ::seed(reference);
        QVERIFY(normalStart(reference));
        QVERIFY(keptIn(reference).isEmpty());
        const std::map<QString, QByteArray> expected = filesOf(reference);
        QVERIFY(expected != kSeed);

        // How long a fold takes here, from the recorder's "folding" line to
        // its "folded": the kills are spread over a little more than that.
        // The quickest of three, so that a busy machine (the suite runs its
        // tests side by side) does not spread them far past the fold.
        qint64 foldUs = std::numeric_limits<qint64>::max();
        for (int n = 0; n < 3; ++n) {
            const QString probe = tmp.path() + QStringLiteral("/probe%1").arg(n);
            ::seed(probe);
            QProcess p;
            p.start(SESSION_RECORDER, {probe, "0", "1", "0", "--fold"});
            QByteArray out;
            while (!out.contains("folding")) {
                QVERIFY(p.waitForReadyRead(20000));
                out += p.readAllStandardOutput();
            }
            QElapsedTimer t;
            t.start();
            // To the "folded" line, not the process's end: a sanitizer's
            // checks at exit are no part of the fold.
            while (!out.contains("folded")) {
                QVERIFY(p.waitForReadyRead(20000));
                out += p.readAllStandardOutput();
            }
            foldUs = std::min(foldUs, std::max<qint64>(t.nsecsElapsed() / 1000, 1000));
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(filesOf(probe), expected);
        }

        int untouched = 0; // killed before the fold wrote anything the next start sees
        int midway = 0;    // some files rewritten, the kept files still there
        int rewritten = 0; // both files rewritten, kept files still there: the case a second fold must skip
        int done = 0;      // the fold had finished
        for (int k = 0; k < kills; ++k) {
            const QString dir = tmp.path() + QStringLiteral("/run%1").arg(k);
            ::seed(dir);
            QProcess p;
            p.start(SESSION_RECORDER, {dir, "0", "1", "0", "--fold"});
            QVERIFY(p.waitForReadyRead(20000));
            QVERIFY(p.readLine().startsWith("folding"));
            QThread::usleep(rng.bounded(quint32(foldUs * 12 / 10)));
            p.kill();
            QVERIFY(p.waitForFinished(10000));

            const std::map<QString, QByteArray> after = filesOf(dir);
            const qsizetype left = keptIn(dir).size();
            if (after == kSeed)
                ++untouched;
            else if (after == expected && left > 0)
                ++rewritten;
            else if (after == expected)
                ++done;
            else
                ++midway;
            QVERIFY2(left <= 10, qPrintable(QString::number(left)));

            QVERIFY2(normalStart(dir), qPrintable(QStringLiteral("kill %1").arg(k)));
            QVERIFY2(keptIn(dir).isEmpty(), qPrintable(QStringLiteral("kill %1: %2").arg(k).arg(keptIn(dir).join(' '))));
            const std::map<QString, QByteArray> folded = filesOf(dir);
            for (const auto& [name, bytes] : expected)
                QVERIFY2(folded.at(name) == bytes,
                         qPrintable(QStringLiteral("kill %1 (%2 kept files left by it), %3:\n%4\nexpected\n%5")
                                        .arg(k)
                                        .arg(left)
                                        .arg(name, QString::fromUtf8(folded.at(name)), QString::fromUtf8(bytes))));
            QDir(dir).removeRecursively();
        }
        qInfo("%d kills over a fold of %lld us: %d before its first rewrite, %d between its rewrites, %d after them "
              "with kept files left, %d after its end",
              kills, foldUs, untouched, midway, rewritten, done);
        // Enough kills must land inside the fold, or the test proves little.
        QVERIFY2(midway > kills / 8, qPrintable(QString::number(midway)));
    }
};

QTEST_GUILESS_MAIN(TestFoldKills)
#include "tst_fold_kills.moc"
