// In every language the windows keep their designed size: each text the
// program puts on a control fits it at the designed font, each menu bar
// stays one row, and each menu's access keys are its own.
#include "TestProgram.h"
#include "drill/QuestionBuild.h"
#include "forms/AboutBox.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"
#include "platform/Language.h"
#include "platform/Numbers.h"
#include "results/Certificate.h"
#include "results/TopThree.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

namespace {

// Where a control draws its text: the bevelled 3-D controls keep 3 pixels
// clear, a push button its style's margins.
QRect textArea(QWidget* w)
{
    if (qobject_cast<forms::Button3D*>(w) || qobject_cast<forms::Panel3D*>(w))
        return w->rect().adjusted(3, 3, -3, -3);
    if (qobject_cast<QPushButton*>(w))
        return w->rect().adjusted(4, 2, -4, -2);
    return w->contentsRect();
}

// Why TEXT does not fit W, or empty. A word-wrapped control may take more
// lines, as long as they stay inside it and no word is wider than it.
QString misfit(QWidget* w, const QString& text, bool wraps)
{
    const QRect area = textArea(w);
    const QFontMetrics fm(w->font());
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const QRect need = wraps ? fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, plain)
                             : fm.boundingRect(area, Qt::AlignCenter, plain);
    // A one-line label may be lower than its font, as designed: only its
    // width counts.
    if (need.width() <= area.width() && (!wraps || need.height() <= area.height()))
        return {};
    return QStringLiteral("%1.%2 \"%3\" needs %4x%5, has %6x%7")
        .arg(w->window()->objectName(), w->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(area.width())
        .arg(area.height());
}

QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Two items of one menu (or of the bar) with the same access key.
QStringList keyClashes(const QString& where, const QList<QAction*>& actions)
{
    QStringList clashes;
    QHash<QChar, QString> seen;
    for (QAction* a : actions) {
        const QChar key = accessKey(a->text());
        if (key.isNull())
            continue;
        if (seen.contains(key))
            clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, seen[key], a->text());
        seen.insert(key, a->text());
    }
    return clashes;
}

} // namespace

class TestFit : public QObject, ProgramFixture<RecordingProgram> {
    Q_OBJECT

    QStringList problems;

    void check(QWidget* w, const QString& text, bool wraps = false)
    {
        QVERIFY(w);
        const QString why = misfit(w, text, wraps);
        if (!why.isEmpty())
            problems << why;
    }
    void check(QWidget* w, bool wraps = false) { check(w, captionOf(w), wraps); }

    void checkMenus(forms::Form* form)
    {
        QMenuBar* bar = form->menuBar();
        // One row: the client area stays where it was designed.
        if (bar->sizeHint().width() > form->width())
            problems << QStringLiteral("%1: the menu bar needs %2 px of %3").arg(form->objectName()).arg(bar->sizeHint().width()).arg(form->width());
        problems << keyClashes(form->objectName(), bar->actions());
        for (QAction* a : bar->actions()) {
            if (a->menu())
                problems << keyClashes(form->objectName() + QLatin1Char('/') + a->text(), a->menu()->actions());
        }
    }

private slots:
    void initTestCase()
    {
        forms::installFontSubstitutions();
        forms::installStyle();
    }
    void cleanupTestCase() { InstallLanguage({}); }
    void init() { makeProgram(); }
    void cleanup()
    {
        dropProgram();
        flushDeletes();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& lang : kCatalogueLanguages)
            QTest::newRow(qPrintable(lang)) << lang;
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QVERIFY(InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        QCOMPARE(UiLanguage(), language);
        if (!language.isEmpty())
            QVERIFY(QCoreApplication::translate("zefro::DrillForm", "NEXT QUESTION") != QLatin1String("NEXT QUESTION"));
        problems.clear();

        StartForm* start = program->openStartForm();
        QVERIFY(start);
        checkMenus(start);
        check(start->Label2);
        for (int level = 1; level <= 4; ++level)
            check(start->Label2, TopThreeHeading(level));

        // The drill, with the widest numbers a session shows.
        DrillForm* drill = program->openDrillForm();
        QVERIFY(drill);
        checkMenus(drill);
        check(drill->Command3D5, true);
        check(drill->TIM, true);
        check(drill->TIM, num::shownDigits(QStringLiteral("23:59:59")), true);
        Session s;
        s.score = 50;
        s.questionCount = 49;
        s.questionTotal = 50;
        check(drill->Label8, ScoreLine(s));
        check(drill->Label10, QCoreApplication::translate("Drill", "%1 OF %2").arg(num::shownDigits(QStringLiteral("50")), num::shownDigits(QStringLiteral("50"))));

        // The certificate, filled as at the end of a long level-4 session.
        CertificateForm* cert = program->openCertificateForm();
        QVERIFY(cert);
        for (forms::Panel3D* p : {cert->Panel3D1, cert->Panel3D3, cert->Panel3D7, cert->Panel3D9})
            check(p, true);
        Session last;
        last.level = 4;
        last.questionCount = 50;
        last.questionTotal = 50;
        last.score = 50;
        last.startTime = 0;
        PendingResult pending;
        FakeClock clock;
        clock.setTime(23, 59, 59);
        ScriptedRandom random;
        random.push({0.5f, 0.5f, 0.5f});
        const CertificateTexts t = LoadCertificateTexts(last, pending, clock, random, QStringLiteral("Ann"), QStringLiteral("ZEFRO #1"));
        check(cert->Panel3D9, t.resultLine, true);
        check(cert->Panel3D8, t.timeLine, true);
        check(cert->Panel3D6, t.countLine, true);
        // The longest short dates: 22/12/2026 (the tests' clock), 2026-12-22.
        check(cert->Panel3D4, t.dateLine, true);
        check(cert->Panel3D4, QCoreApplication::translate("Certificate", "TODAY'S DATE : %1").arg("2026-12-22"), true);
        check(cert->Panel3D5, t.topLine, true);
        check(cert->Panel3D5, PracticeTopLine(QStringLiteral("ZEFRO #1"), 4), true);

        GraphForm* graph = program->openGraphForm();
        QVERIFY(graph);
        check(graph->Command1);
        check(graph->Command2);

        AboutBox* about = program->openAboutBox();
        QVERIFY(about);
        check(about->Cmd_OK);
        check(about->Lbl_Info, true);
        // The folder's line is the folder's own length; its heading must fit.
        check(about->Lbl_InfoValues, about->Lbl_InfoValues->text().section(QLatin1Char('\n'), 0, -2), true);

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
