// Data folders as schools have them: an old installation's files in
// capitals and in a single-byte encoding, and files far larger than any the
// program writes. Whole sessions through the program; files compared byte
// for byte.
#include "RecordsTest.h"
#include "forms/Form1.h"
#include "forms/Form3.h"
#include "forms/Startfrm.h"

#include <QCryptographicHash>
#include <QListWidget>
#include <memory>

using namespace zefro;
using namespace zefro::test;

namespace {

constexpr int kMB = 1024 * 1024;

// A user list of ordinary records, SIZE bytes or a little more.
QByteArray manyPupils(qsizetype size)
{
    QByteArray out;
    out.reserve(size + 64);
    for (int n = 0; out.size() < size; ++n)
        out += "Pupil " + QByteArray::number(n) + ", M" + QByteArray::number(n) + ", H1, B1, T1\r";
    return out;
}

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

class TestOldFolders : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fx;
    std::unique_ptr<RecordsProgram> program;

    QString file(const char* name) { return fx->data.file(QString::fromLatin1(name)); }
    QStringList dataFiles()
    {
        QStringList files = QDir(fx->data.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(".zef1.lock");
        files.sort(Qt::CaseSensitive);
        return files;
    }
    Startfrm* start() { return program->startForm(); }
    QLabel* label(const char* name) { return child<QLabel>(start(), name); }
    QStringList entries()
    {
        QStringList out;
        auto* l = child<QListWidget>(start(), "List1");
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    // One question at level 1 (2 + 3, on A) answered right in SECONDS, up to
    // the certificate, which records it.
    void playOneRightAnswer(int seconds)
    {
        fx->clock.setTime(9, 0, 0);
        fx->prompter.replies = {"1"};
        pushQuestion(fx->random, 1, 2, 3, 0);
        trigger(start(), "Run");
        QVERIFY(program->drillForm());
        fx->random.push(0.5f);
        QTest::mouseClick(child<forms::SSCommand>(program->drillForm(), "Command3D1"), Qt::LeftButton);
        fx->clock.advance(seconds);
        fx->random.push({0.2f, 0.4f, 0.6f});
        QTest::mouseClick(child<forms::SSCommand>(program->drillForm(), "Command3D5"), Qt::LeftButton);
        QVERIFY(program->certificateForm());
    }
    // NEXT on the certificate, Yes: back to the start form.
    void anotherSession()
    {
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 3, 0);
        QTest::mouseClick(child<forms::SSPanel>(program->certificateForm(), "Panel3D1"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(start());
    }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init()
    {
        fx = std::make_unique<FakePlatform>();
        program = std::make_unique<RecordsProgram>(fx->platform());
    }
    void cleanup()
    {
        program.reset();
        fx.reset();
    }

    // An old installation's folder copied whole: names in capitals, a pupil
    // typed in Windows-1252. The pupils, the top three and the history carry
    // on under the files' own names, and nothing is made beside them.
    void oldFolderInCapitalsCarriesOn()
    {
        QVERIFY(writeBytes(file("USERS.DAT"), "Jos\xe9 Lee,M1234567,H1234567,B1234567,T1234567\r\n"
                                              "No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n"));
        QVERIFY(writeBytes(file("TTUSE1.DAT"), "Jos\xe9 Lee,80,3,01/12/2026\rCy,50,4,02/12/2026\r"
                                               "0,0,0,03/12/2026\r\r\n"));
        QVERIFY(writeBytes(file("M-NOTREG"), "80,3,01/12/2026\r80,3,01/12/2026\r\r\r\n"));
        QVERIFY(writeBytes(file("M1234567"), "90,2,30/11/2026\r90,2,30/11/2026\r\r\r\n"));
        program->start();
        QCOMPARE(entries(), (QStringList{"Jos\u00e9 Lee", "No name"}));
        QCOMPARE(label("Label1")->text(), QString("No name"));
        QCOMPARE(label("Label3")->text(), QString("Jos\u00e9 Lee, 80%, 3.00 second(s), DATE: 01/12/2026"));
        QCOMPARE(label("Label4")->text(), QString("Cy, 50%, 4.00 second(s), DATE: 02/12/2026"));

        playOneRightAnswer(4);
        QCOMPARE(program->session.historyPath, file("M-NOTREG"));
        QCOMPARE(fileBytes(file("M-NOTREG")), "100,4,22/12/2026\r80,3,01/12/2026\r100,4,22/12/2026\r\r\r\n");
        // José's row is rewritten as the same name, now in UTF-8.
        QCOMPARE(fileBytes(file("TTUSE1.DAT")),
                 "No name,100,4,22/12/2026\rJos\xc3\xa9 Lee,80,3,01/12/2026\rCy,50,4,02/12/2026\r\r\n");
        anotherSession();
        QCOMPARE(label("Label3")->text(), QString("No name, 100%, 4.00 second(s), DATE: 22/12/2026"));

        // José is selected: the list is rewritten under its own name.
        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        auto* l = child<QListWidget>(start(), "List1");
        l->setCurrentRow(0);
        pushNameBar(fx->random, 5, 6);
        program->SelectUser();
        QCOMPARE(fileBytes(file("USERS.DAT")), "No name, M-notreg, H-notreg, B-notreg, T-notreg\r"
                                               "Jos\xc3\xa9 Lee, M1234567, H1234567, B1234567, T1234567");
        QCOMPARE(program->user.currentUserName, QString("Jos\u00e9 Lee"));
        playOneRightAnswer(1);
        QCOMPARE(fileBytes(file("M1234567")), "100,1,22/12/2026\r90,2,30/11/2026\r100,1,22/12/2026\r\r\r\n");
        QCOMPARE(dataFiles(), (QStringList{"M-NOTREG", "M1234567", "TTUSE1.DAT", "USERS.DAT"}));
        QVERIFY(fx->prompter.shown.size() == 3);  // the count prompt twice, and "another session?"
    }

    // Where both spellings are there the program's own wins; the other is
    // left as it was.
    void ownSpellingWinsOverAnOldOne()
    {
        const QByteArray old = "Old,M9,H9,B9,T9\r\n";
        QVERIFY(writeBytes(file("USERS.DAT"), old));
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        program->start();
        QCOMPARE(entries(), QStringList{"Ann"});
        playOneRightAnswer(2);
        QVERIFY(QFile::exists(file("M1")));
        QCOMPARE(fileBytes(file("USERS.DAT")), old);
        QCOMPARE(dataFiles(), (QStringList{"M1", "TTuse1.dat", "USERS.DAT", "users.dat"}));
    }

    // A user list far beyond any the program writes is told once, shows no
    // pupil, and is never read, replaced or added to.
    void hugeUserListIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("50 MB of pupils") << manyPupils(50 * kMB) << "it is larger than 4 MB";
        QTest::newRow("10 MB on one line") << QByteArray(10 * kMB, 'A') << "it is larger than 4 MB";
        QTest::newRow("3 MB on one line") << QByteArray(3 * kMB, 'A') + ",M1,H1,B1,T1\r"
                                          << "a line of it is longer than 4096 bytes";
    }
    void hugeUserListIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QVERIFY(writeBytes(file("users.dat"), bytes));
        const QByteArray before = digest(bytes);
        bytes.clear();
        program->start();
        QCOMPARE(fx->prompter.texts().size(), 1);
        QVERIFY2(fx->prompter.texts()[0].startsWith("The user list could not be read (" + why),
                 qPrintable(fx->prompter.texts()[0]));
        QCOMPARE(fx->prompter.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(entries(), QStringList{});
        QCOMPARE(label("Label1")->text(), QString());

        // Adding a pupil, the start form again: nothing is written, nothing
        // told again.
        fx->prompter.replies = {"Ann"};
        trigger(start(), "User");
        program->closeStartForm();
        flushDeletes();
        program->openStartForm();
        QCOMPARE(fx->prompter.texts().size(), 2);  // the new user's prompt only
        QCOMPARE(digest(fileBytes(file("users.dat"))), before);
        QCOMPARE(dataFiles(), (QStringList{"TTuse1.dat", "users.dat"}));
    }

    // A top three and a history beyond any the program writes: told once
    // each, left as they were, and the session goes on without them.
    void hugeTopThreeAndHistoryAreLeftAlone()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        const QByteArray top = QByteArray("Cy,90,2,01/12/2026\r").repeated(50 * kMB / 19);
        const QByteArray history = QByteArray(10 * kMB, '7');
        QVERIFY(writeBytes(file("TTuse1.dat"), top));
        QVERIFY(writeBytes(file("M1"), history));
        program->start();
        QCOMPARE(fx->prompter.texts(),
                 QStringList{"The top three of level 1 could not be read (it is larger than 1 MB, more than any "
                             "file of this program holds). It was left as it was."});
        QCOMPARE(label("Label3")->text(), QString("0, 0%, .00 second(s), DATE: 22/12/2026"));

        playOneRightAnswer(3);
        QCOMPARE(fx->prompter.texts().size(), 3);  // and the count prompt
        QCOMPARE(fx->prompter.texts()[2],
                 QString("The history file of \"Ann\" could not be read (it is larger than 1 MB, more than any "
                         "file of this program holds). It was left as it was."));
        QCOMPARE(child<forms::SSPanel>(program->certificateForm(), "Panel3D9")->caption(),
                 QString("YOU MADE 100%, YOUR GRADE IS:"));
        anotherSession();
        playOneRightAnswer(3);
        anotherSession();
        trigger(start(), "Graph");
        QCOMPARE(fx->prompter.texts().filter("could not be read").size(), 2);
        QVERIFY(digest(fileBytes(file("TTuse1.dat"))) == digest(top));
        QVERIFY(digest(fileBytes(file("M1"))) == digest(history));
        QCOMPARE(dataFiles(), (QStringList{"M1", "TTuse1.dat", "users.dat"}));
    }
};

QTEST_MAIN(TestOldFolders)
#include "tst_old_folders.moc"
