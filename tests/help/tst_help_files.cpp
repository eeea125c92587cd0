#include "fakes/Fakes.h"
#include "help/HelpFiles.h"

#include <QFile>
#include <QtTest>

using namespace zefro;
using namespace zefro::test;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestHelpFiles : public QObject {
    Q_OBJECT
private slots:
    void writesTheShippedDocumentOnceAndNeverReplacesOne()
    {
        TempDataFolder data;
        const QByteArray shipped = bytesOf(kShippedHelpDocument);
        QVERIFY2(shipped.contains("help-keyword:contents"), "the built-in help is linked into the program");

        QCOMPARE(EnsureHelpFile(data.folder), HelpFileState::Written);
        QCOMPARE(bytesOf(data.file("zef1.HLP")), shipped);

        // A school's own help file stays as it is, also an empty one.
        for (const QByteArray& own : {QByteArray("<h1 id=\"contents\">Our class rules</h1>"), QByteArray()}) {
            QVERIFY(writeFile(data.file("zef1.HLP"), own));
            QCOMPARE(EnsureHelpFile(data.folder), HelpFileState::AlreadyThere);
            QCOMPARE(bytesOf(data.file("zef1.HLP")), own);
        }
    }

    void aFolderThatCannotBeWrittenIsReportedNotFatal()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path() + "/plain-file", "x"));
        // A data folder below a plain file can never be made, not even by root.
        DataFolder blocked(dir.path() + "/plain-file/zef1", dir.path());
        QString error;
        QCOMPARE(EnsureHelpFile(blocked, &error), HelpFileState::NotWritten);
        QVERIFY(!error.isEmpty());
        QCOMPARE(HelpFilePath(blocked, {}), kShippedHelpDocument);
    }

    void contentsItemsOpenTheInstalledCopyFirst()
    {
        TempDataFolder data;
        QTemporaryDir install;
        const QString emptyDir = install.path() + "/nothing-here";
        const QString helpDir = install.path() + "/share/zefro1/help";

        // Nothing installed and no data copy yet: the built-in document.
        QCOMPARE(HelpFilePath(data.folder, {emptyDir}), kShippedHelpDocument);

        QCOMPARE(EnsureHelpFile(data.folder), HelpFileState::Written);
        QCOMPARE(HelpFilePath(data.folder, {emptyDir}), data.file("zef1.HLP"));

        QVERIFY(writeFile(helpDir + "/zef1.html", bytesOf(kShippedHelpDocument)));
        QCOMPARE(HelpFilePath(data.folder, {emptyDir, helpDir}), helpDir + "/zef1.html");
    }

    // The program's own help, wherever it is read from, is shown in the
    // pupil's language; a school's own file is shown as it is.
    void theProgramsOwnHelpIsShownInThePupilsLanguage()
    {
        TempDataFolder data;
        QTemporaryDir install;
        const QString helpDir = install.path() + "/share/zefro1/help";
        const QString nowhere = install.path() + "/nothing-here";
        QCOMPARE(EnsureHelpFile(data.folder), HelpFileState::Written);
        const QString copy = data.file("zef1.HLP");

        QCOMPARE(LocalizedHelpFile(copy, QString(), {nowhere}), copy);
        QCOMPARE(LocalizedHelpFile(copy, "de", {nowhere}), QString(":/help/zef1_de.html"));
        QCOMPARE(LocalizedHelpFile(kShippedHelpDocument, "pt_BR", {nowhere}), QString(":/help/zef1_pt_BR.html"));
        QCOMPARE(LocalizedHelpFile(copy, "fi", {nowhere}), copy);
        QCOMPARE(LocalizedHelpFile(copy, "../de", {nowhere}), copy);
        // The installed translation comes before the built-in one.
        QVERIFY(writeFile(helpDir + "/zef1_fr.html", "<h1 id=\"contents\">Sommaire</h1>"));
        QCOMPARE(LocalizedHelpFile(copy, "fr", {nowhere, helpDir}), helpDir + "/zef1_fr.html");
        QVERIFY(bytesOf(":/help/zef1_fr.html").contains("Sommaire"));

        // A school's own zef1.HLP, or any other file, stays as it is.
        QVERIFY(writeFile(copy, bytesOf(kShippedHelpDocument) + "<p>Our class rules</p>"));
        QCOMPARE(LocalizedHelpFile(copy, "de", {nowhere}), copy);
        QCOMPARE(LocalizedHelpFile(data.file("missing.html"), "de", {nowhere}), data.file("missing.html"));
    }
};

QTEST_GUILESS_MAIN(TestHelpFiles)
#include "tst_help_files.moc"
