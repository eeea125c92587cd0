// Draws the class report over a class of twelve into a PNG, for the
// documentation: report_snapshot <folder>.
#include "ClassOfTwelve.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

using namespace zefro;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir dir;
    test::ClassFolder c(dir.path());
    test::WriteClassOfTwelve(c);
    report::ReportWindow w(DataFolder(dir.path(), dir.path()), QStringLiteral("ZEFRO #1"));
    w.resize(1900, 500);
    w.show();
    w.table()->resizeColumnsToContents();
    QApplication::processEvents();
    return w.grab().save(out + "/class-report.png") ? 0 : 1;
}
