// Prints a test card through the real printer adapter on the default printer
// (`print`), or checks that a printed PDF shows that card (`check FILE.pdf`).
#include "PageCheck.h"
#include "platform/qt/QtFormPrinter.h"

#include <QApplication>
#include <QTextStream>

using namespace zefro;
using namespace zefro::test;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    // The certificate's shape: 9600 x 6840 twips.
    TestCard card(QSize(640, 456));
    if (args.size() >= 2 && args[1] == "print") {
        if (args.size() >= 3)
            card.setWindowTitle(args[2]);
        if (!QtFormPrinter().print(card)) {
            out << "print failed\n";
            return 1;
        }
        out << "printed\n";
        return 0;
    }
    if (args.size() >= 3 && args[1] == "check") {
        const RenderedPdf pdf = RenderPdf(args[2], 50);
        if (!pdf.error.isEmpty()) {
            out << pdf.error << '\n';
            return 1;
        }
        const PageFinding f = CheckPrintedPage(pdf.firstPage, card.grab().toImage());
        out << "pages " << pdf.pages << ", page " << f.page.width() << 'x' << f.page.height() << ", picture at "
            << f.content.x() << ',' << f.content.y() << ' ' << f.content.width() << 'x' << f.content.height()
            << ", turned " << f.turned << ", mean difference " << f.difference << '\n';
        if (pdf.pages != 1 || !f.problem.isEmpty()) {
            out << "check failed: " << (pdf.pages != 1 ? QStringLiteral("page count; ") : QString()) << f.problem << '\n';
            return 1;
        }
        return 0;
    }
    out << "usage: realprint_probe print [TITLE] | check FILE.pdf\n";
    return 2;
}
