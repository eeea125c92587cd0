#include "PageCheck.h"
#include "fakes/PdfFormPrinter.h"
#include "platform/qt/QtFormPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

class TestFormPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No print server for this process, whatever runs beside it (the
        // real-print test may have one up): a server that cannot be reached.
        qputenv("CUPS_SERVER", QTemporaryDir().path().toLocal8Bit() + "/no-cups.sock");
    }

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
        QVERIFY(MeanDifference(pdf.firstPage.copy(f.content), flipped) > 30);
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
        QtFormPrinter printer;
        QVERIFY(!printer.print(card));
    }
};

QTEST_MAIN(TestFormPrinting)
#include "tst_form_printing.moc"
