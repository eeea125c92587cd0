// One history pass over a full file (a best record and 200 sessions): the
// read, the rewrite through a temporary file, the data lock, and the parse
// and format alone.
#include "drill/Session.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/FormPrinter.h"
#include "platform/HelpViewer.h"
#include "platform/MediaPlayer.h"
#include "platform/RandomSource.h"
#include "platform/ToneDevice.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/History.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

namespace {

class FixedClock final : public Clock {
public:
    double timeOfDay() const override { return 0.5; }
    QDate today() const override { return {2026, 12, 22}; }
    QString shortDate() const override { return QStringLiteral("22/12/2026"); }
};

class SilentPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString&, Buttons, Icon) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
        return Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

QByteArray fullFile()
{
    QByteArray out = "100,2.5,01/12/2026\r";
    for (int i = 0; i < kHistoryLimit; ++i)
        out += QByteArray::number(i % 101) + ',' + QByteArray::number(1 + i / 7.0, 'g', 7) + ",22/12/2026\r";
    return out + "\r\r\n";
}

} // namespace

class BenchHistory : public QObject {
    Q_OBJECT
private slots:
    void pass_data()
    {
        QTest::addColumn<bool>("record");
        QTest::newRow("record") << true;
        QTest::newRow("view") << false;
    }
    void pass()
    {
        QFETCH(bool, record);
        QTemporaryDir dir;
        DataFolder data(dir.path(), dir.path());
        FixedClock clock;
        SilentPrompter prompter;
        MtRandomSource random;
        NullToneDevice tones;
        NullMediaPlayer media;
        NullFormPrinter printer;
        NullHelpViewer help;
        const Platform pf{clock, random, prompter, data, tones, media, printer, help};
        Session session;
        session.level = 1;
        PendingResult result;
        const CurrentUser user{QStringLiteral("Ann"), {"M1", "H1", "B1", "T1"}};
        const HistoryContext cx{session, result, user, pf, QStringLiteral("ZEFRO #1")};
        const SessionOutcome s{70, 150 / 86400.0, 10};
        QVERIFY(textfile::writeAtomically(data.dataFile("M1"), fullFile()));
        QBENCHMARK {
            HistoryPass(record ? HistoryMode::Record : HistoryMode::View, cx, {}, s);
        }
    }

    void parseAndFormat()
    {
        const QString text = textfile::decode(fullFile());
        QBENCHMARK {
            const HistoryContents c = ParseHistory(text);
            QByteArray bytes = HistoryFileBytes(*c.best, c.sessions);
            Q_UNUSED(bytes);
        }
    }
};

QTEST_GUILESS_MAIN(BenchHistory)
#include "bench_history.moc"
