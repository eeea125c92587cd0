#include "fakes/PdfFormPrinter.h"

#include "platform/qt/QtFormPrinter.h"

#include <QPrinter>

namespace zefro::test {

bool PdfFormPrinter::print(QWidget& form)
{
    ++prints;
    if (!succeed)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return PrintFormOn(printer, form);
}

} // namespace zefro::test
