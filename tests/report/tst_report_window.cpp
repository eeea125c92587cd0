/*
 * Drives a real ReportWindow over small class folders on disk and checks what a teacher would see
 * or get: table rows, CSV, printed pages, graphs, message boxes and the changed data files. Before
 * a test runs, init() writes a folder named after it, and the test then opens windows on that
 * folder or on others it makes itself. File and print dialogs are replaced by lambdas and message
 * boxes by a FakePrompter, so nothing waits for a user. Expected rows are read through the
 * window's proxy, which applies sort and filter, while openGraph(), printPupil() and forgetPupil()
 * take rows of the unsorted report. Where a step must not write, the folder's files are compared
 * byte for byte before and after.
 */
#include "ClassFixture.h"
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "platform/view/QtGraph.h"
#include "reportwindow/ReportMain.h"
#include "reportwindow/ClassSumsWindow.h"
#include "reportwindow/ReportWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QPrinter>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::report;
using zefro::test::ClassFolder;
using zefro::test::FakePrompter;
using zefro::test::Prompt;

namespace {

// Reads through the proxy, not the model, so the names come back in the current sort order and
// without the rows the filter hides. Column 0 holds the name even when a class column is shown to
// its left.
QStringList namesShown(const ReportWindow& w)
{
    QStringList names;
    for (int r = 0; r < w.proxy()->rowCount(); ++r)
        names << w.proxy()->index(r, 0).data().toString();
    return names;
}

// A snapshot of the folder, file name to bytes. Comparing two of them catches a changed byte as
// well as an added or deleted file. Subfolders and hidden files are not listed, so they do not
// take part.
QMap<QString, QByteArray> filesOf(const QString& root)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(root).entryList(QDir::Files)) {
        QFile f(QDir(root).filePath(name));
        f.open(QIODevice::ReadOnly);
        files[name] = f.readAll();
    }
    return files;
}

// Stands in for the user accepting the print dialog: it points the printer at a PDF file and
// returns true for accepted. The path is captured by value because the window keeps the function
// after this call has returned. A fixed A4 page keeps the page counts the tests check independent
// of the machine's default paper.
ReportWindow::PrintDialog pdfDialog(const QString& pdf)
{
    return [pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
}

// The text of each page of PDF, as pdftotext lays it out.
QStringList pdfPages(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Ends the whole run instead of returning no pages, so a machine without the tool shows the
    // real cause and not a row of failed text checks.
    if (pdftotext.isEmpty())
        qFatal("pdftotext is missing (poppler-utils)");
    QProcess p;
    // -layout keeps the cells of a table row on one text line, which the row pattern in
    // printsWhatTheWindowShows() relies on; the final "-" sends the text to standard output.
    p.start(pdftotext, {"-layout", pdf, "-"});
    p.waitForFinished();
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page. Skipping empty pieces makes the list's size the number of pages with text.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a test can write a second list to the same path. The file is closed when
// the helper returns, so the bytes are on disk before the window reads them. A failing QVERIFY
// marks the test failed but returns only from this helper.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The class column's values, in the order shown.
QStringList classesShown(const ReportWindow& w)
{
    // Needs a window over several folders: with a single folder classColumn() is -1 and there is
    // no such column to read.
    QStringList names;
    for (int r = 0; r < w.proxy()->rowCount(); ++r)
        names << w.proxy()->index(r, w.model()->classColumn()).data().toString();
    return names;
}

// Gives the row in the report's own order, which is what openGraph() and forgetPupil() expect, not
// the row on screen. An empty className matches any class and the first hit wins, so when two
// classes both have an Ann the class must be given. Returns -1 if no pupil matches.
int rowOf(const ReportWindow& w, const QString& name, const QString& className = {})
{
    const ClassReport& r = w.model()->report();
    for (std::size_t i = 0; i < r.pupils.size(); ++i)
        if (r.pupils[i].name == name && (className.isEmpty() || r.pupils[i].className == className))
            return int(i);
    return -1;
}

} // namespace

// One temporary directory serves all the tests and is removed with the object; each test works in
// paths of its own below it.
class TestReportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The class folder of the running test, set again by init() before each test function and each
    // data row.
    QString root;

private slots:
    // Qt Test calls this before each test function. The pupils are added in neither name order nor
    // reverse, so a sorted table cannot come from file order by chance. In the report's rows Carla
    // is 0, ann 1 and Bob 2, while by name ann comes first.
    void init()
    {
        root = dir.filePath(QTest::currentTestFunction());
        ClassFolder c(root);
        c.addPupil("Carla", "1");
        c.addPupil("ann", "2");
        c.addPupil("Bob", "3");
        // A pair is a session's score in percent and its average seconds. ann's {100, 1.5} is what
        // later appears as "100%, 1.50 s" and as "100,1.5" in the CSV.
        c.addHistory(1, "1", {{50, 4}, {60, 3}});
        c.addHistory(1, "2", {{90, 2}, {95, 2}, {100, 1.5}});
        c.addHistory(2, "3", {{10, 9}});
        // M3 is the level 1 file of the pupil with key 3, Bob. It holds no readable session, which
        // gives the tests one damaged history beside two good ones.
        c.put("M3", "damaged\r");
    }

    void sortsByAnyColumn()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        QCOMPARE(namesShown(w), QStringList({"ann", "Bob", "Carla"})); // by name, case ignored
        w.table()->sortByColumn(columnOf(1, Sessions), Qt::DescendingOrder);
        // Bob's level 1 is damaged: it sorts after every figure, never as 0.
        QCOMPARE(namesShown(w), QStringList({"ann", "Carla", "Bob"}));
        // Ascending puts Bob's damaged file in the first row, so mid(1) leaves the two pupils with
        // figures. Carla's 60 must come before ann's 100; compared as text, "100%" would come
        // before "60%".
        w.table()->sortByColumn(columnOf(1, Best), Qt::AscendingOrder);
        QCOMPARE(namesShown(w).mid(1), QStringList({"Carla", "ann"}));
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("0 sessions, file damaged"));
        // Only Bob has a level 2 history. The other two have no file at all, which shows as "none"
        // and is told apart from a damaged file.
        w.table()->sortByColumn(columnOf(2, Sessions), Qt::DescendingOrder);
        QCOMPARE(namesShown(w).first(), QString("Bob"));
        QCOMPARE(w.proxy()->index(1, columnOf(2, Sessions)).data().toString(), QString("none"));
    }

    void filtersByName()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        // Typed into the field itself, so the field's connection to the filter is tested too. "AR"
        // is found inside "Carla" whatever the case; ann and Bob do not contain it.
        w.findChild<QLineEdit*>("filter")->setText("AR");
        QCOMPARE(namesShown(w), QStringList({"Carla"}));
        w.setFilter("");
        QCOMPARE(namesShown(w).size(), 3);
    }

    void doubleClickOpensTheGraphWithoutWriting()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const auto before = filesOf(root);
        w.show();
        // The mouse events below aim at a cell's position on screen, which is only settled once
        // the window has been laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QModelIndex ann = w.proxy()->index(0, columnOf(1, Trend));
        // The trend column may lie outside the visible part of the table; without scrolling, the
        // click point could fall outside the viewport and hit nothing.
        w.table()->scrollTo(ann);
        const QPoint at = w.table()->visualRect(ann).center();
        // The plain click makes the cell current, which the Return key further down depends on,
        // and the double-click then adds its own presses. Together they must still open one graph,
        // not two.
        QTest::mouseClick(w.table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.table()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.findChildren<QWidget*>("ReportGraph").size(), 1); // one window a double-click
        auto* graphWindow = w.findChild<QWidget*>("ReportGraph");
        graphWindow->close();
        QTest::keyClick(w.table(), Qt::Key_Return); // Enter on the cell opens it too
        // A closed graph window still counts as a child until it is deleted, which may wait for
        // the event loop. The check therefore retries until just the newly opened one is left, and
        // the pointer is looked up again afterwards because the old one belongs to the closed
        // window.
        QTRY_COMPARE(w.findChildren<QWidget*>("ReportGraph").size(), 1);
        graphWindow = w.findChild<QWidget*>("ReportGraph");
        auto* graph = graphWindow->findChild<QtGraph*>("Graph1");
        QCOMPARE(graph->numPoints(), 4); // the placeholder and three sessions, as the graph form shows them
        QCOMPARE(graph->values(1), std::vector<double>({0, 90, 95, 100}));
        QCOMPARE(graph->graphTitle(), QString("ann  The period from 12/01/26 to 12/04/26"));
        // 100% in 1.50 seconds is ann's last session, the best of 90, 95 and 100.
        QCOMPARE(graph->bottomTitle(), QString("Yor highest score is 100 % with an average time of 1.50 second(s). LEVEL 1"));
        QCOMPARE(filesOf(root), before);
        QCOMPARE(filesOf(root).value("users.dat").endsWith("T3\r"), true); // the current pupil unchanged
    }

    void exportsCsv()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const QString out = dir.filePath("out.csv");
        // Replaces the file dialog. A path means the user chose a file and an empty string means
        // cancelled, as the last lambda of this test shows.
        w.setSaveAsDialog([&](QWidget*) { return out; });
        QVERIFY(w.exportCsv());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // One header, four level lines for each of three pupils, and the empty piece after the
        // final newline: 14. A level without a history still gets its line.
        QCOMPARE(lines.size(), 1 + 3 * 4 + 1);
        // In the window's order (by name), then only what its filter leaves.
        QVERIFY(lines[1].startsWith("ann,1,ok,3,100,1.5,"));
        w.setFilter("CAR");
        // Written to the same path, so the file must be replaced: Carla alone gives 1 + 4 + 1 = 6
        // pieces, with nothing left of the longer export.
        QVERIFY(w.exportCsv());
        QFile g(out);
        QVERIFY(g.open(QIODevice::ReadOnly));
        const QList<QByteArray> carla = g.readAll().split('\n');
        QCOMPARE(carla.size(), 1 + 4 + 1);
        QVERIFY(carla[1].startsWith("Carla,1,ok,2,60,3,"));
        w.setSaveAsDialog([](QWidget*) { return QString(); });
        QVERIFY(!w.exportCsv()); // cancelled
    }

    // Eighty pupils, most of whom played level 1, more than a page holds:
    // the header on every page, one table for the one level played, in the
    // window's sort and filter, with the folder and the day.
    void printsWhatTheWindowShows()
    {
        ClassFolder c(root);
        // The last digit decides the history: Pupil10 has one session, Pupil18 nine, and those
        // ending in 9 none, which makes eight pupils who have not played. The "x" keeps these keys
        // apart from the keys 1 to 3 used by init(). Two-digit numbers make text order equal
        // number order.
        for (int i = 0; i < 80; ++i) {
            const QByteArray key = "x" + QByteArray::number(i);
            c.addPupil("Pupil" + QByteArray::number(i).rightJustified(2, '0'), key);
            if (i % 10 != 9)
                c.addHistory(1, key, QList<QPair<int, double>>(i % 10 + 1, {i, 2.5}));
        }
        // The last argument is the day the window takes as today. Fixing it makes the printed
        // date, and counts such as the last seven days, the same on every run.
        ReportWindow w(DataFolder(root, root), "ZEFRO #1", nullptr, QDate(2027, 1, 2));
        const QString pdf = dir.filePath("report.pdf");
        w.setPrintDialog(pdfDialog(pdf));
        QVERIFY(w.print());
        QStringList pages = pdfPages(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        for (const QString& page : pages) {
            QVERIFY2(page.contains("Folder: " + root), qPrintable(page.left(400)));
            QVERIFY(page.contains("Printed on " + QLocale().toString(QDate(2027, 1, 2), QLocale::ShortFormat)));
        }
        const QString all = pages.join('\f');
        QVERIFY(all.contains("Level 1: one-digit sums"));
        QVERIFY(!all.contains("Level 2:"));
        QVERIFY(!all.contains("Level 3:"));
        QVERIFY(!all.contains("Level 4:"));
        QVERIFY(all.contains("Not played at this level yet: Pupil09, Pupil19, "));
        // Each pupil is printed in one place only: Pupil00 has a session and stands in the table,
        // Pupil79 has none and stands in the list of those who have not played.
        QCOMPARE(all.count("Pupil00"), 1);
        QCOMPARE(all.count("Pupil79"), 1);

        // Filtered and sorted: Pupil1x by their sessions, most first.
        w.setFilter("pupil1");
        w.table()->sortByColumn(columnOf(1, Sessions), Qt::DescendingOrder);
        QVERIFY(w.print());
        pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Names with \"pupil1\""));
        QVERIFY2(pages[0].contains("Sorted by Level 1 Sessions, highest") /* pdftotext keeps the fi ligature */, qPrintable(pages[0].left(500)));
        QVERIFY(!pages[0].contains("Carla"));
        QVERIFY(!pages[0].contains("Level 2:"));
        QStringList order;
        // Matches a table row: a name at the start of a line followed by spaces and a figure.
        // Pupil19 passes the filter but has no session, so it is named in the sentence below the
        // table and does not match, which leaves nine names, not ten. Sorted by sessions they run
        // from Pupil18 with nine down to Pupil10 with one.
        static const QRegularExpression row(QStringLiteral(R"(^\s*(Pupil1\d)\s+\d)"), QRegularExpression::MultilineOption);
        for (auto it = row.globalMatch(pages[0]); it.hasNext();)
            order << it.next().captured(1);
        QCOMPARE(order, (QStringList{"Pupil18", "Pupil17", "Pupil16", "Pupil15", "Pupil14", "Pupil13",
                                     "Pupil12", "Pupil11", "Pupil10"}));
    }

    void printsAPupilOnOnePage()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1", nullptr, QDate(2027, 1, 2));
        const QString pdf = dir.filePath("pupil.pdf");
        w.setPrintDialog(pdfDialog(pdf));
        // The argument is a row of the report, not of the sorted table: ann was added second, so
        // she is 1 here though the window shows her first.
        QVERIFY(w.printPupil(1)); // ann
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // The last seven days hold no session because ann's history lies in early December 2026
        // and the window's day is 2 January 2027.
        for (const char* text : {"ann", "Level 1: one-digit sums", "Level 4: sums between two numbers the pupil chooses",
                                 "Sessions: 3", "Best: 100%, 1.50 s", "Last session:", "Sessions in the last 7 days: 0"})
            QVERIFY2(pages[0].contains(text), text);
        QVERIFY(pages[0].contains("100%")); // the trend's scale
        QStringList told;
        // Catches the short notices the window gives without a question, which do not go through
        // the prompter.
        w.setTell([&](const QString& text) { told << text; });
        QVERIFY(!w.printPupil(-1)); // no current row: told, nothing printed
        QCOMPARE(told, QStringList{"Choose a pupil in the table first."});
    }

    // The graph opened from the report names the pupil and level and prints.
    void theGraphWindowPrints()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const QString pdf = dir.filePath("graph.pdf");
        // Set on the report window, yet used by the graph's own print button, so the graph must
        // get its print dialog from the window that opened it.
        w.setPrintDialog(pdfDialog(pdf));
        QWidget* graph = w.openGraph(1, 1);
        QVERIFY(graph);
        QCOMPARE(graph->windowTitle(), QString("ZEFRO #1 - ann, Level 1: one-digit sums"));
        auto* print = graph->findChild<QPushButton*>("print");
        QVERIFY(print);
        print->click();
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // A picture gives pdftotext no words to find, so only the signature at the start of the
        // file is checked.
        QVERIFY(printed.read(5) == "%PDF-"); // the graph goes on paper as a picture
    }

    void namesTheFolderAndAnEmptyOne()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        QCOMPARE(w.findChild<QLabel*>("folder")->text(), "Folder: " + root);
        // The window is never shown in this test, so isVisible() would be false for every label.
        // isHidden() tells whether the label itself was hidden on purpose.
        QVERIFY(w.findChild<QLabel*>("note")->isHidden());
        w.setFilter("nobody");
        QCOMPARE(w.findChild<QLabel*>("note")->text(), QString("No pupil's name matches the filter."));
        // Only the directory is made, with no users.dat in it: a folder without a list must open
        // as an empty class with a note, not fail.
        const QString empty = dir.filePath("empty");
        QDir().mkpath(empty);
        ReportWindow e(DataFolder(empty, empty), "ZEFRO #1");
        QVERIFY(e.findChild<QLabel*>("note")->text().startsWith("This folder holds no pupil yet"));
        QVERIFY(!e.findChild<QLabel*>("note")->isHidden());
        QCOMPARE(e.proxy()->rowCount(), 0);
    }

    // Names in the language's order and found without case or accents.
    void namesSortAndFilterByLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("order");
        // Accents count only after the letters: É sorts as E, so Élodie comes before Éric by l and
        // r, lucas before Lucía by a and i whatever the case, and Ñandú before Nora by a and o.
        const QStringList latin = {"Élodie", "Éric", "Léa Dubois", "lucas", "Lucía García", "Ñandú", "Nora", "Zoé"};
        const QStringList spanish = {"Élodie", "Éric", "Léa Dubois", "lucas", "Lucía García", "Nora", "Ñandú", "Zoé"};
        QTest::newRow("fr_FR") << "fr_FR" << latin;
        QTest::newRow("de_DE") << "de_DE" << latin;
        QTest::newRow("it_IT") << "it_IT" << latin;
        QTest::newRow("pt_BR") << "pt_BR" << latin;
        // Spanish has Ñ as a letter of its own, after N.
        QTest::newRow("es_ES") << "es_ES" << spanish;
        QTest::newRow("en_US") << "en_US" << latin;
    }
    void namesSortAndFilterByLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, order);
        // A default-made QLocale is a copy of the current default, kept to be put back at the end,
        // since other tests format their dates with QLocale(). The new default has to be in place
        // before the window is built and sorts its names.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        ClassFolder c(root);
        // Drops any pupils already in the list, so the names shown are exactly the eight added
        // below. They are added in an order that matches neither expected list.
        c.users.clear();
        int key = 0;
        for (const char* name : {"Zoé", "Lucía García", "Éric", "Ñandú", "lucas", "Élodie", "Nora", "Léa Dubois"})
            c.addPupil(name, QByteArray::number(++key));
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        QCOMPARE(namesShown(w), order);
        // Accents are ignored on both sides: "lucia" finds Lucía, and so does "garcía" typed with
        // its accent. " elo " shows that spaces around the text are dropped, and "LUC" that
        // several matches keep the table's order.
        const QList<QPair<QString, QStringList>> found = {
            {"lucia", {"Lucía García"}},    {"ZOE", {"Zoé"}},      {"garcía", {"Lucía García"}},
            {"eric", {"Éric"}},             {"nandu", {"Ñandú"}},  {" elo ", {"Élodie"}},
            {"LUC", {"lucas", "Lucía García"}},
        };
        for (const auto& [text, names] : found) {
            w.setFilter(text);
            QCOMPARE(namesShown(w), names);
        }
        QLocale::setDefault(before);
    }

    // The newest day across the levels sorts the pupils who stopped
    // practising to the end; the week and the range count placed days.
    void lastDayWeekAndRange()
    {
        ClassFolder c(root);
        c.users.clear();
        c.addPupil("Old", "1");
        c.addPupil("Recent", "2");
        // The first record repeats the best session and the second, 0,0, is the placeholder with
        // the starting day; the sessions follow. So M1 holds one session, M2 two (60 on 20
        // December, 90 on 30 December) and H2 one, on 2 January.
        c.put("M1", "80,2,11/20/26\r0,0,11/01/26\r80,2,11/20/26\r\r\r\n");
        c.put("M2", "90,2,12/30/26\r0,0,12/01/26\r60,3,12/20/26\r90,2,12/30/26\r\r\r\n");
        c.put("H2", "70,3,01/02/27\r0,0,12/01/26\r70,3,01/02/27\r\r\r\n");
        ReportWindow w(DataFolder(root, root), "ZEFRO #1", nullptr, QDate(2027, 1, 2));
        // Recent's newest day comes from level 2, 2 January 2027, and not from level 1's 30
        // December. Old stopped on 20 November and so goes last.
        w.table()->sortByColumn(LastSession, Qt::DescendingOrder);
        QCOMPARE(namesShown(w), QStringList({"Recent", "Old"}));
        QCOMPARE(w.proxy()->index(0, LastSession).data().toString(), QLocale().toString(QDate(2027, 1, 2), QLocale::ShortFormat));
        // Counted over both levels: 30 December and 2 January fall in the week up to 2 January, 20
        // December does not.
        QCOMPARE(w.proxy()->index(0, LastWeek).data().toString(), QString("2"));
        QCOMPARE(w.proxy()->index(1, LastWeek).data().toString(), QString("0"));

        // Of Recent's level 1 sessions only 30 December lies in the range, hence one session with
        // a best of 90%. The level 2 session of 2 January falls outside, so that history counts 0
        // and has no best, unlike a level without a file, which shows "none".
        w.setRange(QDate(2026, 12, 25), QDate(2026, 12, 31));
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("1"));
        QCOMPARE(w.proxy()->index(0, columnOf(1, Best)).data().toString(), QString("90%, 2.00 s"));
        QCOMPARE(w.proxy()->index(0, columnOf(2, Sessions)).data().toString(), QString("0"));
        QCOMPARE(w.proxy()->index(0, columnOf(2, Best)).data().toString(), QString("no session yet"));
        QCOMPARE(w.proxy()->index(1, columnOf(1, Sessions)).data().toString(), QString("0"));
        // Two null dates take the range away and bring both level 1 sessions back.
        w.setRange({}, {});
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("2"));
        // The same through the window's own controls.
        w.findChild<QDateEdit*>("from")->setDate(QDate(2026, 12, 25));
        w.findChild<QDateEdit*>("to")->setDate(QDate(2026, 12, 31));
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("2")); // not ticked yet
        w.findChild<QCheckBox*>("useRange")->setChecked(true);
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("1"));
        w.findChild<QCheckBox*>("useRange")->setChecked(false);
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("2"));
        // The trend's tip names each session's day.
        const QString tip = w.proxy()->index(0, columnOf(1, Trend)).data(Qt::ToolTipRole).toString();
        // One line for each session, the newest last. The range is off again by now, so both
        // sessions are in it.
        QCOMPARE(tip.split('\n').size(), 2);
        QVERIFY(tip.endsWith(QLocale().toString(QDate(2026, 12, 30), QLocale::ShortFormat) + ": 90%"));
    }
    // A class list through the button: new names added, the names already
    // there and the empty line told in one box, the table read again.
    void addsPupilsFromAClassList()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        FakePrompter prompter;
        w.setPrompter(prompter);
        const QString list = dir.filePath("list.csv");
        writeFile(list, "surname,name\nDoe,Dora\nSmith,ann\n,\nOak,\"Eve\"\n");
        int asked = 0;
        w.setOpenDialog([&](QWidget*) { ++asked; return list; });
        auto* button = w.findChild<QPushButton*>("addPupils");
        QVERIFY(button);
        button->click();
        QCOMPARE(asked, 1);
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        const Prompt& box = prompter.shown[0];
        QCOMPARE(box.kind, Prompt::Message);
        QCOMPARE(box.icon, Icon::Exclamation);
        const QStringList lines = box.text.split('\n');
        QCOMPARE(lines.value(0), QString("2 pupils added."));
        // The count, an empty line, "Not added:" and one line for each of the two entries left
        // out.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.mid(1, 2), (QStringList{"", "Not added:"}));
        // The fixed beginning is 28 characters long, so a length over 30 shows that a reason
        // follows it without tying the test to its wording.
        QVERIFY2(lines[3].startsWith("line 3: \"ann\" is not added: ") && lines[3].size() > 30, qPrintable(lines[3]));
        QCOMPARE(lines[4], QString("line 4: an empty line, skipped"));
        QCOMPARE(namesShown(w), QStringList({"ann", "Bob", "Carla", "Dora", "Eve"}));
        const QByteArray users = fileOf(root + "/users.dat");
        QCOMPARE(users.count("ann"), 1);
        QVERIFY(users.contains("Dora") && users.contains("Eve"));

        // Every name new: told as done.
        writeFile(list, "Fay\n");
        QVERIFY(w.addPupils());
        QCOMPARE(prompter.shown.back().text, QString("1 pupil added."));
        QCOMPARE(prompter.shown.back().icon, Icon::Information);
        QCOMPARE(namesShown(w).size(), 6);

        // Cancelled: nothing asked further, nothing written.
        const auto before = filesOf(root);
        w.setOpenDialog([](QWidget*) { return QString(); });
        QVERIFY(!w.addPupils());
        // Still the two boxes from the lists above, so cancelling brought up none.
        QCOMPARE(prompter.shown.size(), std::size_t(2));
        // A file that is not there.
        w.setOpenDialog([&](QWidget*) { return dir.filePath("nolist.txt"); });
        QVERIFY(!w.addPupils());
        // Only the end is compared because the message gives the file's full path, which differs
        // from run to run.
        QVERIFY2(prompter.shown.back().text.endsWith("nolist.txt could not be read (there is no such file)."),
                 qPrintable(prompter.shown.back().text));
        QCOMPARE(filesOf(root), before);
    }

    // A long list of refusals stays one box of readable size.
    void aLongListOfSkippedLinesIsCut()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        FakePrompter prompter;
        w.setPrompter(prompter);
        const QString list = dir.filePath("list.txt");
        // Bob is already in the class, so all 25 lines are refused and addPupils() returns false.
        // Twenty are listed and the last line accounts for the other five.
        writeFile(list, QByteArray("Bob\n").repeated(25));
        w.setOpenDialog([&](QWidget*) { return list; });
        QVERIFY(!w.addPupils());
        const QStringList lines = prompter.shown.at(0).text.split('\n');
        QCOMPARE(lines.first(), QString("0 pupils added."));
        QCOMPARE(lines.filter(QRegularExpression("^line \\d+: \"Bob\" is not added")).size(), 20);
        QCOMPARE(lines.last(), QString("… and 5 more lines."));
    }

    void forgetsTheChosenPupilAfterAsking()
    {
        // Gives ann a level 2 file beside her level 1 file M2, so the test can see that both are
        // deleted.
        ClassFolder(root).put("H2", "80,2,12/05/26\r0,0,12/01/26\r80,2,12/05/26\r\r\r\n");
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        FakePrompter prompter;
        w.setPrompter(prompter);
        QStringList told;
        w.setTell([&](const QString& text) { told << text; });
        auto* button = w.findChild<QPushButton*>("forgetPupil");
        QVERIFY(button);

        // Told through the plain notice and not the prompter: with no current row there is nobody
        // to ask about.
        button->click(); // no pupil chosen
        QCOMPARE(told, QStringList{"Choose a pupil in the table first."});
        QVERIFY(prompter.shown.empty());

        // Asked and answered No: nothing changes.
        const auto before = filesOf(root);
        // The current row alone decides who is forgotten; the cell may be in any column, here
        // level 2's best.
        w.table()->setCurrentIndex(w.proxy()->index(0, columnOf(2, Best))); // ann
        prompter.answers = {Answer::No};
        button->click();
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        const Prompt& question = prompter.shown[0];
        QCOMPARE(question.buttons, Buttons::NoYes); // Enter does not erase a pupil
        QVERIFY2(question.text.startsWith("Forget ann for good?\n\nThis removes ann from the list of pupils and deletes "
                                          "the pupil's histories and answer records"),
                 qPrintable(question.text));
        QVERIFY(question.text.contains("top three") && question.text.contains("cannot be undone"));
        QCOMPARE(filesOf(root), before);
        QCOMPARE(namesShown(w).first(), QString("ann"));

        // Answered Yes: ann and her files gone, the others as they were.
        prompter.answers = {Answer::Yes};
        button->click();
        QCOMPARE(prompter.shown.size(), std::size_t(2)); // no box after it worked: the table shows it
        QCOMPARE(namesShown(w), QStringList({"Bob", "Carla"}));
        const auto after = filesOf(root);
        QVERIFY(!after.contains("M2") && !after.contains("H2"));
        QVERIFY(!after.value("users.dat").contains("ann"));
        QCOMPARE(after.value("M1"), before.value("M1"));
        QCOMPARE(after.value("M3"), before.value("M3"));
    }

    // Another copy holding the folder past the wait: both buttons say so and
    // leave every file as it was.
    void aBusyFolderIsToldAndLeftAlone()
    {
        DataFolder data(root, root);
        // A short wait keeps the test quick, as both actions below run into the lock and have to
        // wait it out.
        data.setLockWaitMs(50);
        ReportWindow w(data, "ZEFRO #1");
        FakePrompter prompter;
        w.setPrompter(prompter);
        const QString list = dir.filePath("list.txt");
        writeFile(list, "Dora\n");
        w.setOpenDialog([&](QWidget*) { return list; });
        const auto before = filesOf(root);
        // Taken after the window has read the folder and then held to the end of the test. The
        // test itself plays the other copy, so no second process is needed.
        const DataLock held(data);
        QVERIFY(held.isLocked());

        QVERIFY(!w.addPupils());
        QVERIFY2(prompter.shown.back().text.startsWith("The data folder could not be locked"), qPrintable(prompter.shown.back().text));
        QCOMPARE(prompter.shown.back().icon, Icon::Exclamation);

        // The question comes before the lock is tried, so a Yes must be ready; the last box is
        // then the one about the lock.
        prompter.answers = {Answer::Yes};
        QVERIFY(!w.forgetPupil(rowOf(w, "ann")));
        QVERIFY2(prompter.shown.back().text.startsWith("The data folder could not be locked"), qPrintable(prompter.shown.back().text));
        QCOMPARE(filesOf(root), before);
        QCOMPARE(namesShown(w), QStringList({"ann", "Bob", "Carla"}));
    }

    // The folders' own names, as the class column and the CSV name them.
    void namesEachFolder()
    {
        const QString base = dir.filePath("school");
        QDir().mkpath(base + "/3a");
        // Paths are tidied first: a trailing slash goes, and "/./3a/../3b" becomes "/3b". The
        // folder 3b is never made, so a name does not depend on the folder being there. The root
        // has no last part and is named by its path.
        const auto named = NamedFolders({base + "/3a/", base + "/./3a/../3b", "/"});
        QCOMPARE(named.size(), std::size_t(3));
        QCOMPARE(named[0], (std::pair<QString, QString>(base + "/3a", "3a")));
        QCOMPARE(named[1], (std::pair<QString, QString>(base + "/3b", "3b")));
        QCOMPARE(named[2], (std::pair<QString, QString>("/", "/")));
    }

    // Two classes whose pupils share names and file names: every row reads,
    // draws and forgets in its own class's folder.
    void severalClassesInOneWindow()
    {
        // The language's collation (the C locale has none) sorts the classes with numbers as numbers.
        struct Locale {
            // Initialised before the constructor's body runs, so it holds the old default. The
            // destructor puts it back even when a failed check returns from the test early.
            QLocale before;
            Locale() { QLocale::setDefault(QLocale("en_US")); }
            ~Locale() { QLocale::setDefault(before); }
        } english;
        const QString a = dir.filePath("10a"), b = dir.filePath("9b");
        // Both Anns have key 1 and therefore a file M1 in each folder. Only the right folder tells
        // them apart, by 50 in 10a against 70 and 90 in 9b.
        ClassFolder ca(a), cb(b);
        ca.addPupil("Ann", "1");
        ca.addPupil("Zed", "2");
        cb.addPupil("Ann", "1");
        ca.addHistory(1, "1", {{50, 4}});
        cb.addHistory(1, "1", {{70, 3}, {90, 2}});
        ReportWindow w({{"10a", DataFolder(a, a)}, {"9b", DataFolder(b, b)}}, "ZEFRO #1");
        FakePrompter prompter;
        w.setPrompter(prompter);

        QCOMPARE(w.model()->columnCount(), kColumns + 1);
        const int classColumn = w.model()->classColumn();
        QCOMPARE(w.model()->headerData(classColumn, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Class"));
        // The visual position differs from the column's index: the class column is moved to the
        // front on screen while index 0 stays the name.
        QCOMPARE(w.table()->horizontalHeader()->visualIndex(classColumn), 0); // first, as in the CSV
        QCOMPARE(namesShown(w), QStringList({"Ann", "Ann", "Zed"}));
        QCOMPARE(w.findChild<QLabel*>("folder")->text(), "Folders: " + a + ", " + b);
        w.table()->sortByColumn(classColumn, Qt::AscendingOrder);
        // 9 comes before 10 as a number; compared letter by letter, "10a" would come first.
        QCOMPARE(classesShown(w), QStringList({"9b", "10a", "10a"}));
        QCOMPARE(namesShown(w), QStringList({"Ann", "Ann", "Zed"}));
        w.setRange(QDate(2026, 12, 1), QDate(2026, 12, 31)); // the model is reset: the column stays first
        QCOMPARE(w.table()->horizontalHeader()->visualIndex(classColumn), 0);
        w.setRange({}, {});

        // The graph of 9b's Ann is 9b's history.
        QWidget* graph = w.openGraph(rowOf(w, "Ann", "9b"), 1);
        QVERIFY(graph);
        // The placeholder, then 9b's two sessions. Had the graph read 10a's folder, it would show
        // 0 and 50.
        QCOMPARE(graph->findChild<QtGraph*>("Graph1")->values(1), std::vector<double>({0, 70, 90}));
        graph->close();

        // The CSV has the class first, in the window's order.
        const QString out = dir.filePath("classes.csv");
        w.setSaveAsDialog([&](QWidget*) { return out; });
        QVERIFY(w.exportCsv());
        const QList<QByteArray> csv = fileOf(out).split('\n');
        QVERIFY(csv[0].startsWith("class,name,level,status,"));
        QVERIFY2(csv[1].startsWith("9b,Ann,1,ok,2,90,"), csv[1].constData());
        QVERIFY(csv[5].startsWith("10a,Ann,1,ok,1,50,"));

        // The printout names each pupil's class.
        const QString pdf = dir.filePath("classes.pdf");
        w.setPrintDialog(pdfDialog(pdf));
        QVERIFY(w.print());
        const QString printed = pdfPages(pdf).join('\f');
        QVERIFY2(printed.contains("Ann (9b)") && printed.contains("Ann (10a)"), qPrintable(printed.left(600)));

        // Forgetting 9b's Ann leaves 10a's Ann and her file alone.
        const auto classA = filesOf(a);
        prompter.answers = {Answer::Yes};
        QVERIFY(w.forgetPupil(rowOf(w, "Ann", "9b")));
        QVERIFY(prompter.shown.back().text.startsWith("Forget Ann of class 9b for good?"));
        QCOMPARE(filesOf(a), classA);
        QVERIFY(!QFile::exists(b + "/M1"));
        QCOMPARE(classesShown(w), QStringList({"10a", "10a"}));

        // Pupils go to the class asked for, the current row's by default.
        const QString list = dir.filePath("list.txt");
        writeFile(list, "Cy\n");
        w.setOpenDialog([&](QWidget*) { return list; });
        // With 9b's Ann gone, the first row is 10a's Ann, so the question offers 10a. The reply 9b
        // must win over that default.
        w.table()->setCurrentIndex(w.proxy()->index(0, Name));
        prompter.replies = {"9b"};
        QVERIFY(w.addPupils());
        // The last box reports the result; the one before it is the question about the class.
        const Prompt& asked = prompter.shown[prompter.shown.size() - 2];
        QCOMPARE(asked.kind, Prompt::Input);
        QCOMPARE(asked.text, QString("Add the pupils to which class? (10a, 9b)"));
        QCOMPARE(asked.defaultText, QString("10a"));
        QVERIFY(fileOf(b + "/users.dat").contains("Cy"));
        QVERIFY(!fileOf(a + "/users.dat").contains("Cy"));
        QCOMPARE(classesShown(w), QStringList({"9b", "10a", "10a"}));
        prompter.replies = {"4c"};
        QVERIFY(!w.addPupils());
        QCOMPARE(prompter.shown.back().text, QString("There is no class called \"4c\" in this report."));

        // The class's sums are those of the chosen pupil's class.
        const auto sumsNames = [](ClassSumsWindow* sums) {
            QStringList names;
            for (int r = 0; r < sums->pupils()->rowCount(); ++r)
                if (const QTableWidgetItem* item = sums->pupils()->item(r, 0))
                    names << item->text();
            return names;
        };
        // The rows are now Cy of 9b, then Ann and Zed of 10a, so row 2 is Zed and row 0 is Cy.
        w.table()->setCurrentIndex(w.proxy()->index(2, Name)); // 10a's Zed
        QVERIFY(sumsNames(w.openSums()).contains("Zed"));
        w.table()->setCurrentIndex(w.proxy()->index(0, Name)); // 9b's Cy
        const QStringList nineB = sumsNames(w.openSums());
        QVERIFY2(nineB.contains("Cy") && !nineB.contains("Zed"), qPrintable(nineB.join(',')));

        // A class that cannot be read (its folder gone since) is named; the others are shown.
        const QString gone = dir.filePath("7z");
        QVERIFY(QDir().mkpath(gone));
        ReportWindow gap({{"10a", DataFolder(a, a)}, {"7z", DataFolder(gone, gone)}}, "ZEFRO #1");
        QStringList told;
        gap.setTell([&](const QString& text) { told << text; });
        // The folder is there while the window is built and goes only afterwards, when the notice
        // is already being caught, so the failure comes from reload().
        QVERIFY(QDir(gone).removeRecursively());
        gap.reload();
        QCOMPARE(namesShown(gap), QStringList({"Ann", "Zed"}));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("The class report could not be read: 7z: "), qPrintable(told[0]));

        // One folder: no class column.
        ReportWindow one(DataFolder(a, a), "ZEFRO #1");
        QCOMPARE(one.model()->columnCount(), kColumns);
        QCOMPARE(one.model()->classColumn(), -1);
    }

};

// Creates the application object, without which no widget can be made, and runs the private slots
// as tests. The .moc include that follows is needed because a class with Q_OBJECT is defined in
// this .cpp file and not in a header.
QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
