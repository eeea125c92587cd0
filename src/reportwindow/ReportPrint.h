#pragma once
#include <QString>

class QPagedPaintDevice;

namespace zefro::report {

class ReportModel;

// Draws the report on PRINTER's pages: as many level groups across as fit
// the page, as many rows down, the header and the names on every page.
// Returns the number of pages.
int PrintReport(const ReportModel& model, QPagedPaintDevice& printer, const QString& title);

} // namespace zefro::report
