#pragma once
#include "platform/FormPrinter.h"
#include "platform/view/QtFormPrinter.h"

#include <QString>

namespace zefro::test {

// Prints through the same page set-up and drawing as the real printer
// adapter, into a PDF file on PAPER (A4 with no orientation of its own
// unless told); fails on demand without writing anything.
class PdfFormPrinter final : public FormPrinter {
public:
    explicit PdfFormPrinter(QString pdfPath) : path(std::move(pdfPath)) {}
    bool print(QWidget& form) override;

    QString path;
    Paper paper{QPageSize(QPageSize::A4), std::nullopt};
    bool succeed = true;
    int prints = 0;
};

} // namespace zefro::test
