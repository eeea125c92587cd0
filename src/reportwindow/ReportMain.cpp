#include "reportwindow/ReportMain.h"

#include "forms/TextSettings.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QIcon>

namespace zefro::report {

int WriteReportCsv(std::FILE* out, std::FILE* err)
{
    const ClassReport report = ReadClassReport(DataFolder::fromEnvironment());
    if (!report.error.isEmpty()) {
        std::fprintf(err, "zefro1: %s\n", qPrintable(report.error));
        return 1;
    }
    const QByteArray csv = ClassReportCsv(report);
    return std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), out) == std::size_t(csv.size()) &&
                   std::fflush(out) == 0
               ? 0
               : 1;
}

int RunReportWindow()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));
    ReportWindow window(DataFolder::fromEnvironment(), TextSettings{}.titleText);
    window.show();
    return QApplication::exec();
}

} // namespace zefro::report
