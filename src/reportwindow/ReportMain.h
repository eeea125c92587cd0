#pragma once
#include <cstdio>

namespace zefro::report {

// zefro1 --report --csv: the class report of the data folder the program
// would use, as CSV on OUT; 0, or 1 with one line on ERR when the folder
// cannot be read. Needs no display.
int WriteReportCsv(std::FILE* out, std::FILE* err);

// zefro1 --report: the report window, until it is closed. The caller has
// made the QApplication.
int RunReportWindow();

} // namespace zefro::report
