/*
 * Counts each print call, then refuses on demand or draws the form into a PDF whose page is set up
 * before drawing.
 */
#include "fakes/PdfFormPrinter.h"

#include <QPrinter>
#include <QWidget>

namespace zefro::test {

bool PdfFormPrinter::print(QWidget& form)
{
    ++prints;
    if (!succeed)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetPaper(printer, paper, form.size());
    return PrintFormOn(printer, form);
}

} // namespace zefro::test
