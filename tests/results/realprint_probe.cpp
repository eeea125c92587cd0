// Prints a certificate through the real printer adapter on the default
// printer (`print`), or checks a printed PDF against it (`check`):
//   realprint_probe print TITLE EXPECTED.png
//   realprint_probe check FILE.pdf EXPECTED.png WIDTHxHEIGHT landscape|portrait
// The certificate is a pupil's after a session, printed with F2 under a typed
// name; EXPECTED.png is its image on the screen once printed. The check
// wants one page of the paper WIDTHxHEIGHT points (either way round) with
// that image on it, upright on a page of the given orientation, filling it,
// its text real text or drawn at 200 pixels per inch at least.
#include "PageCheck.h"
#include "RecordsTest.h"
#include "forms/CertificateForm.h"
#include "platform/view/QtFormPrinter.h"

#include <QApplication>
#include <QTextStream>
#include <cmath>

using namespace zefro;
using namespace zefro::test;

namespace {

int printCertificate(QTextStream& out, const QString& title, const QString& expectedPath)
{
    forms::installFontSubstitutions();
    FakePlatform fx;
    QtFormPrinter printer;
    RecordsProgram program(
        Platform{fx.clock, fx.random, fx.prompter, fx.data.folder, fx.tones, fx.media, printer, fx.help});
    program.user() = CurrentUser{"Ann", {"M-ann", "H-ann", "B-ann", "T-ann"}};
    CertificateForm* cert = finishSession(program, fx.clock, fx.random, 7, 10, 125, {0.2f, 0.4f, 0.6f});
    if (!cert) {
        out << "no certificate\n";
        return 1;
    }
    cert->setWindowTitle(title);
    fx.prompter.replies = {QStringLiteral("Ann Lee")};
    fx.prompter.answers = {Answer::No};
    pressKey(cert, Qt::Key_F2);
    if (fx.prompter.texts().contains(QStringLiteral("The form could not be printed."))) {
        out << "print failed\n";
        return 1;
    }
    if (!cert->grab().save(expectedPath)) {
        out << "could not save " << expectedPath << '\n';
        return 1;
    }
    out << "printed\n";
    return 0;
}

int checkPrint(QTextStream& out, const QStringList& args)
{
    const QString pdfPath = args[2];
    const QImage expected(args[3]);
    const QStringList paper = args[4].split(u'x');
    const bool landscape = args[5] == QLatin1String("landscape");
    if (expected.isNull() || paper.size() != 2) {
        out << "bad arguments\n";
        return 2;
    }
    const RenderedPdf pdf = RenderPdf(pdfPath, 50);
    if (!pdf.error.isEmpty()) {
        out << pdf.error << '\n';
        return 1;
    }
    QString problem;
    if (pdf.pages != 1)
        problem += QStringLiteral("%1 pages; ").arg(pdf.pages);
    const QSizeF want(paper[0].toDouble(), paper[1].toDouble());
    const auto near = [](QSizeF a, QSizeF b) {
        return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    if (!near(pdf.pagePoints, want) && !near(pdf.pagePoints, want.transposed()))
        problem += QStringLiteral("page of %1x%2 pts; ").arg(pdf.pagePoints.width()).arg(pdf.pagePoints.height());
    const PageFinding f = CheckPrintedPage(pdf.firstPage, expected, landscape);
    problem += f.problem;
    const PdfContents contents = ListPdfContents(pdfPath);
    problem += CheckSharpness(contents);

    out << "pages " << pdf.pages << ", page " << pdf.pagePoints.width() << 'x' << pdf.pagePoints.height()
        << " pts, picture at " << f.content.x() << ',' << f.content.y() << ' ' << f.content.width() << 'x'
        << f.content.height() << " of " << f.page.width() << 'x' << f.page.height() << ", turned " << f.turned
        << ", mean difference " << f.difference << ", fonts: " << contents.fonts.join(QStringLiteral(", "))
        << ", images:";
    for (const PdfImage& image : contents.images)
        out << ' ' << image.type << ' ' << image.pixels.width() << 'x' << image.pixels.height() << " at "
            << image.xPpi << " ppi";
    out << '\n';
    if (!problem.isEmpty()) {
        out << "check failed: " << problem << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("print"))
        return printCertificate(out, args[2], args[3]);
    if (args.size() == 6 && args[1] == QLatin1String("check"))
        return checkPrint(out, args);
    out << "usage: realprint_probe print TITLE EXPECTED.png | check FILE.pdf EXPECTED.png WxH landscape|portrait\n";
    return 2;
}
