/*
 * Drives the real help viewer and its window through keyword requests, link clicks, list clicks
 * and the Back and Forward buttons, then reads the result from the page text, current topic,
 * status text and window title. Each test builds its own viewer, so no history carries over
 * between tests or data rows. Requests enter through showKeyword, and the window is fetched from
 * the viewer afterwards. Two tests skip the window and parse the built-in documents directly, to
 * check that index entries and links lead to topics in each language. The helpers write the files
 * to be opened and turn a link's text into a mouse click at its place on the page.
 */
#include "fakes/Fakes.h"
#include "forms/HelpDialog.h"
#include "help/HelpFiles.h"
#include "platform/Language.h"
#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QScreen>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

using namespace zefro;
using namespace zefro::test;

namespace {

// Given to each viewer; the window puts it after the topic's title, as in "Your grade - ZEFRO #1".
const QString kTitle = QStringLiteral("ZEFRO #1");

// The plain text of the page on show, trimmed so that it can be compared whole or by its
// beginning.
QString shownText(HelpWindow* w) { return w->browser()->toPlainText().trimmed(); }

// Replaces whatever the file held. The folder must exist already, since none is made here. False
// means that it could not be opened or that fewer bytes were taken than given.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives an empty array if the resource cannot be opened; the tests then fail on the parsed topics
// rather than here.
QByteArray shippedBytes()
{
    QFile f(kShippedHelpDocument);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Clicks the link whose text is LABEL in the page on show, as a pupil would.
bool clickLink(HelpWindow* w, const QString& label)
{
    QTextBrowser* b = w->browser();
    // The search runs from the top of the document and takes the first match, so a label must not
    // occur earlier on the page as ordinary text.
    const QTextCursor c = b->document()->find(label);
    if (c.isNull())
        return false;
    QTextCursor mid(b->document());
    // The middle of the match lies well inside the link: a match from 10 to 20 puts the cursor at
    // 15, away from edges where a click could fall beside it.
    mid.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
    b->ensureCursorVisible();
    // Scrolling follows the browser's own cursor, so the copy has to be installed before the next
    // call can bring a link further down the page into view.
    b->setTextCursor(mid);
    b->ensureCursorVisible();
    // Taken after the scrolling, because the rectangle is in viewport coordinates and moves with
    // the page. The anchor lookup and the click below use the same coordinates.
    const QPoint at = b->cursorRect(mid).center();
    // Text that is found but is no link gives false here, instead of a click that does nothing and
    // a puzzling failure later.
    if (b->anchorAt(at).isEmpty())
        return false;
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// Hidden windows count as well, since Qt lists top-level widgets whether shown or not. A second
// window left behind by a close and reopen would therefore be noticed.
int helpWindowCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HelpWindow*>(w) != nullptr;
    return n;
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void opensTheShippedDocumentAtContents()
    {
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        HelpWindow* w = viewer.window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
        QCOMPARE(w->currentTopic(), QStringLiteral("contents"));
        QVERIFY(shownText(w).startsWith(QStringLiteral("Welcome to ZEFRO #1")));
        // The contents topic alone, linking to the others, not the whole file.
        QVERIFY(shownText(w).contains(QStringLiteral("How to play")));
        QVERIFY(!shownText(w).contains(QStringLiteral("Level 4: numbers you choose")));
        QVERIFY(w->windowTitle().contains(kTitle));
        // The list beside the page must follow the topic on show, and contents is its first entry.
        QCOMPARE(w->topicList()->currentRow(), 0);
        QVERIFY(w->topicList()->count() >= 10);
        // Empty because the keyword was found; a keyword without a topic leaves a note here, as
        // the school's plain page does further down.
        QVERIFY(w->statusText().isEmpty());
    }

    void keywordsOpenTheirTopic_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("shows");
        QTest::newRow("grade") << "grade" << "grades" << "90% or more";
        // Capitals and surrounding blanks must not matter: "  Level 4 " has to reach the topic
        // with the id levels.
        QTest::newRow("any case, blanks") << "  Level 4 " << "levels" << "upper bound";
        QTest::newRow("F12") << "F12" << "certificate" << "Press F12 in the sum window";
        QTest::newRow("data folder") << "ZEFRO_DATA_DIR" << "datafolder" << "~/.local/share/zef1/";
        // Here the keyword is the topic's own id.
        QTest::newRow("topic id") << "sharing" << "sharing" << "export ZEFRO_DATA_DIR";
    }
    void keywordsOpenTheirTopic()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, topic);
        QFETCH(QString, shows);
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(kShippedHelpDocument, keyword);
        QCOMPARE(viewer.window()->currentTopic(), topic);
        // On failure only the first 300 characters of the page are printed.
        QVERIFY2(shownText(viewer.window()).contains(shows), qPrintable(shownText(viewer.window()).left(300)));
    }

    // Every index entry and every link of the help must lead somewhere.
    void theShippedIndexAndLinksAllLeadToTopics()
    {
        const HelpDocument doc = HelpDocument::parse(QString::fromUtf8(shippedBytes()));
        QVERIFY(doc.topics().size() >= 10);
        // The lookup gives a position in the topic list, not the topic itself, hence the indexing.
        QCOMPARE(doc.topics()[doc.find(QStringLiteral("contents")).topic].id, QStringLiteral("contents"));
        for (auto it = doc.keywordIndex().constBegin(); it != doc.keywordIndex().constEnd(); ++it)
            QVERIFY2(doc.topic(it.value()), qPrintable(it.key() + " -> " + it.value()));
        // Captures the target without its hash sign, so href="#levels" gives levels. Only links
        // within the document written with double quotes match.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (const auto& t : doc.topics()) {
            QVERIFY2(!t.title.isEmpty(), qPrintable(t.id));
            // The step of the loop counts the link; moving on to the next match is done by next()
            // in the body.
            for (auto m = link.globalMatch(t.html); m.hasNext(); ++links) {
                const QString target = m.next().captured(1);
                // A link may name a topic or an anchor somewhere inside one; either will do.
                QVERIFY2(doc.topic(target) || doc.topicOfAnchor(target) >= 0, qPrintable(t.id + " -> " + target));
            }
        }
        // Keeps the loop above from passing without having checked anything, should the pattern
        // stop matching.
        QVERIFY(links > 20);
    }

    // The help in each language has the English document's topics, index and
    // links; the pupils' pages are translated, every other page says it is
    // in English.
    void theTranslatedHelpHasEveryTopic_data()
    {
        QTest::addColumn<QString>("language");
        // One row for each catalogue language, so adding a language there demands a help document
        // for it here.
        for (const QString& lang : kCatalogueLanguages)
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void theTranslatedHelpHasEveryTopic()
    {
        QFETCH(QString, language);
        QFile f(QStringLiteral(":/help/zef1_%1.html").arg(language));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const HelpDocument english = HelpDocument::parse(QString::fromUtf8(shippedBytes()));
        const HelpDocument doc = HelpDocument::parse(text);
        // Its language, and its direction where it is written right to left.
        const bool rtl = DirectionOf(language) == Qt::RightToLeft;
        // The tag must match to the letter: a code such as pt_BR is written lang="pt-BR", and a
        // dir attribute follows only for right-to-left languages.
        QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\"%2>")
                                  .arg(QString(language).replace('_', '-'), rtl ? QStringLiteral(" dir=\"rtl\"") : QString())));
        // Keywords and the topic ids they lead to stay the same in every language; only the text
        // of the pages may differ.
        QCOMPARE(doc.keywordIndex(), english.keywordIndex());
        // Must come before the loop, which uses one index for both documents; a failed comparison
        // leaves the test, so the index cannot run past the English list.
        QCOMPARE(doc.topics().size(), english.topics().size());
        // Ids of the pages that must be translated. Translating a further page means adding its id
        // here, or the check on its marker fails.
        const QStringList translated = {"contents", "playing", "levels", "practice", "grades", "sums"};
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        for (std::size_t i = 0; i < doc.topics().size(); ++i) {
            const HelpTopic& t = doc.topics()[i];
            QCOMPARE(t.id, english.topics()[i].id);
            const bool inEnglish = t.html.contains(QStringLiteral("class=\"english-only\""));
            // Exactly one of the two must hold: levels is in the list and may not carry the
            // marker, while sharing is not and must carry it.
            QVERIFY2(inEnglish != translated.contains(t.id), qPrintable(t.id));
            // Titles go with the pages: the same as in English on a marked page, different on a
            // translated one. A translated title that happens to equal the English one fails too.
            QVERIFY2((t.title == english.topics()[i].title) == inEnglish, qPrintable(t.title));
            for (auto m = link.globalMatch(t.html); m.hasNext();) {
                const QString target = m.next().captured(1);
                QVERIFY2(doc.topic(target) || doc.topicOfAnchor(target) >= 0, qPrintable(t.id + " -> " + target));
            }
        }
    }

    // Builds the history contents, levels, grades, once by a link and once by the list, then walks
    // to both ends of it.
    void backAndForwardRetraceTheTopicsVisited()
    {
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        HelpWindow* w = viewer.window();
        auto* back = w->findChild<QToolButton*>(QStringLiteral("back"));
        auto* forward = w->findChild<QToolButton*>(QStringLiteral("forward"));
        QVERIFY(back && forward);
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        QVERIFY(clickLink(w, QStringLiteral("The four levels")));
        QCOMPARE(w->currentTopic(), QStringLiteral("levels"));
        QCOMPARE(w->topicList()->currentItem()->text(), QStringLiteral("The four levels"));

        // Then a topic from the index list beside the page.
        QListWidget* list = w->topicList();
        const auto found = list->findItems(QStringLiteral("Your grade"), Qt::MatchExactly);
        // Guards the use of found[0] below.
        QCOMPARE(found.size(), 1);
        // An item's rectangle is in the coordinates of the list's viewport, so the click goes
        // there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        QCOMPARE(w->currentTopic(), QStringLiteral("grades"));
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Your grade - ZEFRO #1")));

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(w->currentTopic(), QStringLiteral("levels"));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(w->currentTopic(), QStringLiteral("contents"));
        // At the oldest entry only Forward is left; after two steps forward it is the other way
        // round.
        QVERIFY(!back->isEnabled());
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(w->currentTopic(), QStringLiteral("grades"));
        QVERIFY(!forward->isEnabled());
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Your grade"));
    }

    void problemsAreToldInTheWindowAndTheViewerRecovers_data()
    {
        QTest::addColumn<QString>("name");     // file in a temporary folder; "" for an empty path
        QTest::addColumn<QByteArray>("bytes"); // its content; null for no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "zef1.HLP" << QByteArray() << "could not be opened";
        QTest::newRow("empty path") << "" << QByteArray() << "No help file was named";
        QTest::newRow("a folder") << "." << QByteArray() << "could not be opened";
        // Empty but not null, so a file of no bytes is written; a null array means that no file is
        // made at all.
        QTest::newRow("empty file") << "zef1.HLP" << QByteArray("") << "is empty";
        // The length is given because the bytes contain zeros: six bytes up to the last zero and
        // six letters make 12. Without it the array would end at the first zero, after three
        // bytes.
        QTest::newRow("compiled help") << "zef1.HLP" << QByteArray("?_\x03\0\0\0binary", 12)
                                       << "is not a help document";
        // Whatever was looked at before, the viewer itself never reads
        // through a link at the file's name.
        QTest::newRow("a link") << "link" << QByteArray() << "could not be opened";
    }
    void problemsAreToldInTheWindowAndTheViewerRecovers()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Cleaning turns the name "." into the temporary folder's own path, the form in which the
        // message is expected to show it.
        const QString path = name.isEmpty() ? QString() : QDir::cleanPath(dir.path() + '/' + name);
        if (!bytes.isNull())
            QVERIFY(writeFile(path, bytes));
        if (name == "link") {
            // The target is readable and holds a known phrase, so a viewer that followed the link
            // would show that phrase and be caught below.
            QVERIFY(writeFile(dir.path() + "/outside.html", "<p>outside page</p>"));
            QVERIFY(QFile::link(dir.path() + "/outside.html", path));
        }

        QtHelpViewer viewer(kTitle);
        // A good page first, so that nothing of it may linger.
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("grade"));
        // Same viewer, now with the bad path: the message takes the place of the page and no
        // exception or dialog is expected.
        viewer.showKeyword(path, QStringLiteral("contents"));
        HelpWindow* w = viewer.window();
        QVERIFY(w->isVisible());
        QVERIFY2(shownText(w).contains(message), qPrintable(shownText(w)));
        QVERIFY(!shownText(w).contains("outside page"));
        if (!path.isEmpty())
            QVERIFY(shownText(w).contains(QDir::toNativeSeparators(path)));
        // A message is not a topic. The list is emptied and Back is off although the grades page
        // was visited before, so the old history must be gone.
        QVERIFY(w->currentTopic().isEmpty());
        QCOMPARE(w->topicList()->count(), 0);
        QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("back"))->isEnabled());
        QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("contents"))->isEnabled());

        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        QCOMPARE(w->currentTopic(), QStringLiteral("contents"));
        // Neither the message nor the page before it may have entered the new history.
        QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("back"))->isEnabled());
    }

    // The viewer opens on the side of the asking form where there is room to
    // read: a form near one edge of the screen has it on the other side.
    void theViewerOpensOnTheSideWithRoom_data()
    {
        QTest::addColumn<bool>("formAtLeft");
        QTest::newRow("form at the left edge") << true;
        QTest::newRow("form at the right edge") << false;
    }
    void theViewerOpensOnTheSideWithRoom()
    {
        QFETCH(bool, formAtLeft);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form;
        // A quarter of the screen leaves room on one side only. On a screen from 0 to 1919 the
        // form is 480 wide and starts at 10 on the left, or at 1919 - 10 - 480 = 1429 on the
        // right.
        const int width = avail.width() / 4;
        form.setGeometry(formAtLeft ? avail.left() + 10 : avail.right() - 10 - width, avail.top() + 100, width, 200);
        form.show();
        form.activateWindow();
        // The viewer is never handed the form, so the form must really be the active window before
        // help is asked for.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        const QRect shown = viewer.window()->frameGeometry();
        // Put together once, so that each check below can report all the positions.
        const QString where = QStringLiteral("viewer %1..%2, form %3..%4, screen %5..%6")
                                  .arg(shown.left()).arg(shown.right()).arg(form.frameGeometry().left())
                                  .arg(form.frameGeometry().right()).arg(avail.left()).arg(avail.right());
        QVERIFY2(avail.contains(shown), qPrintable(where));
        QVERIFY2(!shown.intersects(form.frameGeometry()), qPrintable(where));
        // Not overlapping could also mean above or below the form; this asks for the side itself.
        if (formAtLeft)
            QVERIFY2(shown.left() > form.frameGeometry().right(), qPrintable(where));
        else
            QVERIFY2(shown.right() < form.frameGeometry().left(), qPrintable(where));
    }

    void aRepeatedRequestBringsTheSameWindowForward()
    {
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        HelpWindow* first = viewer.window();
        // Leaves contents first, so that the second request has a topic to change back.
        QVERIFY(clickLink(first, QStringLiteral("Sharing one folder")));
        QCOMPARE(first->currentTopic(), QStringLiteral("sharing"));

        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        QCOMPARE(viewer.window(), first);
        QCOMPARE(first->currentTopic(), QStringLiteral("contents"));
        QCOMPARE(helpWindowCount(), 1);

        // Closed by its close box, it comes back as it was.
        first->close();
        // Closing must only hide the window: the pointer is used again below.
        QVERIFY(!first->isVisible());
        viewer.showKeyword(kShippedHelpDocument, QStringLiteral("contents"));
        QCOMPARE(viewer.window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(helpWindowCount(), 1);
        // The history survives, so Back still leads to the topic seen before.
        QTest::mouseClick(first->findChild<QToolButton*>(QStringLiteral("back")), Qt::LeftButton);
        // The visits were contents, sharing, contents. The request after closing asked for the
        // topic already on show and must add no entry, or one step back would land on contents
        // again.
        QCOMPARE(first->currentTopic(), QStringLiteral("sharing"));
    }

    void aSchoolsOwnFileIsShownAsItStands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shows");
        // Whether the status line must say that the keyword was not found; checked both ways, so a
        // needless note fails too.
        QTest::addColumn<bool>("noted");
        // Topics but no keyword index: found by the topic's id.
        QTest::newRow("topics") << QByteArray("<html><body><h1 id='rules'>Rules</h1><p>Be kind.</p>"
                                              "<h1 id=\"contents\">Our help</h1><p>Ask Mrs Lee.</p></body></html>")
                                << "Our help\nAsk Mrs Lee." << false;
        // A plain page in Windows-1252: shown whole, with a note that the keyword is not there.
        QTest::newRow("plain page") << QByteArray("<p>Caf\xe9 rules: ask first.</p>") << "Caf\u00e9 rules" << true;
        QTest::newRow("plain text") << QByteArray("Ask your teacher.\nThen try again.") << "Ask your teacher." << true;
    }
    void aSchoolsOwnFileIsShownAsItStands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shows);
        QFETCH(bool, noted);
        TempDataFolder data;
        QVERIFY(writeFile(data.folder.dataFile(kHelpFileName), bytes));
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(data.folder.dataFile(kHelpFileName), QStringLiteral("contents"));
        HelpWindow* w = viewer.window();
        QVERIFY2(shownText(w).contains(shows), qPrintable(shownText(w)));
        QCOMPARE(w->statusText().contains(QStringLiteral("No topic is indexed under")), noted);
    }

    void aFileChangedSinceIsReadAgain()
    {
        TempDataFolder data;
        const QString path = data.folder.dataFile(kHelpFileName);
        QVERIFY(writeFile(path, "<h1 id=\"contents\">Version one</h1>"));
        QtHelpViewer viewer(kTitle);
        viewer.showKeyword(path, QStringLiteral("contents"));
        QCOMPARE(shownText(viewer.window()), QStringLiteral("Version one"));
        // The new text differs in length as well as in wording, so the change can be told by size
        // even if both writes bear the same time.
        QVERIFY(writeFile(path, "<h1 id=\"contents\">The second version</h1>"));
        viewer.showKeyword(path, QStringLiteral("contents"));
        QCOMPARE(shownText(viewer.window()), QStringLiteral("The second version"));
    }

    // The F1 file written at start-up is the whole help on its own.
    void theHelpFileWrittenAtStartUpOpensAtContents()
    {
        TempDataFolder data;
        QCOMPARE(EnsureHelpFile(data.folder), HelpFileState::Written);
        QtHelpViewer viewer(kTitle);
        // The path comes from the folder's map() and not from dataFile() as above, so the mapped
        // name must lead to the file just written.
        viewer.showKeyword(data.folder.map(QString::fromLatin1(kHelpKeyFile)), QStringLiteral("contents"));
        QCOMPARE(viewer.window()->currentTopic(), QStringLiteral("contents"));
        QVERIFY(clickLink(viewer.window(), QStringLiteral("Your progress graph")));
        QVERIFY(shownText(viewer.window()).contains(QStringLiteral("Yor highest score is")));
    }
};

// Widgets need a full QApplication, which this macro creates; the guiless one would not do.
QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
