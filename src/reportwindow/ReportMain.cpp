/*
 * Puts out the class report or the class's sums as CSV on a stream, or opens the report window.
 * With no dirs the given data folder is read; otherwise folders are built from the dirs and the
 * given one is ignored. For the class report and the window, each folder goes through tellingWait
 * before it is read. The CSV functions return 0 only when all bytes were written and flushed, else
 * 1.
 */
#include "reportwindow/ReportMain.h"

#include "answers/SumsReport.h"
#include "forms/TextSettings.h"
#include "platform/qt/RealPlatform.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QThread>
#include <memory>

namespace zefro::report {

namespace {

// DATA, whose lock wait says at once on ERR that it waits for another copy:
// the report may wait up to ten seconds for it. Meanwhile it runs THEN, else
// it sleeps.
DataFolder tellingWait(DataFolder data, std::FILE* err, DataFolder::LockWait then = {})
{
    // Shared because the callback may be copied: all copies see the same flag, so the message
    // comes once per folder and not at every turn of the wait.
    auto told = std::make_shared<bool>(false);
    data.setLockWait([err, told, then](bool done) {
        // THEN also gets the final call with done set, so it runs before the early return.
        if (then)
            then(done);
        if (done)
            return;
        if (!*told) {
            *told = true;
            const QString text = QCoreApplication::translate(
                "main", "zefro1: another copy of the program is saving in the data folder; waiting for it (at most %1 s)\n");
            // fputs takes the translated text as it is, where fprintf would read a percent sign in
            // it as a format. The flush shows it during the wait even if err is buffered.
            std::fputs(text.arg(DataFolder::kLockWaitMs / 1000).toLocal8Bit().constData(), err);
            std::fflush(err);
        }
        if (!then)
            QThread::msleep(2);
    });
    return data;
}

} // namespace

std::vector<std::pair<QString, QString>> NamedFolders(const QStringList& dirs)
{
    std::vector<std::pair<QString, QString>> named;
    for (const QString& dir : dirs) {
        // The clean absolute path gives a usable last part: "classes/3b/" is named "3b", and "."
        // gets the name of the current folder. The file system root has no last part, so its path
        // serves as the name.
        const QString root = QDir::cleanPath(QDir(dir).absolutePath());
        const QString name = QFileInfo(root).fileName();
        named.emplace_back(root, name.isEmpty() ? root : name);
    }
    return named;
}

int WriteReportCsv(std::FILE* out, std::FILE* err, const DataFolder& data, const QStringList& dirs)
{
    std::vector<std::pair<QString, ClassReport>> classes;
    if (dirs.isEmpty())
        classes.emplace_back(QString(), ReadClassReport(tellingWait(data, err)));
    for (const auto& [root, name] : NamedFolders(dirs))
        classes.emplace_back(name, ReadClassReport(tellingWait(DataFolder(root, root), err)));
    // Every report is checked before any output, so one unreadable user list leaves out empty
    // instead of holding part of the classes.
    for (const auto& [name, report] : classes) {
        if (!report.error.isEmpty()) {
            std::fprintf(err, "zefro1: %s\n", qPrintable(report.error));
            return 1;
        }
    }
    const QByteArray csv = ClassReportsCsv(classes);
    // The flush counts too: a full disk may show only when the buffered bytes are really written.
    return std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), out) == std::size_t(csv.size()) &&
                   std::fflush(out) == 0
               ? 0
               : 1;
}

int WriteSumsCsv(std::FILE* out, std::FILE* err, const DataFolder& data, const QStringList& dirs)
{
    // Only the first of dirs is read; there is no class column to tell several apart.
    const QString root = dirs.isEmpty() ? QString() : QDir::cleanPath(QDir(dirs.front()).absolutePath());
    const answers::SumsCsv sums = answers::ClassSumsCsv(dirs.isEmpty() ? data : DataFolder(root, root));
    if (!sums.error.isEmpty()) {
        std::fprintf(err, "zefro1: %s\n", qPrintable(sums.error));
        return 1;
    }
    // Left-out records are only a warning: the CSV is still written and the result can be 0.
    if (sums.unreadable > 0)
        std::fprintf(err, "zefro1: %d record(s) of sums could not be read and are left out\n", sums.unreadable);
    const QByteArray& csv = sums.csv;
    return std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), out) == std::size_t(csv.size()) &&
                   std::fflush(out) == 0
               ? 0
               : 1;
}

// Needs an existing QApplication, and returns its exit code once the event loop ends; the window
// lives on this stack frame until then.
int RunReportWindow(const DataFolder& data, const QStringList& dirs)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));
    std::vector<ReportWindow::Class> classes;
    if (dirs.isEmpty())
        classes.push_back({QString(), tellingWait(data, stderr, PaintingLockWait())});
    for (const auto& [root, name] : NamedFolders(dirs))
        classes.push_back({name, tellingWait(DataFolder(root, root), stderr, PaintingLockWait())});
    ReportWindow window(std::move(classes), TextSettings{}.titleText);
    window.show();
    return QApplication::exec();
}

} // namespace zefro::report
