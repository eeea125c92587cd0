#pragma once

class QWidget;

namespace zefro {

// Prints the image of a window on the default printer, without a dialog.
class FormPrinter {
public:
    virtual ~FormPrinter() = default;
    // False when there is no default printer or the print failed.
    virtual bool print(QWidget& form) = 0;
};

class NullFormPrinter final : public FormPrinter {
public:
    bool print(QWidget&) override { return false; }
};

} // namespace zefro
