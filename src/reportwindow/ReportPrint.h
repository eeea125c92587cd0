#pragma once
#include "report/ClassReport.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace zefro::report {

// What heads every page: the title, the folder read, the day printed, and
// what the window's sort, filter and date range left (empty: nothing).
struct PrintHeading {
    QString title;
    QString folder;
    QString printed;
    QString selection;
};

// Draws the pupils ROWS of REPORT (indices, in that order) on PRINTER's
// pages: one table per level that has any session, flowing down the pages,
// the pupils who have not played a level named under its table. Returns
// the number of pages, 0 when printing failed.
int PrintReport(const ClassReport& report, const std::vector<int>& rows, QPagedPaintDevice& printer,
                const PrintHeading& heading);

// One page of ROW: each level's figures and its trend with a scale.
int PrintPupil(const PupilRow& row, QDate today, QPagedPaintDevice& printer, const PrintHeading& heading);

} // namespace zefro::report
