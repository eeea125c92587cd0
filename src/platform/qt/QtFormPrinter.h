#pragma once
#include "platform/FormPrinter.h"

class QImage;
class QPrinter;

namespace zefro {

// Lays a form's image on one page of PRINTER: the orientation that fits the
// image (landscape for a wide one), scaled to fill the printable area with its
// shape kept, centred. False when the painter could not start or finish.
bool PrintImageOnPage(QPrinter& printer, const QImage& image);

// The form's image as the screen shows it, through PrintImageOnPage.
bool PrintFormOn(QPrinter& printer, QWidget& form);

// The form's image on the default printer, without a dialog. With no
// default printer the print fails: Qt would otherwise hand out a printer that
// claims to be valid and prints nowhere.
class QtFormPrinter final : public FormPrinter {
public:
    bool print(QWidget& form) override;
};

} // namespace zefro
