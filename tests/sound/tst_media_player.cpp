// The real media player with the backend that is installed: whatever it
// cannot play is dropped quietly and quickly, and nothing waits for ever.
#include "platform/sound/QtMediaPlayer.h"
#include "shell/core/Sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

namespace {

QStringList multimediaMessages;
QtMessageHandler previousHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && QByteArray(context.category).startsWith("qt.multimedia"))
        multimediaMessages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        previousHandler = qInstallMessageHandler(recordMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void filesThatCannotPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::newRow("no such file") << "m1.mdi" << QByteArray();
        QTest::newRow("not media") << "junk.mdi" << QByteArray("this is not a MIDI file\r\n").repeated(40);
        QTest::newRow("a folder") << "" << QByteArray();
    }
    void filesThatCannotPlay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        multimediaMessages.clear();
        QtMediaPlayer player(1000, 1000);
        QElapsedTimer t;
        t.start();
        if (!content.isEmpty()) {
            // The backend may accept the file and fail on play; either way
            // the whole request ends within its watchdogs.
            PlayMediaFile(player, path);
        } else {
            QVERIFY(!player.open(path));
        }
        QVERIFY2(t.elapsed() < 1000 + 1000 + 1000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(multimediaMessages.isEmpty(), qPrintable(multimediaMessages.join('\n')));
    }

    void playBeforeOpenDoesNothing()
    {
        QtMediaPlayer player(1000, 1000);
        player.playToEnd(dir.filePath("m1.mdi"));
        player.close(dir.filePath("m1.mdi"));
        QVERIFY(!player.open(QString()));
    }

    // Where the backend can play a WAV (not the bare GStreamer install: no
    // decoder there), the play waits for the end and no longer.
    void playsToTheEnd()
    {
        const QString wav = dir.filePath("tone.wav");
        QCOMPARE(QProcess::execute("sox", {"-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "0.6",
                                           "sine", "440", "vol", "0.3"}),
                 0);
        QtMediaPlayer player(3000, 3000);
        if (!player.open(wav))
            QSKIP("this media backend cannot play a WAV file");
        QElapsedTimer t;
        t.start();
        player.playToEnd(wav);
        const qint64 ms = t.elapsed();
        player.close(wav);
        qInfo("0.6 s file played in %lld ms", ms);
        QVERIFY2(ms >= 500 && ms < 3000, qPrintable(QString::number(ms)));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_media_player.moc"
