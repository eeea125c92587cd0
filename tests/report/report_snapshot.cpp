// Draws the class report over a class of twelve into a PNG, for the
// documentation: report_snapshot <folder> (class-report.png); with --print
// after the folder, also the class's and one pupil's printouts beside it
// (class-report.pdf, pupil-report.pdf).
#include "ClassOfTwelve.h"
#include "platform/Language.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>

using namespace zefro;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallLanguage(ChooseLanguage(QLocale().uiLanguages()), {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)});
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir dir;
    test::ClassFolder c(dir.path());
    test::WriteClassOfTwelve(c);
    report::ReportWindow w(DataFolder(dir.path(), dir.path()), QStringLiteral("ZEFRO #1"), nullptr, QDate(2027, 1, 2));
    w.resize(1900, 560);
    w.show();
    w.table()->resizeColumnsToContents();
    QApplication::processEvents();
    bool ok = w.grab().save(out + "/class-report.png");
    if (argc < 3 || QString::fromLocal8Bit(argv[2]) != QLatin1String("--print"))
        return ok ? 0 : 1;
    QString pdf;
    w.setPrintDialog([&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    pdf = out + "/class-report.pdf";
    ok = w.print() && ok;
    pdf = out + "/pupil-report.pdf";
    return w.printPupil(0) && ok ? 0 : 1;
}
