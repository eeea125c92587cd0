/*
 * Prints small widgets through the form printers and checks what reaches the paper. In the tests
 * that look at a page, PdfFormPrinter writes a PDF into a temporary folder, RenderPdf turns it
 * back into an image, and CheckPrintedPage compares that image with a grab of the same widget.
 * Page size, orientation, text kept as text and ink height are judged from the finished PDF, not
 * from the painting calls. The last tests make printing fail and expect a false result. The
 * no-default-printer test relies on the environment that initTestCase sets up first.
 */
#include "PageCheck.h"
#include "fakes/PdfFormPrinter.h"
#include "platform/view/QtFormPrinter.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zefro;
using namespace zefro::test;

class TestFormPrinting : public QObject {
    Q_OBJECT
private slots:
    // The temporary folder object dies at the end of the statement and removes its folder, so the
    // socket path names nothing. Qt Test runs this slot before the tests, so the variable is in
    // place before a printer is looked up.
    void initTestCase()
    {
        // No print server for this process, whatever runs beside it (the
        // real-print test may have one up): a server that cannot be reached.
        qputenv("CUPS_SERVER", QTemporaryDir().path().toLocal8Bit() + "/no-cups.sock");
    }

    // 640 x 456 is wider than tall and 200 x 320 taller than wide, so both page orientations are
    // covered.
    void pageShowsTheForm_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide form, landscape page") << QSize(640, 456);
        QTest::newRow("tall form, portrait page") << QSize(200, 320);
    }
    void pageShowsTheForm()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        TestCard card(size);
        PdfFormPrinter printer(dir.filePath("form.pdf"));
        QVERIFY(printer.print(card));

        const RenderedPdf pdf = RenderPdf(printer.path, 40);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages, 1);
        const PageFinding f = CheckPrintedPage(pdf.firstPage, card.grab().toImage());
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));

        // The comparison tells pictures apart: the same page against the
        // card turned upside down must fail it.
        const QImage flipped = card.grab().toImage().mirrored(true, true);
        // Mirroring on both axes is a half turn. f.content cuts the form's area out of the page,
        // so margins take no part in the difference. Without this check, a comparison that accepts
        // everything would let the test above pass.
        QVERIFY(MeanDifference(pdf.firstPage.copy(f.content), flipped) > 30);
    }

    // The printer's paper and, when it has one, its orientation; else the
    // orientation that fits the form. The form fills the page either way.
    void pageFollowsThePaper_data()
    {
        QTest::addColumn<QSize>("form");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");  // -1: the printer has none
        QTest::addColumn<QSizeF>("page");      // points, as it stands
        // Qt numbers Portrait 0 and Landscape 1, so -1 can stand for no orientation and the test
        // can tell them apart with orientation >= 0.
        const int none = -1, portrait = QPageLayout::Portrait, landscape = QPageLayout::Landscape;
        const QSize wide(640, 456), tall(200, 320);
        // Letter is 8.5 x 11 inches, or 612 x 792 points at 72 to the inch. The wide form turns it
        // on its side, giving 792 x 612.
        QTest::newRow("Letter, wide form") << wide << int(QPageSize::Letter) << none << QSizeF(792, 612);
        QTest::newRow("Letter, tall form") << tall << int(QPageSize::Letter) << none << QSizeF(612, 792);
        // A4 is 210 x 297 mm: 210 / 25.4 * 72 is about 595.3 points and 297 / 25.4 * 72 about
        // 841.9.
        QTest::newRow("A4, wide form") << wide << int(QPageSize::A4) << none << QSizeF(841.9, 595.3);
        // The printer's own orientation wins over the shape of the form, here and in the next row.
        QTest::newRow("A4 in portrait, wide form") << wide << int(QPageSize::A4) << portrait << QSizeF(595.3, 841.9);
        QTest::newRow("Letter in landscape, tall form") << tall << int(QPageSize::Letter) << landscape
                                                        << QSizeF(792, 612);
        QTest::newRow("Legal, wide form") << wide << int(QPageSize::Legal) << none << QSizeF(1008, 612);
    }
    void pageFollowsThePaper()
    {
        QFETCH(QSize, form);
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(QSizeF, page);
        QTemporaryDir dir;
        TestCard card(form);
        PdfFormPrinter printer(dir.filePath("form.pdf"));
        printer.paper.size = QPageSize(QPageSize::PageSizeId(paper));
        // With -1 the fake's orientation is left as constructed, which is the case where the
        // form's shape decides.
        if (orientation >= 0)
            printer.paper.orientation = QPageLayout::Orientation(orientation);
        QVERIFY(printer.print(card));

        const RenderedPdf pdf = RenderPdf(printer.path, 30);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        // The expected sizes are rounded to a tenth of a point, so the sides are compared with a
        // tolerance of one point instead of exactly.
        QVERIFY2(std::abs(pdf.pagePoints.width() - page.width()) < 1 &&
                     std::abs(pdf.pagePoints.height() - page.height()) < 1,
                 qPrintable(QString("page of %1 x %2 pts").arg(pdf.pagePoints.width()).arg(pdf.pagePoints.height())));
        // The orientation to expect comes from the page, not the form: for the wide form on
        // portrait A4, 595.3 x 841.9, the argument is false.
        const PageFinding f = CheckPrintedPage(pdf.firstPage, card.grab().toImage(), page.width() > page.height());
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
    }

    // Controls' text goes on the page as text, at the size the form shows
    // it, whether its font is sized in points or in pixels.
    void textIsTextAtItsSize()
    {
        QWidget form;
        form.setFixedSize(480, 240);
        form.setAutoFillBackground(true);
        QPalette pal = form.palette();
        // This blue has a qGray of 180 and the black text 0, so the threshold of 60 used below
        // separates ink from background.
        pal.setColor(QPalette::Window, QColor(120, 200, 250));
        pal.setColor(QPalette::WindowText, Qt::black);
        form.setPalette(pal);
        // Both labels are children of the form but live on the stack. Declared after it, they are
        // destroyed first and leave its child list, so the form does not try to delete them.
        QLabel points(QStringLiteral("SIZED IN POINTS"), &form);
        QFont pf = points.font();
        pf.setPointSize(24);
        points.setFont(pf);
        points.setGeometry(10, 10, 460, 100);
        QLabel pixels(QStringLiteral("SIZED IN PIXELS"), &form);
        QFont xf = pixels.font();
        xf.setPixelSize(40);
        pixels.setFont(xf);
        pixels.setGeometry(10, 120, 460, 100);

        QTemporaryDir dir;
        PdfFormPrinter printer(dir.filePath("form.pdf"));
        QVERIFY(printer.print(form));
        const PdfContents contents = ListPdfContents(printer.path);
        QVERIFY2(contents.error.isEmpty(), qPrintable(contents.error));
        QVERIFY(!contents.fonts.isEmpty());
        // A form printed as one picture could look right and still fail here: it would bring an
        // image and no fonts.
        QCOMPARE(contents.images.size(), std::size_t(0));
        const QString text = PdfText(printer.path);
        QVERIFY2(text.contains("SIZED IN POINTS") && text.contains("SIZED IN PIXELS"), qPrintable(text));

        const RenderedPdf pdf = RenderPdf(printer.path, 60);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const PageFinding f = CheckPrintedPage(pdf.firstPage, form.grab().toImage());
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        // The ink of each line, as a share of the form's height.
        const QImage printed = pdf.firstPage.copy(f.content);
        const QImage shown = form.grab().toImage();
        for (const QLabel* label : {&points, &pixels}) {
            // Returns the distance from the first to the last dark row within the band, as a share
            // of the image height. The band is given in fractions, so it fits both the grab and
            // the rendered page, whatever their pixel sizes.
            const auto inkHeight = [](const QImage& image, QRectF band) {
                // A QRect built from two corners includes both of them, hence the - 1 on the right
                // and bottom.
                const QRect r(QPoint(int(band.left() * image.width()), int(band.top() * image.height())),
                              QPoint(int(band.right() * image.width()) - 1, int(band.bottom() * image.height()) - 1));
                // The limits start crossed over. If no dark pixel is found the result is negative,
                // and the onScreen > 0.05 check below rejects it.
                int top = r.bottom() + 1, bottom = r.top() - 1;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (qGray(image.pixel(x, y)) < 60) {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                return double(bottom - top + 1) / image.height();
            };
            const QRectF band(label->x() / 480.0, label->y() / 240.0, label->width() / 480.0, label->height() / 240.0);
            const double onScreen = inkHeight(shown, band), onPage = inkHeight(printed, band);
            // The page may differ by less than 12% of the screen's share: 0.10 on the screen
            // accepts roughly 0.088 to 0.112 on the page.
            QVERIFY2(onScreen > 0.05 && std::abs(onPage / onScreen - 1) < 0.12,
                     qPrintable(QString("%1: ink %2 of the height on the page, %3 on the screen")
                                    .arg(label->text()).arg(onPage).arg(onScreen)));
        }
    }

    void failingPrinterWritesNothing()
    {
        QTemporaryDir dir;
        TestCard card;
        PdfFormPrinter printer(dir.filePath("form.pdf"));
        printer.succeed = false;
        QVERIFY(!printer.print(card));
        QVERIFY(!QFile::exists(printer.path));
    }

    void unwritableOutputIsAFailure()
    {
        // A PDF that cannot be created: the painter cannot start.
        QTemporaryDir dir;
        // A regular file stands where the output path needs a folder, so the PDF cannot be opened,
        // not even by root.
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("plain/form.pdf"));
        TestCard card;
        QVERIFY(!PrintFormOn(printer, card));
    }

    void noDefaultPrinterIsAFailure()
    {
        // With no default printer the real adapter must say so instead of
        // printing nowhere.
        TestCard card;
        // This is the real adapter, not a fake. The unreachable server from initTestCase keeps it
        // from finding a printer on the machine that runs the test.
        QtFormPrinter printer;
        QVERIFY(!printer.print(card));
    }
};

// Widgets and grabs need a QApplication, which this macro creates.
QTEST_MAIN(TestFormPrinting)
#include "tst_form_printing.moc"
