#pragma once
#include "platform/FormPrinter.h"

#include <QString>

namespace zefro::test {

// Prints through the same page layout as the real printer adapter, into a
// PDF file; fails on demand without writing anything.
class PdfFormPrinter final : public FormPrinter {
public:
    explicit PdfFormPrinter(QString pdfPath) : path(std::move(pdfPath)) {}
    bool print(QWidget& form) override;

    QString path;
    bool succeed = true;
    int prints = 0;
};

} // namespace zefro::test
