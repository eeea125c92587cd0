#include "reportwindow/ReportMain.h"

#include "forms/TextSettings.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace zefro::report {

int WriteReportCsv(std::FILE* out, std::FILE* err, const DataFolder& data, const QStringList& dirs)
{
    std::vector<std::pair<QString, ClassReport>> classes;
    if (dirs.isEmpty())
        classes.emplace_back(QString(), ReadClassReport(data));
    for (const QString& dir : dirs) {
        const QString root = QDir::cleanPath(QDir(dir).absolutePath());
        const QString name = QFileInfo(root).fileName();
        classes.emplace_back(name.isEmpty() ? root : name, ReadClassReport(DataFolder(root, root)));
    }
    for (const auto& [name, report] : classes) {
        if (!report.error.isEmpty()) {
            std::fprintf(err, "zefro1: %s\n", qPrintable(report.error));
            return 1;
        }
    }
    const QByteArray csv = ClassReportsCsv(classes);
    return std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), out) == std::size_t(csv.size()) &&
                   std::fflush(out) == 0
               ? 0
               : 1;
}

int RunReportWindow(const DataFolder& data)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));
    ReportWindow window(data, TextSettings{}.titleText);
    window.show();
    return QApplication::exec();
}

} // namespace zefro::report
