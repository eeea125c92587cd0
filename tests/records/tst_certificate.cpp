// The certificate through Program: its panels and records after a session,
// the named print and PRINT (to a PDF, a failing printer, a cancelled name),
// and F12 on the drill and start forms.
#include "PageCheck.h"
#include "RecordsTest.h"
#include "fakes/PdfFormPrinter.h"
#include "forms/FocusRing.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QTemporaryDir>
#include <memory>

using namespace zefro;
using namespace zefro::test;

namespace {

const QByteArray kDate = "22/12/2026";

QRect inForm(QWidget* control) { return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()); }

// Where the dark text lies inside RECT of IMAGE (the bevel left out): the
// panels' paper and bevel light are bright in red, the grey text is not.
QRect inkBox(const QImage& image, QRect rect)
{
    QRect box;
    const QRect inner = rect.adjusted(5, 5, -5, -5);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.pixelColor(x, y).red() < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage solid(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestCertificate : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fx;
    std::unique_ptr<RecordsProgram> program;

    void makeProgram(FormPrinter* printer = nullptr)
    {
        program = std::make_unique<RecordsProgram>(Platform{fx->clock, fx->random, fx->prompter, fx->data.folder,
                                                            fx->tones, fx->media, printer ? *printer : fx->printer,
                                                            fx->help});
    }
    QString file(const char* name) { return fx->data.file(QString::fromLatin1(name)); }

    // The certificate after a session of ASKED questions, CORRECT of them
    // right first, that took SECONDS, for Ann at level 1.
    CertificateForm* finishSession(int correct, int asked, int seconds)
    {
        program->user() = CurrentUser{"Ann", {"M-ann", "H-ann", "B-ann", "T-ann"}};
        return zefro::test::finishSession(*program, fx->clock, fx->random, correct, asked, seconds, {0.2f, 0.4f, 0.6f});
    }

    static forms::Panel3D* panel(CertificateForm* form, const char* name) { return child<forms::Panel3D>(form, name); }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init()
    {
        fx = std::make_unique<FakePlatform>();
        makeProgram();
    }
    void cleanup()
    {
        program.reset();
        fx.reset();
    }

    void sevenOfTenInTwoMinutesFive()
    {
        CertificateForm* cert = finishSession(7, 10, 125);
        QVERIFY(cert && cert->isVisible());
        QCOMPARE(cert->background(), QColor(51, 102, 153));
        const std::pair<const char*, QString> panels[] = {
            {"Panel3D5", "ZEFRO #1 LEVEL 1"},
            {"Panel3D4", "TODAY'S DATE : 22/12/2026"},
            {"Panel3D8", "TOTAL TIME ELAPSED : 00:02:05"},
            {"Panel3D6", "TOTAL NUMBER OF QUESTION : 10"},
            {"Panel3D7", "Ann"},
            {"Panel3D9", "YOU MADE 70%, YOUR GRADE IS:"},
            {"Panel3D2", "C"},
            {"Panel3D3", "PRINT"},
            {"Panel3D1", "NEXT"},
        };
        for (const auto& [name, caption] : panels)
            QCOMPARE(panel(cert, name)->caption(), caption);
        QVERIFY(panel(cert, "Panel3D1")->isVisible() && panel(cert, "Panel3D3")->isVisible());

        // Recorded at load: 12.5 seconds a question, in the history and the
        // top three.
        const QByteArray session = "70,12.5," + kDate + "\r";
        QCOMPARE(fileBytes(file("M-ann")), session + "0,0," + kDate + "\r" + session + "\r\r\n");
        QCOMPARE(fileBytes(file("TTuse1.dat")),
                 "Ann,70,12.5," + kDate + "\r0,0,0," + kDate + "\r0,0,0," + kDate + "\r\r\n");
        QVERIFY(fx->prompter.shown.empty());
        QCOMPARE(fx->random.remaining(), std::size_t(0));
    }

    // F2 with a name, printed to a PDF, then No: the page shows the typed
    // name and no buttons; the records keep the pupil's own name.
    void namedPrintToPdf()
    {
        QTemporaryDir dir;
        PdfFormPrinter pdf(dir.filePath("certificate.pdf"));
        pdf.paper.size = QPageSize(QPageSize::Letter);
        makeProgram(&pdf);
        CertificateForm* cert = finishSession(7, 10, 125);
        const QByteArray history = fileBytes(file("M-ann")), top = fileBytes(file("TTuse1.dat"));
        const QImage shownButton = panel(cert, "Panel3D1")->grab().toImage();

        fx->prompter.replies = {"Ann Lee"};
        fx->prompter.answers = {Answer::No};
        pressKey(cert, Qt::Key_F2);
        QCOMPARE(pdf.prints, 1);
        QCOMPARE(fx->prompter.shown.size(), std::size_t(2));
        const Prompt& ask = fx->prompter.shown[0];
        QCOMPARE(ask.kind, Prompt::Input);
        QCOMPARE(ask.text, QString("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
        QCOMPARE(ask.title, QString("ENTER YOUR NAME"));
        QCOMPARE(ask.defaultText, QString());
        QCOMPARE(fx->prompter.shown[1].text, QString("Do you want to run another session?"));
        QCOMPARE(fx->prompter.shown[1].buttons, Buttons::YesNo);
        QVERIFY(program->hasEnded());
        QCOMPARE(program->user().currentUserName, QString("Ann"));
        QCOMPARE(fileBytes(file("M-ann")), history);
        QCOMPARE(fileBytes(file("TTuse1.dat")), top);

        // The window is only gone at the next turn of the event loop.
        QVERIFY(program->certificateForm() == nullptr && cert);
        QCOMPARE(panel(cert, "Panel3D7")->caption(), QString("Ann Lee"));
        QVERIFY(!panel(cert, "Panel3D1")->isVisible() && !panel(cert, "Panel3D3")->isVisible());

        const RenderedPdf page = RenderPdf(pdf.path, 100);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.pages, 1);
        QCOMPARE(page.pagePoints, QSizeF(792, 612));  // Letter, landscape

        // The panels' text is text on the page, the buttons' is not there.
        const PdfContents contents = ListPdfContents(pdf.path);
        const QString sharp = CheckSharpness(contents);
        QVERIFY2(sharp.isEmpty(), qPrintable(sharp));
        QCOMPARE(contents.images.size(), std::size_t(0));
        const QStringList lines = PdfText(pdf.path).split('\n', Qt::SkipEmptyParts);
        for (const char* line : {"ZEFRO #1 LEVEL 1", "TODAY'S DATE : 22/12/2026", "TOTAL TIME ELAPSED : 00:02:05",
                                 "TOTAL NUMBER OF QUESTION : 10", "Ann Lee", "YOU MADE 70%, YOUR GRADE IS:", "C"})
            QVERIFY2(lines.contains(line), line);
        QVERIFY(!lines.contains("PRINT") && !lines.contains("NEXT"));

        const QImage expected = cert->grab().toImage();
        const PageFinding f = CheckPrintedPage(page.firstPage, expected);
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        QCOMPARE(f.turned, 0);

        // The page brought back to the window's size, to be compared part by
        // part: the name line holds the typed name, not the pupil's own, and
        // where the buttons were the form's background shows.
        const QImage printed = page.firstPage.copy(f.content)
                                   .scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const QRect nameLine = inForm(panel(cert, "Panel3D7"));
        panel(cert, "Panel3D7")->setCaption("Ann");
        const QImage own = cert->grab().toImage();
        const QRect typedInk = inkBox(expected, nameLine), ownInk = inkBox(own, nameLine);
        const QRect printedInk = inkBox(printed, nameLine);
        QVERIFY(ownInk.width() * 3 / 2 < typedInk.width());
        QVERIFY2(std::abs(printedInk.left() - typedInk.left()) <= 3 && std::abs(printedInk.right() - typedInk.right()) <= 3,
                 qPrintable(QString("printed ink from %1 to %2, typed from %3 to %4")
                                .arg(printedInk.left()).arg(printedInk.right())
                                .arg(typedInk.left()).arg(typedInk.right())));
        for (const char* button : {"Panel3D1", "Panel3D3"}) {
            const QRect r = inForm(panel(cert, button)).adjusted(3, 3, -3, -3);
            QVERIFY2(MeanDifference(printed.copy(r), solid(r.size(), cert->background())) < 8, button);
            QVERIFY(MeanDifference(printed.copy(r), shownButton) > 40);
        }
    }

    void namedPrintCancelled()
    {
        CertificateForm* cert = finishSession(7, 10, 125);
        fx->prompter.replies = {""};
        pressKey(cert, Qt::Key_F2);
        QCOMPARE(fx->prompter.texts(), QStringList{"PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"});
        QVERIFY(fx->printer.printed.empty());
        QCOMPARE(program->certificateForm(), cert);
        QCOMPARE(panel(cert, "Panel3D7")->caption(), QString("Ann"));
        QVERIFY(panel(cert, "Panel3D1")->isVisible() && panel(cert, "Panel3D3")->isVisible());
    }

    // PRINT on a printer that fails: the pupil's own name and no buttons on
    // the image handed to it, the message, then the question.
    void printOnAFailingPrinter()
    {
        CertificateForm* cert = finishSession(7, 10, 125);
        fx->printer.succeed = false;
        panel(cert, "Panel3D7")->setCaption("Ann Lee");  // as an earlier named print leaves it
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 1, 14);  // the start form's load
        QTest::mouseClick(panel(cert, "Panel3D3"), Qt::LeftButton);

        QCOMPARE(fx->printer.printed.size(), std::size_t(1));
        const QImage printed = fx->printer.printed[0];
        QCOMPARE(panel(cert, "Panel3D7")->caption(), QString("Ann"));
        QCOMPARE(printed.copy(inForm(panel(cert, "Panel3D7"))).convertToFormat(QImage::Format_RGB32),
                 panel(cert, "Panel3D7")->grab().toImage().convertToFormat(QImage::Format_RGB32));
        for (const char* button : {"Panel3D1", "Panel3D3"})
            QCOMPARE(printed.pixelColor(inForm(panel(cert, button)).center()), cert->background());

        QCOMPARE(fx->prompter.shown.size(), std::size_t(2));
        QCOMPARE(fx->prompter.shown[0].text, QString("The form could not be printed."));
        QCOMPARE(fx->prompter.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(fx->prompter.shown[0].buttons, Buttons::Ok);
        QCOMPARE(fx->prompter.shown[1].text, QString("Do you want to run another session?"));
        flushDeletes();
        QVERIFY(program->startForm());
        QCOMPARE(program->certificateForm(), nullptr);
        QVERIFY(!program->hasEnded());
    }

    // F12 to a PDF on Letter: the window as the screen shows it, its text as
    // text, its pictures drawn from their own shapes (the smiling face of a
    // right answer on the drill form, the welcome picture on the start form).
    void printKeyOnPaper_data()
    {
        QTest::addColumn<bool>("drill");
        QTest::newRow("start form") << false;
        QTest::newRow("drill form") << true;
    }
    void printKeyOnPaper()
    {
        QFETCH(bool, drill);
        QTemporaryDir dir;
        PdfFormPrinter pdf(dir.filePath("form.pdf"));
        pdf.paper.size = QPageSize(QPageSize::Letter);
        makeProgram(&pdf);
        writeBytes(file("users.dat"), "Tom, M1, H1, B1, T1\rAnn Lee, M3, H3, B3, T3");
        pushNameBar(fx->random, 1, 14);
        program->start();
        QWidget* form = program->startForm();
        QString words = "Ann Lee";
        if (drill) {
            fx->prompter.replies = {"5"};
            pushQuestion(fx->random, 1, 2, 3, 0);  // 5 on A
            trigger(form, "Run");
            form = program->drillForm();
            QVERIFY(form);
            fx->random.push(0.5f);
            QTest::mouseClick(child<forms::Button3D>(form, "Command3D1"), Qt::LeftButton);
            QVERIFY(child<forms::PictureBox>(form, "Picture3")->isVisible());
            words = "NEXT QUESTION";
        }
        pressKey(form, Qt::Key_F12);
        QCOMPARE(pdf.prints, 1);

        const RenderedPdf page = RenderPdf(pdf.path, 80);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.pagePoints, QSizeF(792, 612));
        const PageFinding f = CheckPrintedPage(page.firstPage, form->grab().toImage());
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        QVERIFY2(PdfText(pdf.path).contains(words), qPrintable(words));
        const PdfContents contents = ListPdfContents(pdf.path);
        QVERIFY(!contents.fonts.isEmpty());
        // Only the style's own ornaments (the list's scroll arrows) come as
        // little images.
        for (const PdfImage& image : contents.images)
            QVERIFY2(image.pixels.width() <= 16 && image.pixels.height() <= 16,
                     qPrintable(QString("%1 of %2x%3").arg(image.type).arg(image.pixels.width()).arg(image.pixels.height())));
    }

    // The keyboard's ring is drawn round the focused button on the screen,
    // never on paper: the printed page matches the form without it there.
    void printedFormCarriesNoFocusRing()
    {
        forms::installFocusRing();
        QTemporaryDir dir;
        PdfFormPrinter pdf(dir.filePath("form.pdf"));
        pdf.paper.size = QPageSize(QPageSize::Letter);
        makeProgram(&pdf);
        program->session().level = 1;
        program->session().questionTotal = 5;
        pushQuestion(fx->random, 1, 2, 3, 0);
        DrillForm* form = program->openDrillForm();
        QVERIFY(form);
        auto* button = child<forms::Button3D>(form, "Command3D1");
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        button->clearFocus();
        QTRY_VERIFY(!button->hasFocus());
        const QImage bare = form->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage ringed = form->grab().toImage();

        // The band of four pixels along the button's edge the ring lies in.
        const QRect r(button->mapTo(form, QPoint(0, 0)), button->size());
        QList<QPoint> band;
        for (int i = 0; i < 4; ++i) {
            for (int x = r.left() + 4; x <= r.right() - 4; ++x)
                band << QPoint(x, r.top() + i) << QPoint(x, r.bottom() - i);
            for (int y = r.top() + 4; y <= r.bottom() - 4; ++y)
                band << QPoint(r.left() + i, y) << QPoint(r.right() - i, y);
        }
        const auto diff = [](QColor a, QColor b) {
            return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                             std::abs(a.blue() - b.blue())});
        };
        // Where the ring shows on the screen, plainly.
        QList<QPoint> ring;
        for (QPoint p : band)
            if (diff(ringed.pixelColor(p), bare.pixelColor(p)) > 150)
                ring << p;
        QVERIFY2(ring.size() >= 100, qPrintable(QString("%1 of the ring's pixels plain on the screen").arg(ring.size())));

        pressKey(form, Qt::Key_F12);
        QCOMPARE(pdf.prints, 1);
        QVERIFY(button->hasFocus());
        const RenderedPdf page = RenderPdf(pdf.path, 144);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const PageFinding f = CheckPrintedPage(page.firstPage, bare);
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        const QImage printed = page.firstPage.copy(f.content)
                                   .scaled(bare.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(bare.format());
        // The page laid over the form where the two agree best round the
        // button (the page's drawing may lie a few pixels off the screen's),
        // then each of the ring's pixels: nearer the ring or the form?
        const QRect around = r.adjusted(-8, -8, 8, 8);
        QPoint best;
        long bestSum = -1;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                long sum = 0;
                for (int y = around.top(); y <= around.bottom(); ++y)
                    for (int x = around.left(); x <= around.right(); ++x)
                        sum += diff(printed.pixelColor(x + dx, y + dy), bare.pixelColor(x, y));
                if (bestSum < 0 || sum < bestSum) {
                    bestSum = sum;
                    best = QPoint(dx, dy);
                }
            }
        int ringLike = 0;
        for (QPoint p : ring) {
            const QColor c = printed.pixelColor(p + best);
            ringLike += diff(c, ringed.pixelColor(p)) < diff(c, bare.pixelColor(p));
        }
        QVERIFY2(ringLike <= ring.size() / 10, qPrintable(QString("%1 of the ring's %2 pixels on paper").arg(ringLike).arg(ring.size())));
        // And the ring is back on the screen.
        QCOMPARE(form->grab().toImage().pixelColor(ring.first()), ringed.pixelColor(ring.first()));
    }

    // F12: the buzz first, with the sound off too, then the window's image
    // on the printer; a failure is told and the window stays as it was.
    void printKeyOnTheDrillAndStartForms_data()
    {
        QTest::addColumn<bool>("drill");
        QTest::addColumn<bool>("printerWorks");
        QTest::newRow("start form") << false << true;
        QTest::newRow("start form, failing printer") << false << false;
        QTest::newRow("drill form") << true << true;
        QTest::newRow("drill form, failing printer") << true << false;
    }
    void printKeyOnTheDrillAndStartForms()
    {
        QFETCH(bool, drill);
        QFETCH(bool, printerWorks);
        pushNameBar(fx->random, 1, 14);
        program->start();
        QWidget* form = program->startForm();
        if (drill) {
            fx->prompter.replies = {"5"};
            pushQuestion(fx->random, 1, 2, 3, 0);
            trigger(form, "Run");
            form = program->drillForm();
            QVERIFY(form);
        }
        program->session().soundOn = 0;
        fx->printer.succeed = printerWorks;
        const std::size_t promptsBefore = fx->prompter.shown.size();
        std::size_t printedAtBuzz = 99;
        program->onSound = [&](const QString&) { printedAtBuzz = fx->printer.printed.size(); };

        pressKey(form, Qt::Key_F12);
        QCOMPARE(program->sounds, QStringList{"WrongAnswerSound"});
        QCOMPARE(printedAtBuzz, std::size_t(0));
        QCOMPARE(fx->printer.printed.size(), std::size_t(1));
        QCOMPARE(fx->printer.printed[0].size(), form->size());
        const std::vector<Prompt> prompts(fx->prompter.shown.begin() + qsizetype(promptsBefore),
                                          fx->prompter.shown.end());
        if (printerWorks) {
            QVERIFY(prompts.empty());
        } else {
            QCOMPARE(prompts.size(), std::size_t(1));
            QCOMPARE(prompts[0].text, QString("The form could not be printed."));
            QCOMPARE(prompts[0].title, QString("ZEFRO #1"));
        }
        QVERIFY(form->isVisible());
        QCOMPARE(drill ? static_cast<QWidget*>(program->drillForm()) : program->startForm(), form);
        QCOMPARE(program->session().soundOn, qint16(0));
    }
};

QTEST_MAIN(TestCertificate)
#include "tst_certificate.moc"
