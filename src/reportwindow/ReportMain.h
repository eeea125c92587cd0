#pragma once
#include "platform/DataFolder.h"

#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

namespace zefro::report {

// zefro1 --report --csv [DIR...]: the class report of DATA, or of each
// folder of DIRS (one class each, named after its folder), as CSV on OUT;
// 0, or 1 with one line on ERR when a folder cannot be read, and then no
// CSV at all. Needs no display.
int WriteReportCsv(std::FILE* out, std::FILE* err, const DataFolder& data, const QStringList& dirs = {});

// zefro1 --report --csv --sums [DIR]: the class's table of sums of DATA, or
// of the one folder DIR, one row per pupil, level and sum or group, as CSV
// on OUT (answers/SumsReport.h). 0; 1 with one line on ERR when the user list
// cannot be read (and no CSV). Records that could not be read are left out
// and counted on ERR.
int WriteSumsCsv(std::FILE* out, std::FILE* err, const DataFolder& data, const QStringList& dirs = {});

// The classes of DIRS: each folder's absolute path and its own name (the
// path itself for the root), in the order given.
std::vector<std::pair<QString, QString>> NamedFolders(const QStringList& dirs);

// zefro1 --report [DIR...]: the report window over DATA, or over each folder
// of DIRS (with a class column when there are several), until it is closed.
// The caller has made the QApplication.
int RunReportWindow(const DataFolder& data, const QStringList& dirs = {});

} // namespace zefro::report
