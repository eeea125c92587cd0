/*
 * Saves the window's report as CSV; false means that no path was given or the save failed.
 */
#include "reportwindow/ReportWindow.h"

#include <QSaveFile>

namespace zefro::report {

bool ReportWindow::exportCsv()
{
    const QString path = saveAs_(this);
    if (path.isEmpty())
        return false;
    QString why;
    QSaveFile file(path);
    const QByteArray bytes = ClassReportCsv(model_->report());
    // Only commit puts the file in place, so a failed write leaves an older file at path
    // untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tell(tr("The report could not be saved as %1: %2.").arg(path, file.errorString()));
    return false;
}

} // namespace zefro::report
